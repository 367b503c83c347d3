#include "rechner/LohnSpalten.h"

namespace kalvora {

Lohnfall LohnfallAusZeile(const double* werte, const bool* gegeben) {
  Lohnfall fall;
  for (size_t i = 0; i < kLohnSpalten; ++i)
    if (gegeben[i]) fall.*kLohnZiele[i] = werte[i];
  if (!gegeben[kSpalteSteuerpflLohn]) fall.SteuerpflLohn = fall.Bruttolohn;
  if (!gegeben[kSpalteSVpflLohn]) fall.SVpflLohn = fall.SteuerpflLohn;
  // The count field is passed only for the day and week tables.
  if ((fall.Steuertabelle == 2 || fall.Steuertabelle == 3) && fall.TageWochen == 0)
    fall.TageWochen = 1;
  return fall;
}

}  // namespace kalvora
