#include "common/DeutscheEingabe.h"

#include <cctype>

namespace kalvora {
namespace {

bool Ziffer(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Whether `ganz` is digits in groups of three behind a first group of one
// to three, separated by points, with at least one point.
bool Tausendergruppen(std::string_view ganz) {
  const std::size_t erster = ganz.find('.');
  if (erster == std::string_view::npos || erster == 0 || erster > 3) return false;
  for (std::size_t i = 0; i < ganz.size(); ++i) {
    const bool punktStelle = i >= erster && (i - erster) % 4 == 0;
    if (punktStelle ? ganz[i] != '.' : !Ziffer(ganz[i])) return false;
  }
  return (ganz.size() - erster) % 4 == 0;
}

bool NurZiffern(std::string_view text) {
  for (char c : text)
    if (!Ziffer(c)) return false;
  return true;
}

}  // namespace

std::string ZahlAusDeutsch(std::string_view text) {
  const std::size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  text = text.substr(anfang, text.find_last_not_of(' ') + 1 - anfang);
  // The minus sign U+2212, as a phone's keyboard or a copied amount has it.
  constexpr std::string_view kMinus = "\xE2\x88\x92";
  if (text.starts_with(kMinus))
    return ZahlAusDeutsch("-" + std::string(text.substr(kMinus.size())));
  const std::size_t zeichen = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::string_view zahl = text.substr(zeichen);
  const std::size_t komma = zahl.find(',');
  const std::string_view ganz = zahl.substr(0, komma);
  const std::string_view bruch =
      komma == std::string_view::npos ? std::string_view() : zahl.substr(komma + 1);
  const bool gruppiert = Tausendergruppen(ganz);
  if (!NurZiffern(bruch) || (!gruppiert && !NurZiffern(ganz)) ||
      (komma == std::string_view::npos && !gruppiert))
    return std::string(text);
  std::string aus(text.substr(0, zeichen));
  for (char c : ganz)
    if (c != '.') aus += c;
  if (komma != std::string_view::npos) aus += '.' + std::string(bruch);
  return aus;
}

}  // namespace kalvora
