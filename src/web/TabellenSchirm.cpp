/*
 * Rewrites a printed table line by line and puts back just the line ends that were there, so the
 * line count stays the same and TabellenModul.cpp can pair printed and shown pages by index.
 * Within a line, text is copied until a word starts with a digit; an amount there is converted,
 * and blanks already copied are taken back to make room.
 */
#include "web/TabellenSchirm.h"

#include <cctype>

#include "common/Muster.h"

namespace kalvora {
namespace {

bool Ziffer(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string Zeile(std::string_view zeile) {
  // Box drawing characters (U+2500 to U+257F) begin with E2 94 or E2 95.
  if (zeile.find("\xE2\x94") != std::string_view::npos ||
      zeile.find("\xE2\x95") != std::string_view::npos)
    return std::string(zeile);
  std::string aus;
  std::size_t i = 0;
  while (i < zeile.size()) {
    if (!Ziffer(zeile[i]) || (i > 0 && !std::isspace(static_cast<unsigned char>(zeile[i - 1])))) {
      aus += zeile[i++];
      continue;
    }
    std::size_t ende = i;
    while (ende < zeile.size() && (Ziffer(zeile[ende]) || zeile[ende] == '.')) ++ende;
    const std::string_view wort = zeile.substr(i, ende - i);
    // "3001.65" is an amount; "3.", "1.1.1994" and "5%" are copied unchanged.
    const bool zahl = wort.back() != '.' && wort.find('.') == wort.rfind('.') &&
                      (ende == zeile.size() || zeile[ende] == ' ');
    const std::string neu = zahl ? DeutscheZahlWieGeschrieben(wort) : std::string(wort);
    // Blanks give way, one kept between two columns (none at the line's start).
    for (std::size_t mehr = neu.size() - wort.size(); mehr > 0; --mehr) {
      // "  3001.65" grows by one character, so one of its two blanks goes. With no blank to spare,
      // the rest of the line moves right.
      const std::size_t blanks = aus.size() - std::min(aus.find_last_not_of(' ') + 1, aus.size());
      const bool amAnfang = blanks == aus.size();
      if (blanks == 0 || (!amAnfang && blanks < 2)) break;
      aus.pop_back();
    }
    aus += neu;
    i = ende;
  }
  return aus;
}

}  // namespace

std::string TabelleFuerDenSchirm(std::string_view text) {
  std::string aus;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    aus += Zeile(text.substr(anfang, ende - anfang));
    if (ende < text.size()) aus += '\n';
    anfang = ende + 1;
  }
  return aus;
}

}  // namespace kalvora
