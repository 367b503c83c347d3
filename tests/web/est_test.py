"""The page's income tax list and tax tables in a real headless chromium:
the batch tool's figures in the German form, thousands points typed, the
line reported as typed, plain headings, printing the list alone, a phone's
width; the tables' menu, kinds, bounds and German amounts on the screen.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import random
import unittest

from browser import By, Browser, rechner, tabelle


def deutsch(zahl: str) -> str:
    """The batch tool's number as the page shows it: "1234567.50" -> "1.234.567,50"."""
    ganz, _, bruch = zahl.partition(".")
    zeichen = "-" if ganz.startswith("-") else ""
    ganz = ganz.lstrip("-")
    gruppen = []
    while len(ganz) > 3:
        gruppen.insert(0, ganz[-3:])
        ganz = ganz[:-3]
    return zeichen + ".".join([ganz] + gruppen) + ("," + bruch if bruch else "")


# The first rows of tables 8 (36 000 DM) and 9 (30 000 DM) as the screen
# shows them: the printed row ("  36019.99 I,IV    5844.00 ...") with each
# amount grouped and its decimal comma, ending in its column.
TabelleFuerDenSchirmErwartet = {
    "8": " 36.019,99 I,IV   5.844,00    I   5.312,00   4.793,00   4.287,00   3.794,00   3.313,00   2.846,00",
    "9": "       29.970              30.023            5.354",
}


class EstUndTabellen(Browser):
    def est(self, tabelle_, text):
        b = self.b
        self.bereich("nav-est")
        b.find_element(By.CSS_SELECTOR, f"input[name=est-tabelle][value='{tabelle_}']").click()
        b.execute_script("document.getElementById('est-einkommen').value = arguments[0]", text)
        b.find_element(By.ID, "est-rechnen").click()
        return b.execute_script(
            "return [...document.querySelectorAll('#est-ergebnis tr')]"
            ".map(tr => [tr.dataset.zeile || ''].concat([...tr.children].map(td => td.textContent)))")

    def test_income_tax_as_the_batch_tool(self):
        """1000 incomes under both tables: the batch tool's figures in the
        German form, each row with the line it was typed on."""
        z = random.Random(9)
        einkommen = [str(z.choice([z.randint(0, 130000), round(z.uniform(0, 2e6), 2)]))
                     for _ in range(1000)]
        einkommen[3] = "12-3"  # refused with the row's message
        for tabelle_ in ("1", "2"):
            zeilen = self.est(tabelle_, "\n".join(einkommen))
            eingabe = ("ZvE,Tabelle\n" + "".join(f'"{e}",{tabelle_}\n' for e in einkommen)).encode()
            soll = tabelle(rechner("est", eingabe))
            # Soft hyphens mark where a narrow screen may break a heading.
            self.assertEqual([t.replace("\u00ad", "") for t in zeilen[0]],
                             ["", "Zu versteuerndes Einkommen (DM)", "Einkommensteuer (DM)",
                              "Tabellenstufe ab (DM)", "Durchschnittssatz (%)"])
            self.assertEqual(len(zeilen) - 1, len(soll))
            for nr, (ist, s) in enumerate(zip(zeilen[1:], soll), 1):
                if s["Fehler"]:
                    # The batch tool counts the header line, the page the lines typed.
                    self.assertEqual(ist, [str(nr), s["ZvE"], s["Fehler"].replace(
                        f"Zeile {nr + 1}, Spalte ZvE", f"Zeile {nr}")])
                else:
                    self.assertEqual(ist, [str(nr), deutsch(f'{float(s["ZvE"]):.2f}'), deutsch(s["ESt"]),
                                           deutsch(s["ZvEStufe"]), deutsch(s["Durchschnittssatz"])])
        self.assertEqual(zeilen[4][2], 'Zeile 4: "12-3" ist keine Zahl')

    def test_thousands_points_and_the_line_typed(self):
        """German numbers typed; the line reported is the line typed, blank
        lines counted. 1 000 000 DM, basic table: the 54 DM step begins at
        18 518 * 54 = 999 972; above 120 041 the tax is 0.53 x - 22 842 =
        529 985.16 - 22 842 = 507 143 DM, 50,71 % of the income."""
        zeilen = self.est("1", "30.000\n60000,50\n\n1.000.000\n\n\nx\n1.000,5")
        self.assertEqual([z[0] for z in zeilen[1:]], ["1", "2", "4", "7", "8"])
        self.assertEqual(zeilen[1][1:3], ["30.000,00", "5.354,00"])
        self.assertEqual(zeilen[3][1:], ["1.000.000,00", "507.143,00", "999.972,00", "50,71"])
        self.assertEqual(zeilen[4][2], 'Zeile 7: "x" ist keine Zahl')
        self.assertEqual(zeilen[5][1], "1.000,50")
        self.assertEqual(self.b.find_element(By.ID, "est-meldung").text,
                         "1 Zeile ist nicht gerechnet, siehe die Liste.")

    def test_printing_the_list_and_390_pixels(self):
        b = self.b
        self.est("2", "\n".join(str(10000 * i + 0.5) for i in range(1, 30)) + "\n1.000.000")
        # Printing shows the list alone: the page as the print medium shows it
        # while the print button's print runs.
        b.execute_script("document.body.classList.add('druck-est')")
        b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        sichtbar = b.execute_script("""
            return [...document.querySelectorAll('body *')].filter(e => e.getClientRects().length > 0
              && e.children.length === 0 && e.textContent.trim()).map(e => e.closest('[id]').id)""")
        b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        b.execute_script("document.body.classList.remove('druck-est')")
        self.assertEqual(set(sichtbar), {"est-titel", "est-ergebnis"})
        b.execute_script("window.print = () => { window.gedruckt = document.body.className; }")
        b.find_element(By.ID, "est-drucken").click()
        self.assertEqual(b.execute_script("return window.gedruckt"), "druck-est")
        self.assertEqual(b.execute_script("return document.body.className"), "")
        # At a phone's width, neither the page nor the list scrolls sideways.
        b.set_window_size(390, 844)
        try:
            breite = b.execute_script("""
                const t = document.getElementById('est-ergebnis');
                return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                        t.scrollWidth, t.clientWidth]""")
            self.assertLessEqual(breite[0], breite[1], breite)
            self.assertLessEqual(breite[2], breite[3], breite)
        finally:
            b.set_window_size(1280, 800)

    def test_tables_from_the_module(self):
        b = self.b
        self.bereich("nav-tabellen")
        namen = [o.text for o in b.find_elements(By.CSS_SELECTOR, "#tab-nr option")]
        self.assertEqual(namen[0], "1 allgemeine Monatslohnsteuertabelle")
        self.assertEqual(namen[4], "5 besondere Monatslohnsteuertabelle")
        self.assertEqual(namen[9], "10 Einkommensteuer Splittingtabelle")
        # German bounds; wage and income tax tables told apart by the module.
        for nr, von, bis, art, erste in [("8", "36.000", "36.100", "lohnsteuer", "36019.99"),
                                         ("9", "30.000,00", "30.100", "einkommensteuer", "29970")]:
            b.execute_script("document.getElementById('tab-nr').value = arguments[0];"
                             "document.getElementById('tab-von').value = arguments[1];"
                             "document.getElementById('tab-bis').value = arguments[2];", nr, von, bis)
            b.find_element(By.ID, "tab-zeigen").click()
            self.assertEqual(b.find_element(By.ID, "tab-seiten").get_attribute("class"), "tab-seiten " + art)
            schirm, druck = b.execute_script(
                "return ['nur-schirm', 'nur-druck'].map(k => document.querySelector("
                "'#tab-seiten .blatt.' + k).textContent)")
            self.assertEqual(druck.split("\n")[4].split()[0], erste)
            # On the screen the same row with German amounts, in the same columns.
            self.assertEqual(schirm.split("\n")[4], TabelleFuerDenSchirmErwartet[nr])
            self.assertFalse(b.find_element(By.CSS_SELECTOR, "#tab-seiten .blatt.nur-druck").is_displayed())
        b.execute_script("document.getElementById('tab-von').value = ''")
        b.find_element(By.ID, "tab-zeigen").click()
        self.assertEqual(b.find_element(By.ID, "tab-meldung").text, 'von DM: "" ist keine Zahl')


if __name__ == "__main__":
    unittest.main(verbosity=2)
