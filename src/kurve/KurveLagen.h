// The geometry of each surface the chart is drawn on (Bildlage, KurveBild.h).
#pragma once

#include "kurve/KurveBild.h"

namespace kalvora {

// The SVG and PDF files: one A4 page in landscape, in points.
inline constexpr Bildlage kA4Lage{.hoehe = kBildHoehe};

// The page's, in its own units (CSS pixels at the width of the box, which
// scales them): the wide one keeps the legend beside the panels; the narrow
// one (a phone) is half as wide, in larger type, with the legend below. The
// type is the page's style sheet's (kalvora.css), which the page measures
// the texts in.
inline constexpr Bildlage kSeiteBreit{
    .breite = 1010,
    .links = 78,
    .rechts = 700,
    .titelY = 24,
    .titelZeile = 20,
    .obenAbstand = 26,
    .obenHoehe = 270,
    .erklaerungAbstand = 48,
    .erklaerungZeile = 16,
    .untenAbstand = 8,
    .untenHoehe = 112,
    .achsentitelX = 22,
    .bruttoAchseAbstand = 36,
    .teilungUnten = 14,
    .teilungLinks = 5,
    .teilungHoch = 4,
    .legendeX = 724,
    .legendeAbstand = 4,
    .kopfZeile = 18,
    .eintragZeile = 17,
    .luecke = 12,
    .feldBreite = 18,
    .feldHoehe = 12,
    .strich = 2,
    .textEinzug = 25,
    .textHoch = 4,
    .markeEinzug = 4,
    .markeTiefe = 14,
    .unterschriftX = 22,
    .unterschriftAbstand = 34,
    .unterschriftZeile = 14,
    .randUnten = 8,
    .nettoLinie = 1.6,
    .grenzLinie = 1.6,
    .titel = {15, true},
    .achsentitel = {12, false},
    .teilung = {12, false},
    .legende = {12, false},
    .kopf = {12, true},
    .klein = {11, false},
};

constexpr Bildlage SeiteSchmal() {
  Bildlage l = kSeiteBreit;
  l.breite = 480;
  l.links = 86;
  l.rechts = 450;
  l.obenHoehe = 230;
  l.legendeUnten = true;
  l.legendeAbstand = 30;
  l.titel = {18, true};
  l.achsentitel = l.teilung = l.legende = {16, false};
  l.kopf = {16, true};
  l.klein = {14, false};
  return l;
}
inline constexpr Bildlage kSeiteSchmal = SeiteSchmal();

}  // namespace kalvora
