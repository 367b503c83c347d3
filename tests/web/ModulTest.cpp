// The module's calls as the page's scripts make them, natively: the binding
// files of src/web over a stand-in for emscripten::val (tests/web/nachbau),
// so that the fast label and the sanitizer build see what the page gets:
// the form, a pay period and a search, income tax for typed incomes, the
// tax tables, the master data area and the CSV area.
#include <gtest/gtest.h>

#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/LohnEingaben.h"
#include "masterdata/StammFelder.h"
#include "support/Tabellentext.h"
#include "web/ModulWerte.h"
#include "web/Seitenaufrufe.h"
#include "web/WebFormular.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;
using namespace seite;

val Liste(const std::vector<double>& zahlen) {
  val l = val::array();
  for (double z : zahlen) l.call<void>("push", z);
  return l;
}

std::vector<std::string> Texte(const val& liste, const char* feld = nullptr) {
  std::vector<std::string> texte;
  for (std::size_t i = 0; i < liste.laenge(); ++i)
    texte.push_back(feld ? liste[i][feld].as<std::string>() : liste[i].as<std::string>());
  return texte;
}

// 3000 DM a month, class I, no children, fund 1, every liability: the
// form's start values with the wage typed, taxable and insurable wage
// following it.
val Monat3000(double brutto) {
  std::vector<double> w(kLohnEingabenZahl, 0);
  w[EingabeSteuertabelle] = 1;
  w[EingabeTabellenart] = 1;
  w[EingabeKrankenkasse] = 1;
  w[EingabeRVPflicht] = w[EingabeAVPflicht] = w[EingabePVPflicht] = w[EingabeKiStPflicht] = 1;
  w[EingabeSteuerklasse] = 1;
  w[EingabeBruttolohn] = w[EingabeSteuerpflLohn] = w[EingabeSVpflLohn] = brutto;
  return Liste(w);
}

// The result's lines as the page shows them: {batch column: amount}.
std::map<std::string, std::string> Zeilen(const val& abrechnung) {
  std::map<std::string, std::string> z;
  const val zeilen = abrechnung["zeilen"];
  for (std::size_t i = 0; i < zeilen.laenge(); ++i)
    z[zeilen[i]["spalte"].as<std::string>()] = zeilen[i]["betrag"].as<std::string>();
  return z;
}

// Shipped master data (AOK 13.9 %, care 0 %, church tax 9 %, chamber levy
// 0.15 % from 560 DM up to 8.55 DM), 3000.00 a month, class I:
//   wage tax 441.50 (annual wage 36019.99 at the step's end, less 2000 +
//   108 + 4104: 29807.99, tariff on 29754: 5298, a twelfth: 441.50);
//   church tax 9 % of 441.50 = 39.735, cut: 39.73; health 6.95 % of 3000 =
//   208.50; pension 9.6 %: 288.00; unemployment 3.25 %: 97.50; care 0.00;
//   chamber 0.15 %: 4.50; net 3000 - 1079.73 = 1920.27, paid out as is.
TEST(SeitenModul, APayPeriodGivesTheLinesInGermanAmounts) {
  const WebRechner r;
  const val a = LohnJs(r, Monat3000(3000));
  const std::map<std::string, std::string> erwartet = {
      {"Lohnsteuer", "441,50"}, {"Kirchensteuer", "39,73"}, {"KVBeitrag", "208,50"},
      {"RVBeitrag", "288,00"},  {"AVBeitrag", "97,50"},     {"PVBeitrag", "0,00"},
      {"AKBeitrag", "4,50"},    {"Nettolohn", "1.920,27"},  {"Auszahlung", "1.920,27"}};
  const auto zeilen = Zeilen(a);
  for (const auto& [spalte, betrag] : erwartet) {
    ASSERT_TRUE(zeilen.contains(spalte)) << spalte;
    EXPECT_EQ(zeilen.at(spalte), betrag) << spalte;
  }
  EXPECT_EQ(a["Lohnsteuer"].as<double>(), 441.50);
  EXPECT_EQ(a["Kirchensteuer"].as<double>(), 39.73);
  EXPECT_EQ(a["werte"][EingabeBruttolohn].as<double>(), 3000);
  EXPECT_TRUE(a["gefunden"].as<bool>());
  EXPECT_EQ(a["rechtskreis"].as<std::string>(), "West");

  // The same net wage wanted: the search finds a gross wage that gives it.
  const val n = NettoJs(r, Monat3000(1920.27));
  EXPECT_TRUE(n["gefunden"].as<bool>());
  EXPECT_GT(n["Versuche"].as<int>(), 0);
  EXPECT_EQ(Zeilen(n).at("Nettolohn"), "1.920,27");
  EXPECT_NEAR(n["Bruttolohn"].as<double>(), 3000, 0.01);
}

TEST(SeitenModul, TheRecordToFileHasItsSectionsWithDmAndEuroFigures) {
  const WebRechner r;
  const val n = NachweisJs(r, Monat3000(3000), false, 2027, 1, 4, true);
  EXPECT_EQ(n["titel"].as<std::string>(), "Berechnungsnachweis");
  EXPECT_NE(Texte(n["kopf"])[1].find("erstellt am 4. Januar 2027"), std::string::npos);
  const val abschnitte = n["abschnitte"];
  std::vector<std::string> titel = Texte(abschnitte, "titel");
  EXPECT_EQ(
      std::vector<std::string>(titel.begin(), titel.begin() + 4),
      (std::vector<std::string>{"Eingaben", "Stammdaten", "Ergebnis", "Rechenweg: Lohnsteuer"}));
  // The result's wage tax: 441.50 DM; 441.50 / 1.95583 = 225.7354 -> 225.74 euros.
  const val ergebnis = abschnitte[2]["zeilen"];
  bool gefunden = false;
  for (std::size_t i = 0; i < ergebnis.laenge(); ++i)
    if (ergebnis[i]["text"].as<std::string>() == "Lohnsteuer") {
      gefunden = true;
      EXPECT_EQ(ergebnis[i]["betrag"].as<std::string>(), "441,50");
      EXPECT_EQ(ergebnis[i]["euro"].as<std::string>(), "225,74");
    }
  EXPECT_TRUE(gefunden);
  EXPECT_NE(n["euroHinweis"].as<std::string>().find("1,95583 DM je Euro"), std::string::npos);
}

// The texts the page sends for its start with the wage typed and the period
// `tabelle`: every control's text, a check box 0 or 1, an amount as typed
// (empty: the 0 it shows); no takeover input typed apart.
val FormularLesenMit(const char* brutto, bool nettoModus, const char* tabelle = "1") {
  val texte = val::array(), abweichend = val::array();
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const bool eins =
        i == EingabeTabellenart || i == EingabeKrankenkasse || i == EingabeSteuerklasse;
    const bool betrag = i == EingabeFreibetrag || i == EingabeVersorgungsbezuege ||
                        i == EingabeAbzugZuzahlung || i == EingabeSteuerpflLohn ||
                        i == EingabeSVpflLohn || i == EingabeTageWochen;
    texte.call<void>("push", std::string(i == EingabeBruttolohn      ? brutto
                                         : i == EingabeSteuertabelle ? tabelle
                                         : i == EingabeRechtskreis   ? "West"
                                         : eins                      ? "1"
                                         : betrag                    ? ""
                                                                     : "0"));
    abweichend.call<void>("push", false);
  }
  return FormularLesenJs(texte, abweichend, nettoModus);
}

TEST(SeitenModul, TheFormIsReadAsTypedAndRefusesWhatIsNoAmount) {
  const auto lesen = [](const char* brutto) { return FormularLesenMit(brutto, false); };
  const val gut = lesen("3.000,5");
  ASSERT_TRUE(gut["gueltig"].as<bool>());
  EXPECT_EQ(gut["werte"][EingabeBruttolohn].as<double>(), 3000.5);
  // The taxable and the insurable wage follow it, shown the German way.
  for (int i : {EingabeBruttolohn, EingabeSteuerpflLohn, EingabeSVpflLohn})
    EXPECT_EQ(gut["felder"][i]["text"].as<std::string>(), "3.000,50") << i;

  const val falsch = lesen("3.000,0x");
  EXPECT_FALSE(falsch["gueltig"].as<bool>());
  EXPECT_FALSE(falsch["felder"][EingabeBruttolohn]["angenommen"].as<bool>());
  EXPECT_NE(falsch["felder"][EingabeBruttolohn]["meldung"].as<std::string>(), "");

  // Every input of the case is a control of the page, once, wide enough
  // for its digits and thousands points (the wage: 11 places + 3).
  const val felder = SeitenfelderJs(WebRechner());
  std::vector<std::string> namen = Texte(felder, "name");
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen,
            (std::vector<std::string>{
                "AVPflicht", "AbzugZuzahlung", "Altersentlastung", "Bruttolohn", "Freibetrag",
                "KiStPflicht", "Kinderfreibetraege", "Krankenkasse", "PVPflicht", "RVPflicht",
                "Rechtskreis", "SVpflLohn", "Steuerklasse", "SteuerpflLohn", "Steuertabelle",
                "Tabellenart", "TageWochen", "Versorgungsbezuege"}));
  for (std::size_t i = 0; i < felder.laenge(); ++i) {
    if (felder[i]["name"].as<std::string>() == "Bruttolohn") {
      EXPECT_EQ(felder[i]["breite"].as<int>(), 14);
    }
    // A choice of words hands its words to the form, not its codes.
    if (felder[i]["name"].as<std::string>() == "Rechtskreis") {
      EXPECT_EQ(Texte(felder[i]["wahl"], "wert"), (std::vector<std::string>{"West", "Ost"}));
      EXPECT_EQ(felder[i]["startText"].as<std::string>(), "West");
    }
  }
}

// Income tax 1994 of typed incomes, a line each, blank lines counted:
//   50.000 basic: step 54 * 925 = 49950, y = 4.185, p = 635.868,
//     tax 4.185 * 2535.868 + 472 = 11084.6 -> 11084; rate 22.168 %.
//   30000,50 basic: step 29970, y = 2.187, p = 332.292,
//     2.187 * 2232.292 + 472 = 5354.02 -> 5354; rate 5354 / 300.005 = 17.846 %.
TEST(SeitenModul, IncomeTaxOfTypedIncomesLineByLine) {
  const val zeilen = Einkommensteuer(1, "50.000\n\n  x \n30000,50\r\n");
  ASSERT_EQ(zeilen.laenge(), 3u);
  EXPECT_EQ(zeilen[0]["zeile"].as<int>(), 1);
  EXPECT_EQ(Texte(zeilen[0]["texte"]),
            (std::vector<std::string>{"50.000,00", "11.084,00", "49.950,00", "22,17"}));
  EXPECT_EQ(zeilen[0]["werte"][1].as<double>(), 11084);
  EXPECT_EQ(zeilen[1]["zeile"].as<int>(), 3);
  EXPECT_EQ(zeilen[1]["fehler"].as<std::string>().rfind("Zeile 3: ", 0), 0u);
  EXPECT_TRUE(zeilen[1]["werte"].istUndefiniert());
  EXPECT_EQ(Texte(zeilen[2]["texte"]),
            (std::vector<std::string>{"30.000,50", "5.354,00", "29.970,00", "17,85"}));
  // Splitting: 100000 halved, 50000 on the step 49950: 2 * 11084 = 22168.
  EXPECT_EQ(Einkommensteuer(2, "100000")[0]["werte"][1].as<double>(), 22168);
}

TEST(SeitenModul, TaxTablesAsPrintedAndTheirLimits) {
  // Table 1 at 3000: the printed header and row.
  const val monat = TabelleJs("1", "3.000", "3.000");
  ASSERT_TRUE(monat["meldung"].istUndefiniert()) << monat["meldung"].as<std::string>();
  std::string gedruckt;
  for (const std::string& z : tabellentext::kMonat3000) gedruckt += z + "\n";
  EXPECT_EQ(monat["text"].as<std::string>().substr(0, gedruckt.size()), gedruckt);
  // By table page (12 steps of 4.50 DM a page): each sheet begins with the
  // header's top line and stands in the printed text, the empty lines fed
  // after a page left out.
  const val weit = TabelleJs("1", "0", "200");
  const std::string text = weit["text"].as<std::string>();
  std::size_t koepfe = 0;
  for (std::size_t a = 0; a != std::string::npos; a = text.find("\n┌", a + 1)) ++koepfe;
  const val blaetter = weit["blaetter"];
  ASSERT_GT(koepfe, 1u);
  ASSERT_EQ(blaetter.laenge(), koepfe);
  for (std::size_t n = 0; n < blaetter.laenge(); ++n) {
    const std::string blatt = blaetter[n]["text"].as<std::string>();
    EXPECT_EQ(blatt.rfind("┌", 0), 0u) << n;
    EXPECT_NE(blatt.back(), '\n') << n;
    EXPECT_NE(text.find(blatt + "\n"), std::string::npos) << n;
    EXPECT_EQ(blaetter[n]["schirm"].as<std::string>().rfind("┌", 0), 0u) << n;
  }
  // Refused operands name their field by its label.
  for (const auto& [nr, von, bis, anfang] :
       std::vector<std::array<std::string, 4>>{{"11", "0", "100", "Tabelle: "},
                                               {"1", "x", "100", "von DM: "},
                                               {"1", "0", "9.000.001", "bis DM: "}}) {
    const std::string m = TabelleJs(nr, von, bis)["meldung"].as<std::string>();
    EXPECT_EQ(m.rfind(anfang, 0), 0u) << m;
  }
  // The whole monthly table is more than 8 MB of text: for kalvora-rechner.
  EXPECT_EQ(TabelleJs("1", "0", "9.000.000")["meldung"].as<std::string>(),
            "Der Bereich ist für die Seite zu groß (mehr als 8 MB Text): bitte einen engeren "
            "Bereich wählen.");

  const val menue = TabellenMenue();
  EXPECT_EQ(Texte(menue, "name"),
            (std::vector<std::string>{
                "allgemeine Monatslohnsteuertabelle", "allgemeine Tageslohnsteuertabelle",
                "allgemeine Wochenlohnsteuertabelle", "allgemeine Jahreslohnsteuertabelle",
                "besondere Monatslohnsteuertabelle", "besondere Tageslohnsteuertabelle",
                "besondere Wochenlohnsteuertabelle", "besondere Jahreslohnsteuertabelle",
                "Einkommensteuer Grundtabelle", "Einkommensteuer Splittingtabelle"}));
  EXPECT_EQ(menue[9]["text"].as<std::string>(), "10 Einkommensteuer Splittingtabelle");
  for (std::size_t i = 0; i < menue.laenge(); ++i) {
    EXPECT_EQ(menue[i]["nr"].as<int>(), static_cast<int>(i) + 1);
    EXPECT_EQ(menue[i]["lohnsteuer"].as<bool>(), i < 8) << i;
  }
}

TEST(SeitenModul, MasterDataAreaShowsTakesAndRefuses) {
  const val felder = StammFelderJs();
  const std::vector<std::string> label = Texte(felder, "label");
  ASSERT_EQ(label.size(), 18u);  // the items of Stamm.dat, in file order
  EXPECT_EQ(label[0], "Krankenkasse 1: Name");
  EXPECT_EQ(label[1], "Krankenkasse 1: Beitragssatz in %");
  EXPECT_EQ(label[9], "Krankenkasse 5: Beitragssatz in %");
  EXPECT_EQ(std::vector<std::string>(label.begin() + 10, label.end()),
            (std::vector<std::string>{"Pflegeversicherung in %", "Kirchensteuer in %",
                                      "pauschale Kirchensteuer in %", "Arbeitskammer: Satz in %",
                                      "Arbeitskammer: ab DM", "Arbeitskammer: höchstens DM",
                                      "Drucker", "Monitor"}));
  EXPECT_EQ(Texte(felder[16]["wahl"], "text"),
            (std::vector<std::string>{"1 EPSON-Drucker", "2 IBM-Drucker", "3 HP-Laserjet"}));

  // The shipped values as the page shows them (dist/Stamm.dat: "AOK",13.9,
  // ... 9,7,.15,560,8.55,1,2), German numbers with the places they have.
  WebRechner r;
  const val werte = StammWerteJs(r);
  std::vector<std::string> namen = Texte(felder, "name");
  EXPECT_EQ(werte[namen[0]].as<std::string>(), "AOK");
  EXPECT_EQ(werte[namen[1]].as<std::string>(), "13,9");
  EXPECT_EQ(werte[namen[13]].as<std::string>(), "0,15");
  EXPECT_EQ(werte[namen[15]].as<std::string>(), "8,55");

  // A record typed on the page: taken, or refused naming the item.
  auto mit = [&](std::size_t i, const std::string& text) {
    val t = val::object();
    for (const std::string& n : namen) t.set(n, werte[n].as<std::string>());
    t.set(namen[i], text);
    return t;
  };
  EXPECT_EQ(StammUebernehmenJs(r, mit(1, "12,5")), "");
  EXPECT_EQ(StammWerteJs(r)[namen[1]].as<std::string>(), "12,5");
  EXPECT_EQ(StammUebernehmenJs(r, mit(3, "1,x")),
            "Krankenkasse 2: Beitragssatz in %: \"1,x\" ist keine Zahl");
  EXPECT_EQ(StammUebernehmenJs(r, mit(0, "AOK €")).rfind("Krankenkasse 1: Name: ", 0), 0u);
  EXPECT_EQ(StammWerteJs(r)[namen[1]].as<std::string>(), "12,5");  // a refusal keeps the record

  // A file longer than 64 KB is refused unread; a Stamm.dat is taken.
  EXPECT_EQ(StammLesenJs(r, std::string(64 * 1024 + 1, ' ')),
            "Die Datei ist länger als 65536 Bytes (64 KB) und keine Stammdatendatei; sie wird "
            "nicht geladen.");
  EXPECT_EQ(StammLesenJs(r,
                         "\"BKK\",12.1,\"BEK\",13.4,\"DAK\",13.6,\"TK\",12.8,\"IKK\",13.2,1\r\n"
                         "9,7,.15,1000,20,1,2\r\n"),
            "");
  EXPECT_EQ(StammWerteJs(r)[namen[0]].as<std::string>(), "BKK");
  EXPECT_EQ(StammWerteJs(r)[namen[11]].as<std::string>(), "9");
}

// The CSV area's kinds, and a file of incomes computed in slices as the
// page runs it. Income tax of the sample rows:
//   30000 basic: step 29970, 5354 (as above); rate 5354 / 300 = 17.85 %.
//   60000 splitting: 30000 on the step 29970, 2 * 5354 = 10708; 17.85 %.
//   1000000 basic: top zone on 54 * 18518 = 999972:
//     0.53 * 999972 = 529985.16 -> 529985 - 22842 = 507143; 50.71 %.
TEST(SeitenModul, TheSavingsBoxIsTheComparisonScreensBox) {
  const WebRechner r;
  // 100 DM a month into the direct insurance, free of social insurance.
  // The contribution's field: 11 places and room for 3 thousands points.
  EXPECT_EQ(DvFelder()[0]["breite"].as<int>(), 14);
  const val v = VergleichJs(r, Monat3000(3000), 100, 0);
  EXPECT_EQ(v["rechtskreis"].as<std::string>(), "West");
  const val box = v["ersparnis"];
  // The rows of the screen's box in its order, in words, with the sign it
  // writes before a figure taken off (-) or added (+); a total (the
  // screen's =) is marked as one.
  EXPECT_EQ(Texte(box, "label"),
            (std::vector<std::string>{
                "Direktversicherungsbeitrag", "Lohn-/Kirchensteuer ohne Direktversicherung",
                "Lohn-/Kirchensteuer mit  Direktversicherung", "STEUERVORTEIL",
                "Auszahlung ohne Direktversicherung", "Auszahlung  mit Direktversicherung",
                "zuzüglich pauschale Lohn- u. Kirchensteuer", "EFFEKTIVER AUFWAND"}));
  EXPECT_EQ(Texte(box, "zeichen"), (std::vector<std::string>{"", "", "-", "", "", "-", "+", ""}));
  std::vector<bool> summen;
  for (std::size_t i = 0; i < box.laenge(); ++i) summen.push_back(box[i]["summe"].as<bool>());
  EXPECT_EQ(summen, (std::vector<bool>{false, false, false, true, false, false, false, true}));
  EXPECT_EQ(Texte(box, "name"),
            (std::vector<std::string>{"DVBeitrag", "SteuerOhneDV", "SteuerMitDV", "Steuervorteil",
                                      "AuszahlungOhneDV", "AuszahlungMitDV", "PauschSteuer",
                                      "EffektiverAufwand"}));
  // The flat-rate taxes: 15 % of 100 DM wage tax, 7 % of it church tax
  // (7 x 15 x 0.0100000001 = 1.05000000105, to the pfennig 1.05): 16.05.
  EXPECT_EQ(box[0]["betrag"].as<std::string>(), "100,00");
  EXPECT_EQ(box[6]["betrag"].as<std::string>(), "16,05");
}

TEST(SeitenModul, TheCsvAreaComputesAFileInSlices) {
  const val arten = CsvArten();
  EXPECT_EQ(Texte(arten, "befehl"), (std::vector<std::string>{"lohn", "netto", "est"}));
  EXPECT_EQ(Texte(arten[2]["eingaben"], "name"), (std::vector<std::string>{"ZvE", "Tabelle"}));
  EXPECT_EQ(Texte(arten[2]["ausgaben"]),
            (std::vector<std::string>{"ESt", "ZvEStufe", "Durchschnittssatz"}));

  const WebRechner r;
  const std::string beispiel = arten[2]["beispiel"].as<std::string>();
  EXPECT_EQ(beispiel, "ZvE,Tabelle\n30000,1\n60000,2\n1000000,1\n");
  const std::unique_ptr<WebCsvLauf> lauf(
      CsvLaufNeu(r, "est", false, static_cast<double>(beispiel.size())));
  std::string aus;
  Fuettern(*lauf, Bytes(beispiel.substr(0, 15)));  // a slice ends inside a row
  bool geschlossen = false;
  for (std::string stand; (stand = SchrittJs(*lauf, 1)) != "fertig";) {
    if (stand == "hungrig") {
      ASSERT_FALSE(geschlossen) << "hungry after the last slice";
      Fuettern(*lauf, Bytes(beispiel.substr(15)));
      lauf->Schliessen();
      geschlossen = true;
    }
    aus += AusgabeNehmenJs(*lauf).bytes();
  }
  aus += AusgabeNehmenJs(*lauf).bytes();
  EXPECT_EQ(aus,
            "ZvE,Tabelle,ESt,ZvEStufe,Durchschnittssatz,Fehler\n"
            "30000,1,5354.00,29970.00,17.85,\n"
            "60000,2,10708.00,29970.00,17.85,\n"
            "1000000,1,507143.00,999972.00,50.71,\n");
  EXPECT_EQ(ErgebnisJs(*lauf)["status"].as<int>(), 0);
  EXPECT_EQ(ErgebnisJs(*lauf)["zeilen"].as<int>(), 3);
}

// What the page asks: the count only for a day or week table, a takeover
// input only once its box is ticked, and in net-to-gross mode neither the
// taxable nor the insurable wage, which follow the search.
TEST(SeitenModul, TheFormSaysWhichControlsThePageAsks) {
  const auto gefragt = [](const val& f, std::size_t i) {
    return f["felder"][i]["gefragt"].as<bool>();
  };
  const auto kasten = [](const val& f, std::size_t i) {
    return f["felder"][i]["kasten"].as<bool>();
  };
  const val monat = FormularLesenMit("3000", false, "1");
  EXPECT_FALSE(gefragt(monat, EingabeTageWochen));
  EXPECT_TRUE(gefragt(monat, EingabeBruttolohn));
  EXPECT_FALSE(gefragt(monat, EingabeSteuerpflLohn));
  EXPECT_TRUE(kasten(monat, EingabeSteuerpflLohn));
  EXPECT_TRUE(gefragt(FormularLesenMit("3000", false, "2"), EingabeTageWochen));   // Tag
  EXPECT_TRUE(gefragt(FormularLesenMit("3000", false, "3"), EingabeTageWochen));   // Woche
  EXPECT_FALSE(gefragt(FormularLesenMit("3000", false, "4"), EingabeTageWochen));  // Jahr
  const val netto = FormularLesenMit("2000", true);
  EXPECT_TRUE(gefragt(netto, EingabeBruttolohn));
  EXPECT_FALSE(kasten(netto, EingabeSteuerpflLohn));
  EXPECT_FALSE(kasten(netto, EingabeSVpflLohn));

  // An empty amount reads as 0,00, an empty count as one day; a choice with
  // a description gives its short name apart.
  {
    const val f = SeitenfelderJs(WebRechner());
    for (std::size_t i = 0; i < f.laenge(); ++i) {
      const std::string name = f[i]["name"].as<std::string>();
      if (name == "Bruttolohn") {
        EXPECT_EQ(f[i]["platzhalter"].as<std::string>(), "0,00");
      }
      if (name == "TageWochen") {
        EXPECT_EQ(f[i]["platzhalter"].as<std::string>(), "1");
      }
      if (name != "Steuerklasse") continue;
      EXPECT_EQ(f[i]["wahl"][2]["kurz"].as<std::string>(), "III");
      EXPECT_EQ(f[i]["wahl"][2]["beschreibung"].as<std::string>(),
                "verheiratet, Ehegatte ohne Arbeitslohn oder in V");
    }
  }
}

// The result's words: its title, the search's outcome, the lines the
// summary shows (net wage and payout; in net-to-gross mode the gross wage
// found and the net wage), a line's note and its Rechenweg's caption.
TEST(SeitenModul, AResultComesWordedWithTheLinesTheSummaryShows) {
  const WebRechner r;
  const val lohn = LohnJs(r, Monat3000(3000));
  EXPECT_EQ(lohn["titel"].as<std::string>(), "Ergebnis, Rechtskreis West");
  EXPECT_EQ(lohn["ausgang"].as<std::string>(), "");
  std::vector<std::string> kurz, hinweise;
  const val zeilen = lohn["zeilen"];
  for (std::size_t i = 0; i < zeilen.laenge(); ++i) {
    if (zeilen[i]["kurz"].as<bool>()) kurz.push_back(zeilen[i]["spalte"].as<std::string>());
    if (!zeilen[i]["hinweis"].as<std::string>().empty())
      hinweise.push_back(zeilen[i]["spalte"].as<std::string>());
    if (zeilen[i]["spalte"].as<std::string>() == "Lohnsteuer") {
      EXPECT_EQ(zeilen[i]["rechenwegTitel"].as<std::string>(),
                "So wurde " + zeilen[i]["wort"].as<std::string>() + " berechnet");
    }
  }
  EXPECT_EQ(kurz, (std::vector<std::string>{"Nettolohn", "Auszahlung"}));
  EXPECT_EQ(hinweise, (std::vector<std::string>{"AKBeitrag"}));

  // 1920.27 net is the 3000.00 of the first test: found.
  const val netto = NettoJs(r, Monat3000(1920.27));
  EXPECT_EQ(netto["ausgang"].as<std::string>().rfind("Gefunden nach ", 0), 0u);
  kurz.clear();
  for (std::size_t i = 0; i < netto["zeilen"].laenge(); ++i)
    if (netto["zeilen"][i]["kurz"].as<bool>())
      kurz.push_back(netto["zeilen"][i]["spalte"].as<std::string>());
  EXPECT_EQ(kurz, (std::vector<std::string>{"Bruttolohn", "Nettolohn"}));
}

// The page's words with figures in them, and its texts with gaps.
TEST(SeitenModul, ThePagesWordsAndFiguresComeFromTheModule) {
  // A difference to the first case: a gain with its plus sign, none for a
  // difference that shows as 0,00 (0.1 + 0.2 - 0.3 is 5.55e-17).
  for (const auto& [jetzt, erster, text] :
       std::vector<std::tuple<double, double, std::string>>{{1920.27, 1900.00, "+20,27"},
                                                            {1900.00, 1920.27, "-20,27"},
                                                            {2000.00, 1000.00, "+1.000,00"},
                                                            {0.1 + 0.2, 0.3, "0,00"},
                                                            {441.50, 441.50, "0,00"}})
    EXPECT_EQ(FaelleUnterschied(jetzt, erster), text) << jetzt << " " << erster;
  EXPECT_EQ(FaelleHoechstens(), 3);
  EXPECT_EQ(Texte(FaelleKopf(1)),
            (std::vector<std::string>{"Posten", "Fall 1", "Aktuell", "Unterschied"}));
  EXPECT_EQ(Texte(FaelleKopf(2)), (std::vector<std::string>{"Posten", "Fall 1", "Fall 2", "Aktuell",
                                                            "Unterschied zu Fall 1"}));

  EXPECT_EQ(EstTitel(2), "Einkommensteuer 1994, Splittingtabelle");
  EXPECT_EQ(EstMeldung(0, 0), "Bitte mindestens ein Einkommen eingeben.");
  EXPECT_EQ(EstMeldung(3, 0), "");
  EXPECT_EQ(EstMeldung(3, 1), "1 Zeile ist nicht gerechnet, siehe die Liste.");
  EXPECT_EQ(EstMeldung(3, 2), "2 Zeilen sind nicht gerechnet, siehe die Liste.");

  // 1234.5 ms: 1,2345 s, to two places 1,23.
  EXPECT_EQ(CsvFertig(1, 1234.5, 0), "1 Zeile gerechnet in 1,23 s.");
  EXPECT_EQ(CsvFertig(3, 500, 1),
            "3 Zeilen gerechnet in 0,50 s, fehlerhafte Zeilen haben die Spalte Fehler gefüllt.");
  const val stand = CsvStand("a.csv", 0.379);
  EXPECT_EQ(stand["prozent"].as<std::string>(), "37 %");
  EXPECT_EQ(stand["meldung"].as<std::string>(), "a.csv wird gerechnet … 37 %");
  EXPECT_EQ(CsvGrenze()["bytes"].as<double>(), 268435456);  // 256 MB
  EXPECT_EQ(CsvErgebnisName("faelle.csv", "lohn"), "faelle-lohn.csv");
  EXPECT_EQ(CsvErgebnisName("a.b.csv", "netto"), "a.b-netto.csv");
  EXPECT_EQ(CsvErgebnisName("daten", "est"), "daten-est");
  EXPECT_EQ(CsvBeispielName("est"), "beispiel-est.csv");
  val ausgaben = val::array();
  ausgaben.call<void>("push", std::string("ESt"));
  ausgaben.call<void>("push", std::string("ZvEStufe"));
  EXPECT_EQ(CsvAusgaben(ausgaben), "ESt, ZvEStufe, Fehler");

  // Gaps filled in order; an unknown text is empty.
  val teile = val::array();
  teile.call<void>("push", std::string("a.csv"));
  teile.call<void>("push", std::string("auf Wunsch."));
  EXPECT_EQ(SeitensatzJs("csvAbgebrochen", teile),
            "Die Rechnung von a.csv ist abgebrochen: auf Wunsch. Eine andere Datei kann gerechnet "
            "werden.");
  EXPECT_EQ(SeitensatzJs("gibtEsNicht", teile), "");
}

// The link of a case: the mode, the inputs that differ from the start (a
// takeover input typed apart always), the master data items that differ;
// read back in the same words. A link that cannot be read sets nothing and
// says why.
TEST(SeitenModul, TheLinkHoldsWhatDiffersAndIsReadBack) {
  const auto paare = [](std::vector<std::vector<std::string>> liste) {
    val l = val::array();
    for (const auto& p : liste) {
      val paar = val::array();
      for (const std::string& t : p) paar.call<void>("push", t);
      l.call<void>("push", paar);
    }
    return l;
  };
  const auto texte = [](const val& l) {
    std::vector<std::string> t;
    for (std::size_t i = 0; i < l.laenge(); ++i)
      t.push_back(l[i][0].as<std::string>() + "=" + l[i][1].as<std::string>());
    return t;
  };
  // The start with 3000 typed, the insurable wage typed apart as it
  // follows (empty), in net-to-gross mode the wanted net wage only; a fund's
  // rate changed.
  WebRechner r;
  val steuer = val::array(), ab = val::array();
  const LohnTexte start = SeitenStarttexte();
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    steuer.call<void>("push", i == EingabeBruttolohn ? std::string("3000") : start[i]);
    ab.call<void>("push", i == EingabeSVpflLohn);
  }
  EXPECT_EQ(texte(LinkPaareJs(r, steuer, ab, false)),
            (std::vector<std::string>{"Bruttolohn=3000", "SVpflLohn="}));
  EXPECT_EQ(texte(LinkPaareJs(r, steuer, ab, true)),
            (std::vector<std::string>{"modus=brutto", "Bruttolohn=3000"}));
  val satz = val::object();
  const val werte = StammWerteJs(r);
  for (const StammFeld& f : kStammFelder) satz.set(f.name, werte[f.name].as<std::string>());
  satz.set("KassenSatz1", std::string("12,5"));
  ASSERT_EQ(StammUebernehmenJs(r, satz), "");
  EXPECT_EQ(texte(LinkPaareJs(r, steuer, ab, false)),
            (std::vector<std::string>{"Bruttolohn=3000", "SVpflLohn=", "KassenSatz1=12,5"}));

  const val gelesen = LinkLesenJs(
      paare({{"modus", "brutto"}, {"bruttolohn", "2000"}, {"KassenSatz1", "12,5"}, {"Name", "x"}}));
  EXPECT_TRUE(gelesen["nettoModus"].as<bool>());
  EXPECT_EQ(gelesen["texte"][EingabeBruttolohn].as<std::string>(), "2000");
  EXPECT_TRUE(gelesen["stammGenannt"].as<bool>());
  EXPECT_EQ(gelesen["stamm"]["KassenSatz1"].as<std::string>(), "12,5");
  EXPECT_EQ(gelesen["meldung"].as<std::string>(),
            "Der Link nennt Felder, die das Formular nicht hat; sie sind nicht gelesen: Name.");
  EXPECT_FALSE(LinkLesenJs(paare({{"Bruttolohn", "2000"}}))["stammGenannt"].as<bool>());

  const std::string kaputt =
      "Der Link lässt sich nicht lesen; das Formular beginnt mit den Anfangswerten. Grund: ";
  for (const auto& [liste, grund] :
       std::vector<std::pair<std::vector<std::vector<std::string>>, std::string>>{
           {{{"Bruttolohn", "1"}, {}}, "ein %-Zeichen, dem keine gültige Kodierung folgt"},
           {{{"", "1"}}, "ein Teil ohne Namen vor dem „=“"},
           {{{"Bruttolohn", "1"}, {"Bruttolohn", "2"}, {}}, "ein Name steht zweimal: Bruttolohn"},
           {{{"modus", "x"}}, "unbekannte Rechenart: x"}}) {
    const val l = LinkLesenJs(paare(liste));
    EXPECT_EQ(l["meldung"].as<std::string>(), kaputt + grund + ".");
    EXPECT_EQ(l["texte"][EingabeBruttolohn].as<std::string>(), start[EingabeBruttolohn]);
    EXPECT_FALSE(l["nettoModus"].as<bool>());
  }
}

}  // namespace
}  // namespace kalvora
