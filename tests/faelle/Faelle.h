// The cross-face table of cases (faelle.csv beside this file, its format in
// the comment at its top), read for the native runners, and what each face's
// refusal says of the rule broken.
#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Cp437.h"
#include "csvlauf/Csv.h"
#include "engine/Abzuege.h"
#include "engine/Lohnfall.h"

namespace kalvora::faelle {

struct Wert {
  enum class Art { Text, Leer, Nan, Zahl };
  Art art = Art::Text;
  std::string text;  // Text; Zahl: the decimal
};

struct Paar {
  std::string name;
  Wert wert;
};

struct Fall {
  std::string nr;
  bool netto = false;
  std::vector<std::string> flaechen;
  std::vector<Paar> eingaben;
  // Figures: (column, amount with two decimals and a point).
  std::vector<std::pair<std::string, std::string>> betraege;
  std::string ausgang;  // "", "abgelehnt" or "unbrauchbar"
  std::string feld;
  std::string regel;

  bool Fuer(std::string_view flaeche) const {
    for (const std::string& f : flaechen)
      if (f == "alle" || f == flaeche) return true;
    return false;
  }
};

// \uXXXX as the UTF-8 of the character, \xNN as the byte.
inline std::string Entschluesseln(std::string_view t) {
  std::string aus;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\\' && i + 1 < t.size() && (t[i + 1] == 'u' || t[i + 1] == 'x')) {
      const std::size_t n = t[i + 1] == 'u' ? 4 : 2;
      const unsigned long c = std::strtoul(std::string(t.substr(i + 2, n)).c_str(), nullptr, 16);
      if (n == 2) {
        aus += static_cast<char>(c);
      } else {
        Utf8Anhaengen(aus, static_cast<char32_t>(c));
      }
      i += 1 + n;
    } else {
      aus += t[i];
    }
  }
  return aus;
}

inline std::vector<std::string> Teilen(std::string_view text, std::string_view trenner) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t ende = text.find(trenner, anfang);
    teile.emplace_back(text.substr(anfang, ende - anfang));
    if (ende == std::string_view::npos) break;
    anfang = ende + trenner.size();
  }
  return teile;
}

inline Wert WertAus(const std::string& roh) {
  if (roh == "<leer>") return {Wert::Art::Leer, {}};
  if (roh == "<nan>") return {Wert::Art::Nan, {}};
  if (roh.starts_with("<zahl:") && roh.ends_with(">"))
    return {Wert::Art::Zahl, roh.substr(6, roh.size() - 7)};
  return {Wert::Art::Text, Entschluesseln(roh)};
}

inline std::vector<Fall> Lesen() {
  std::ifstream datei(KALVORA_FAELLE);
  if (!datei) throw std::runtime_error("no " KALVORA_FAELLE);
  std::string text, zeile;
  while (std::getline(datei, zeile))
    if (!zeile.starts_with("#")) text += zeile + "\n";
  std::istringstream ein(text);
  CsvLeser leser(ein);
  CsvSatz satz;
  std::vector<Fall> faelle;
  bool kopf = true;
  while (leser.Lesen(satz)) {
    if (kopf || satz.Leer()) {
      kopf = false;
      continue;
    }
    Fall f;
    f.nr = satz[0];
    f.netto = satz[1] == "netto";
    f.flaechen = Teilen(satz[2], " ");
    for (const std::string& p : Teilen(satz[3], " & ")) {
      const std::size_t gleich = p.find('=');
      f.eingaben.push_back({Entschluesseln(p.substr(0, gleich)), WertAus(p.substr(gleich + 1))});
    }
    const std::string erwartet(satz[4]);
    if (erwartet.starts_with("abgelehnt ") || erwartet.starts_with("unbrauchbar ")) {
      const auto teile = Teilen(erwartet, " ");
      f.ausgang = teile.at(0);
      f.feld = teile.at(1);
      f.regel = teile.at(2);
    } else {
      for (const std::string& p : Teilen(erwartet, " & ")) {
        const std::size_t gleich = p.find('=');
        f.betraege.emplace_back(p.substr(0, gleich), p.substr(gleich + 1));
      }
    }
    faelle.push_back(std::move(f));
  }
  return faelle;
}

// The amount of a computed case under its column's name: a deduction or the
// net wage; none for another name.
inline std::optional<double> Fallbetrag(const Lohnfall& l, std::string_view spalte) {
  for (const Abzug& a : kAbzuege)
    if (a.spalte == spalte) return l.*a.betrag;
  if (spalte == "Nettolohn") return l.Nettolohn;
  return std::nullopt;
}

// What a message of kalvora-rechner and of the page's CSV area says for a
// rule: the words it names the rule with.
inline std::string_view RegelWorte(std::string_view regel, bool kopf) {
  if (kopf) {
    if (regel == "fehlt") return "es fehlt die Spalte ";
    if (regel == "andereWorte") return "gemeint ist wohl ";
    if (regel == "tippfehler") return "ist wohl ein Tippfehler für ";
  }
  if (regel == "fehlt") return "fehlt";
  if (regel == "leer") return "leer, ein Wert ist anzugeben";
  if (regel == "keineZahl") return "ist keine Zahl";
  if (regel == "zuLang") return "zu lang, das Feld hat";
  if (regel == "punkt") return "Nur 1 Komma";
  if (regel == "minus") return "nur 1 Minuszeichen";
  if (regel == "vorkomma") return "zu viele Vorkommastellen";
  if (regel == "zuGross") return "ist zu groß";
  if (regel == "nichtErlaubt") return "ist nicht erlaubt";
  if (regel == "negativeAnzahl") return "keine negative Zahl";
  return "?";
}

// The case as a file, written as a German spreadsheet writes it: ';', one row.
inline std::string DateiText(const Fall& f) {
  std::string kopf, zeile;
  for (const Paar& p : f.eingaben) {
    if (!kopf.empty()) kopf += ';', zeile += ';';
    kopf += p.name;
    if (p.wert.art == Wert::Art::Text || p.wert.art == Wert::Art::Zahl) zeile += p.wert.text;
  }
  return kopf + "\n" + zeile + "\n";
}

// Whether a file face's run of the case (its exit status, output and
// messages) is what the table expects; empty when it is, else why not.
inline std::string DateiPruefen(const Fall& f, int status, const std::string& aus,
                                const std::string& meldungen) {
  const std::string fall = "case " + f.nr + ": ";
  if (f.ausgang == "unbrauchbar") {
    if (status != 2 || !aus.empty()) return fall + "computed: " + aus;
    const std::string worte = std::string(RegelWorte(f.regel, true)) + f.feld;
    if (meldungen.find(worte) == std::string::npos) return fall + meldungen;
    return "";
  }
  std::istringstream ein(aus);
  CsvLeser leser(ein);
  leser.TrennerSetzen(';');
  CsvSatz satz;
  std::vector<std::vector<std::string>> zeilen;
  while (leser.Lesen(satz)) {
    zeilen.emplace_back();
    for (std::size_t i = 0; i < satz.Anzahl(); ++i) zeilen.back().emplace_back(satz[i]);
  }
  if (zeilen.size() != 2) return fall + "rows: " + aus + meldungen;
  const auto& kopf = zeilen[0];
  const auto& z = zeilen[1];
  const std::string& fehler = z.back();
  if (f.ausgang == "abgelehnt") {
    if (status != 1) return fall + "status " + std::to_string(status) + ": " + aus;
    const std::string vorn = "Zeile 2, Spalte " + f.feld + ": ";
    if (!fehler.starts_with(vorn) || fehler.find(RegelWorte(f.regel, false)) == std::string::npos)
      return fall + fehler;
    return "";
  }
  if (status != 0) return fall + "status " + std::to_string(status) + ": " + meldungen;
  for (const auto& [spalte, betrag] : f.betraege) {
    std::string deutsch = betrag;
    for (char& c : deutsch)
      if (c == '.') c = ',';
    std::size_t k = 0;
    while (k < kopf.size() && kopf[k] != spalte) ++k;
    if (k == kopf.size() || z.at(k) != deutsch)
      return fall + spalte + " " + (k < kopf.size() ? z.at(k) : "missing") + " not " + deutsch;
  }
  return "";
}

}  // namespace kalvora::faelle
