"""The net wage form as people use a web page, in a real headless chromium:
the same tasks by mouse, by finger (touch pointer actions) and by keyboard
(a pay period, every choice changed, net to gross, the direct insurance
comparison, income tax for five incomes) give kalvora-rechner's figures; clicks in random order never leave a figure
that does not belong to the inputs shown; a copied address in a new browser.
"""
import os
import random
import shutil
import unittest
from decimal import Decimal

from browser import (By, Keys, Browser, ERGEBNIS_LESEN, STAMM, WebDriverWait, punktzahl, rechner, zelle,
                     tabelle, webdriver, Service)
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from est_test import deutsch
from seite_test import BETRAEGE, LOHN_NAMEN


class Bedienung:
    """One way of working the form: `art` is maus, finger or tasten. Values
    are given as the batch tool takes them; amounts are typed as given."""

    def __init__(self, test, art):
        self.t, self.b, self.art = test, test.b, art

    def element(self, id_):
        return self.b.find_element(By.ID, id_)

    def zeigen(self, el):
        self.b.execute_script("arguments[0].scrollIntoView({block: 'center'})", el)

    def antippen(self, el):
        self.zeigen(el)
        if self.art == "maus":
            ActionChains(self.b).move_to_element(el).click().perform()
        else:
            finger = PointerInput(interaction.POINTER_TOUCH, "finger")
            aktion = ActionBuilder(self.b, mouse=finger)
            aktion.pointer_action.move_to(el).pointer_down().pointer_up()
            aktion.perform()

    def hin(self, el):
        """Tab (or Shift+Tab) until `el` has the focus."""
        for _ in range(80):
            if self.b.switch_to.active_element == el:
                return
            rueckwaerts = self.b.execute_script(
                "return !!(arguments[0].compareDocumentPosition(document.activeElement) & 4)", el)
            ActionChains(self.b).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform() \
                if rueckwaerts else ActionChains(self.b).send_keys(Keys.TAB).perform()
        self.t.fail("kein Tab erreicht " + el.get_attribute("id"))

    def knopf(self, id_):
        el = self.element(id_)
        if self.art == "tasten":
            self.hin(el)
            ActionChains(self.b).send_keys(Keys.ENTER).perform()
        else:
            self.antippen(el)

    def waehlen(self, name, wert):
        el = self.element("f-" + name)
        werte = [wahlwert(o.get_attribute("value")) for o in el.find_elements(By.TAG_NAME, "option")]
        ziel = werte.index(wahlwert(wert))
        if self.art == "tasten":
            self.hin(el)
            jetzt = werte.index(wahlwert(el.get_attribute("value")))
            taste = Keys.ARROW_DOWN if ziel > jetzt else Keys.ARROW_UP
            ActionChains(self.b).send_keys(*[taste] * abs(ziel - jetzt)).perform()
        else:
            # The list opened by the pointer, the option chosen in it.
            self.antippen(el)
            el.find_elements(By.TAG_NAME, "option")[ziel].click()
        self.t.assertEqual(wahlwert(el.get_attribute("value")), wahlwert(wert), name)

    def ankreuzen(self, id_, an):
        el = self.element(id_)
        if el.is_selected() == an:
            return
        if self.art == "tasten":
            self.hin(el)
            ActionChains(self.b).send_keys(Keys.SPACE).perform()
        else:
            # The label is the large target.
            self.antippen(self.b.find_element(By.CSS_SELECTOR, f"label[for='{id_}']"))
        self.t.assertEqual(el.is_selected(), an, id_)

    def tippen(self, id_, text):
        el = self.element(id_)
        if self.art == "tasten":
            self.hin(el)
        else:
            # From outside the field, as a click or a tap gives it the focus.
            self.antippen(self.element("lohn-titel"))
            self.antippen(el)
        self.t.assertEqual(self.b.switch_to.active_element, el)
        ActionChains(self.b).send_keys(text).perform()
        self.t.assertEqual(el.get_attribute("value"), text, "what is typed replaces the value shown")

    def fall(self, fall):
        """Sets every input of `fall` (batch names) in the order of the page."""
        for name in ["KiStPflicht", "Altersentlastung", "Steuertabelle", "TageWochen", "Bruttolohn",
                     "SteuerpflLohn", "SVpflLohn", "AbzugZuzahlung", "Krankenkasse", "RVPflicht",
                     "AVPflicht", "PVPflicht", "Rechtskreis", "Steuerklasse", "Kinderfreibetraege",
                     "Tabellenart",
                     "Freibetrag", "Versorgungsbezuege"]:
            wert = fall.get(name)
            if wert is None:
                continue
            el = self.element("f-" + name)
            if name in ("SteuerpflLohn", "SVpflLohn"):
                self.ankreuzen("f-" + name + "-abweichend", True)
            if el.tag_name == "select":
                self.waehlen(name, wert)
            elif el.get_attribute("type") == "checkbox":
                self.ankreuzen("f-" + name, wert == "1")
            else:
                self.tippen("f-" + name, wert)


# Every choice changed from the page's start, amounts typed the German way.
ALLES_ANDERS = {"KiStPflicht": "0", "Altersentlastung": "1", "Steuertabelle": "3", "TageWochen": "2",
                "Bruttolohn": "1.234,56", "SteuerpflLohn": "1200", "SVpflLohn": "1.100,50",
                "AbzugZuzahlung": "-25,50", "Krankenkasse": "3", "RVPflicht": "0", "AVPflicht": "0",
                "PVPflicht": "0", "Steuerklasse": "3", "Kinderfreibetraege": "1.5",
                "Tabellenart": "2", "Freibetrag": "50,00", "Versorgungsbezuege": "100.50",
                "Rechtskreis": "Ost"}


def wahlwert(wert):
    """A choice's value: a code as a number, a word (West, Ost) as it stands."""
    try:
        return float(wert)
    except ValueError:
        return wert


def batch(fall):
    """The case as kalvora-rechner reads it: amounts with a point, the page's
    start class I where none is given."""
    zeile = {"Steuerklasse": "1"}
    for name, wert in fall.items():
        zeile[name] = punktzahl(wert) if "," in wert or wert.count(".") > 1 else wert
    return zeile


def punktzahl_de(zahl: str) -> str:
    """A batch amount ("1234.50") as the page writes it ("1.234,50")."""
    return "{:,.2f}".format(Decimal(zahl)).translate(str.maketrans(",.", ".,"))


def batch_csv(faelle):
    kopf = ",".join(LOHN_NAMEN)
    return (kopf + "\n" + "".join(",".join(zelle(f, n) for n in LOHN_NAMEN) + "\n"
                                  for f in faelle)).encode()


class Formular(Browser):
    def ergebnis(self):
        return self.b.execute_script(ERGEBNIS_LESEN)

    def gleich_rechner(self, ist, soll, spalten=BETRAEGE, wozu=""):
        self.assertNotIn("fehler", ist, wozu)
        for spalte in spalten:
            self.assertEqual(punktzahl(ist[spalte]), soll[spalte], (wozu, spalte))

    # ---- the same tasks by mouse, finger and keyboard ------------------------
    def test_mouse_finger_and_keyboard_give_the_batch_figures(self):
        for art in ["maus", "finger", "tasten"]:
            with self.subTest(art=art):
                self.setUp()
                bedienung = Bedienung(self, art)
                # 3000 DM a month, class I: only the gross wage typed.
                bedienung.fall({"Bruttolohn": "3000"})
                [soll] = tabelle(rechner("lohn", batch_csv([batch({"Bruttolohn": "3000"})])))
                self.gleich_rechner(self.ergebnis(), soll, wozu=art)
                self.assertEqual(self.ergebnis()["Lohnsteuer"], "441,50")
                # Every choice changed.
                bedienung.fall(ALLES_ANDERS)
                [soll] = tabelle(rechner("lohn", batch_csv([batch(ALLES_ANDERS)])))
                self.assertEqual(soll["Fehler"], "")
                self.gleich_rechner(self.ergebnis(), soll, wozu=art)
                # Net to gross: 2000 net, class I.
                self.setUp()
                bedienung.knopf("nav-brutto")
                bedienung.fall({"Bruttolohn": "2000"})
                kopf = b"Steuerklasse,Nettolohn\n1,2000\n"
                [soll] = tabelle(rechner("netto", kopf))
                ist = self.ergebnis()
                self.assertEqual(punktzahl(ist["Bruttolohn"]), soll["BruttoGefunden"], art)
                self.gleich_rechner(ist, soll, wozu=art)
                # The comparison with 250 DM of 3000 DM, not liable to social insurance.
                bedienung.knopf("nav-netto")
                bedienung.fall({"Bruttolohn": "3000"})
                bedienung.knopf("vergleich-start")
                bedienung.tippen("dv-beitrag", "250")
                [soll] = tabelle(rechner("lohn", batch_csv([batch(
                    {"Bruttolohn": "2750", "SteuerpflLohn": "2750", "SVpflLohn": "2750"})])))
                mit = self.b.execute_script(
                    "const t = {}; document.querySelectorAll('#dv-mit td[data-feld]')"
                    ".forEach(td => t[td.dataset.feld] = td.textContent); return t;")
                self.gleich_rechner(mit, soll, wozu=art)
                self.assertEqual(mit["Bruttolohn"], "2.750,00")
                # Income tax for five incomes typed the German way, basic table.
                bedienung.knopf("nav-est")
                liste = bedienung.element("est-einkommen")
                if art == "tasten":
                    bedienung.hin(liste)
                else:
                    bedienung.antippen(liste)
                getippt = ["30.000", "45000", "60.000,50", "120041", "1.000.000"]
                ActionChains(self.b).send_keys("\n".join(getippt)).perform()
                bedienung.knopf("est-rechnen")
                zeilen = self.b.execute_script(
                    "return [...document.querySelectorAll('#est-ergebnis tr')].slice(1)"
                    ".map(tr => [...tr.children].map(td => td.textContent))")
                eingabe = "ZvE,Tabelle\n" + "".join(
                    f"{punktzahl(e)},1\n" for e in getippt)
                soll = tabelle(rechner("est", eingabe.encode()))
                self.assertEqual(len(zeilen), 5, art)
                for ist, s in zip(zeilen, soll):
                    self.assertEqual(ist[:3], [deutsch(f'{float(s["ZvE"]):.2f}'), deutsch(s["ESt"]),
                                               deutsch(s["ZvEStufe"])], art)
                self.assertEqual(zeilen[4][1], "507.143,00")  # worked in est_test.py

    # ---- never a figure that does not belong to the inputs shown -------------
    def test_random_clicks_show_only_figures_of_the_inputs(self):
        z = random.Random(25)
        b = self.b
        bedienung = Bedienung(self, "maus")
        stand = {}          # the inputs as the page shows them (batch names and values)
        falsch = set()      # inputs holding a refused text
        gezeigt = []        # (case, the result shown)
        schreibweisen = [lambda v: f"{v:.2f}", lambda v: f"{v:.2f}".replace(".", ","),
                         lambda v: f"{v:,.2f}".translate(str.maketrans(",.", ".,")),
                         lambda v: str(int(v)) if v == int(v) else f"{v:.2f}"]
        betraege = {"Bruttolohn": (0, 9000), "SteuerpflLohn": (0, 9000), "SVpflLohn": (0, 9000),
                    "AbzugZuzahlung": (-300, 300), "Freibetrag": (0, 300),
                    "Versorgungsbezuege": (0, 1000), "TageWochen": (0, 20)}
        wahlen = {"Steuertabelle": [1, 2, 3, 4], "Tabellenart": [1, 2, 3, 4],
                  "Krankenkasse": [0, 1, 2, 3, 4, 5], "Steuerklasse": [0, 1, 2, 3, 4, 5, 6],
                  "Kinderfreibetraege": [0, 0.5, 1, 2.5, 4], "Rechtskreis": ["West", "Ost"]}
        kaesten = ["RVPflicht", "AVPflicht", "PVPflicht", "KiStPflicht", "Altersentlastung"]

        def sichtbar(name):
            return b.find_element(By.ID, "f-" + name).is_displayed()

        for schritt in range(160):
            wahl = z.random()
            if wahl < 0.3:
                name = z.choice(list(wahlen))
                wert = z.choice(wahlen[name])
                bedienung.waehlen(name, wert)
                stand[name] = wert if isinstance(wert, str) else f"{wert:g}"
            elif wahl < 0.45:
                name = z.choice(kaesten)
                an = z.random() < 0.5
                bedienung.ankreuzen("f-" + name, an)
                stand[name] = "1" if an else "0"
            elif wahl < 0.55:
                name = z.choice(["SteuerpflLohn", "SVpflLohn"])
                an = z.random() < 0.5
                bedienung.ankreuzen(f"f-{name}-abweichend", an)
                stand.pop(name, None)
                falsch.discard(name)
                if an:
                    wert = round(z.uniform(0, 9000), 2)
                    bedienung.tippen("f-" + name, f"{wert:.2f}")
                    stand[name] = f"{wert:.2f}"
            else:
                name = z.choice([n for n in betraege if sichtbar(n)])
                if z.random() < 0.15:
                    bedienung.tippen("f-" + name, z.choice(["12-3", "abc", "3.00,5", "1,2,3"]))
                    falsch.add(name)
                else:
                    von, bis = betraege[name]
                    wert = round(z.uniform(von, bis), 2) if name != "TageWochen" else z.randint(von, bis)
                    text = z.choice(schreibweisen[:2] if wert < 0 else schreibweisen)(wert)
                    if name == "TageWochen":
                        text = str(wert)
                    bedienung.tippen("f-" + name, text)
                    stand[name] = f"{wert:.2f}" if name != "TageWochen" else str(wert)
                    falsch.discard(name)
            ungueltig = {n for n in falsch if sichtbar(n)}
            ist = self.ergebnis()
            if ungueltig:
                self.assertIn("fehler", ist, (schritt, ungueltig))
                self.assertTrue(b.execute_script(
                    "return document.getElementById('ergebnis').hasAttribute('data-veraltet')"))
                self.assertEqual(set(b.execute_script(
                    "return [...document.querySelectorAll('#ergebnis-tafel .betrag')].map(x => x.textContent)")),
                    {"–"}, schritt)
                for n in ungueltig:
                    feld = b.find_element(By.ID, "f-" + n)
                    self.assertEqual(feld.get_attribute("aria-invalid"), "true")
                    self.assertIn(f"f-{n}-fehler", feld.get_attribute("aria-describedby"))
                continue
            self.assertNotIn("fehler", ist, (schritt, stand))
            fall = {k: v for k, v in stand.items()
                    if (k != "TageWochen" or stand.get("Steuertabelle") in ("2", "3"))}
            gezeigt.append((fall, ist))
        self.assertGreater(len(gezeigt), 40)
        soll = tabelle(rechner("lohn", batch_csv([batch(f) for f, _ in gezeigt])))
        for (fall, ist), s in zip(gezeigt, soll):
            self.assertEqual(s["Fehler"], "", fall)
            self.gleich_rechner(ist, s, wozu=fall)

    def test_enter_moves_on(self):
        # Enter moves on as in the program: to the next control shown, from the
        # last one to the result.
        self.b.find_element(By.ID, "f-Bruttolohn").click()
        ActionChains(self.b).send_keys("3000", Keys.ENTER).perform()
        self.assertEqual(self.b.switch_to.active_element.get_attribute("id"), "f-SteuerpflLohn-abweichend")
        self.b.find_element(By.ID, "f-Versorgungsbezuege").click()
        ActionChains(self.b).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.b.switch_to.active_element.get_attribute("id"), "ergebnis")
        self.assertEqual(self.ergebnis()["Lohnsteuer"], "441,50")

    def test_a_refused_value_stays_at_its_field_with_reason_and_range(self):
        bedienung = Bedienung(self, "maus")
        bedienung.fall({"Bruttolohn": "3000"})
        bedienung.tippen("f-Bruttolohn", "30x0")
        feld = self.b.find_element(By.ID, "f-Bruttolohn")
        self.assertEqual(feld.get_attribute("value"), "30x0")
        self.assertEqual(feld.get_attribute("aria-invalid"), "true")
        grund = self.b.find_element(By.ID, "f-Bruttolohn-fehler")
        self.assertIn("f-Bruttolohn-fehler", feld.get_attribute("aria-describedby").split())
        # The field rule's words: no number; an amount holds 7 places before the point.
        self.assertEqual(grund.text, '"30x0" ist keine Zahl (ein Betrag wie 3000, 3.000,50 oder '
                                     '3000.50, höchstens 9.999.999,99)')
        stand = self.b.find_element(By.ID, "ergebnis-stand").text
        self.assertIn("nicht gültig", stand)
        self.assertNotIn("kalvora-rechner", grund.text + stand)
        bedienung.tippen("f-Bruttolohn", "3.000,00")
        self.assertEqual(feld.get_attribute("aria-invalid"), "false")
        self.assertEqual(self.ergebnis()["Lohnsteuer"], "441,50")

    # ---- cases side by side -------------------------------------------------
    def test_cases_side_by_side_with_differences(self):
        bedienung = Bedienung(self, "maus")
        faelle = [{"Steuerklasse": "3", "Bruttolohn": "4000"},
                  {"Steuerklasse": "3", "Bruttolohn": "4000", "KiStPflicht": "0"},
                  {"Steuerklasse": "4", "Bruttolohn": "4000"}]
        soll = tabelle(rechner("lohn", batch_csv([batch(f) for f in faelle])))
        bedienung.fall(faelle[0])
        bedienung.knopf("festhalten")
        bedienung.fall({"KiStPflicht": "0"})
        bedienung.knopf("festhalten")
        bedienung.fall({"KiStPflicht": "1", "Steuerklasse": "4"})
        zeilen = self.b.execute_script(
            "return [...document.querySelectorAll('#faelle-tafel tr')].map(tr => "
            "[...tr.children].map(c => c.textContent))")
        self.assertEqual(zeilen[0], ["Posten", "Fall 1", "Fall 2", "Aktuell", "Unterschied zu Fall 1"])
        nach = {z[0]: z[1:] for z in zeilen[1:]}
        # The inputs in which they differ, as the form shows them.
        self.assertEqual(nach["Steuerklasse"], ["III", "III", "IV", ""])
        self.assertEqual(nach["Kirchensteuer"][:3], [punktzahl_de(soll[i]["Kirchensteuer"])
                                                      for i in range(3)])
        for wort, spalte in [("Lohnsteuer", "Lohnsteuer"), ("Nettolohn", "Nettolohn")]:
            werte = [Decimal(soll[i][spalte]) for i in range(3)]
            unterschied = werte[2] - werte[0]
            self.assertEqual(nach[wort], [punktzahl_de(str(w)) for w in werte] + [
                ("+" if unterschied > 0 else "") + punktzahl_de(str(unterschied))], wort)

    # ---- the case in the address ---------------------------------------------
    def test_a_copied_address_gives_the_case_in_a_new_browser(self):
        Bedienung(self, "maus").fall(ALLES_ANDERS)
        adresse = self.b.current_url
        self.assertIn("#", adresse)
        soll = self.ergebnis()
        del soll["ms"]
        optionen = webdriver.ChromeOptions()
        for a in ["--headless=new", "--disable-gpu", "--window-size=390,844"] + (
                ["--no-sandbox"] if os.geteuid() == 0 else []):
            optionen.add_argument(a)
        optionen.binary_location = shutil.which("chromium") or shutil.which("chromium-browser")
        neu = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=optionen)
        try:
            neu.get(adresse)
            WebDriverWait(neu, 30).until(
                lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
            ist = neu.execute_script(ERGEBNIS_LESEN)
            del ist["ms"]
            self.assertEqual(ist, soll)
            self.assertTrue(neu.find_element(By.ID, "f-SVpflLohn-abweichend").is_selected())
            self.assertEqual(neu.find_element(By.ID, "f-Bruttolohn").get_attribute("value"), "1.234,56")
            # A reload keeps it too.
            neu.refresh()
            WebDriverWait(neu, 30).until(
                lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
            ist = neu.execute_script(ERGEBNIS_LESEN)
            del ist["ms"]
            self.assertEqual(ist, soll)
        finally:
            neu.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
