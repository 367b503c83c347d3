// The 18 items of Stamm.dat in file order, each naming its field of the record.
#pragma once

#include <array>
#include <cstddef>

#include "masterdata/Stammdaten.h"

namespace kalvora {

// What a numeric item may hold. The printer and monitor types take any
// number: what an unknown one means is decided where it is used.
enum class Wertebereich {
  Beliebig,
  Prozentsatz,  // 0 to 100
  Betrag,       // not below 0
};

// Whether a value lies in the range of its item; the file holds no other.
constexpr bool ImWertebereich(Wertebereich bereich, double wert) {
  switch (bereich) {
    case Wertebereich::Prozentsatz:
      return wert >= 0 && wert <= 100;
    case Wertebereich::Betrag:
      return wert >= 0;
    case Wertebereich::Beliebig:
      break;
  }
  return true;
}

struct StammFeld {
  enum class Art {
    Kassenname,  // the name of fund `kasse`
    Kassensatz,  // the rate of fund `kasse`
    Zahl,        // the numeric member `zahl`
  };
  const char* name;
  Art art;
  std::size_t kasse = 0;               // index in Stammdaten::Kassen
  double Stammdaten::*zahl = nullptr;  // for Art::Zahl
  Wertebereich bereich = Wertebereich::Beliebig;

  constexpr bool IstName() const { return art == Art::Kassenname; }
  // The item in a record, const or not: the name of a name item, the value
  // of a numeric one.
  template <class Satz>
  auto& Name(Satz& stamm) const {
    return stamm.Kassen[kasse].Name;
  }
  template <class Satz>
  auto& Wert(Satz& stamm) const {
    return art == Art::Kassensatz ? stamm.Kassen[kasse].Satz : stamm.*zahl;
  }
};

namespace stammfelder {
constexpr StammFeld Name(const char* name, std::size_t kasse) {
  return {name, StammFeld::Art::Kassenname, kasse};
}
constexpr StammFeld Satz(const char* name, std::size_t kasse) {
  return {name, StammFeld::Art::Kassensatz, kasse, nullptr, Wertebereich::Prozentsatz};
}
constexpr StammFeld Zahl(const char* name, double Stammdaten::*zahl,
                         Wertebereich bereich = Wertebereich::Beliebig) {
  return {name, StammFeld::Art::Zahl, 0, zahl, bereich};
}
}  // namespace stammfelder

inline constexpr int kStammItemsZeile1 = 11;  // the rest stands on line 2

// The funds first, name and rate of each, then the other items.
inline constexpr std::array<StammFeld, 2 * kKassenZahl + 8> kStammFelder{{
    stammfelder::Name("KassenName1", 0),
    stammfelder::Satz("KassenSatz1", 0),
    stammfelder::Name("KassenName2", 1),
    stammfelder::Satz("KassenSatz2", 1),
    stammfelder::Name("KassenName3", 2),
    stammfelder::Satz("KassenSatz3", 2),
    stammfelder::Name("KassenName4", 3),
    stammfelder::Satz("KassenSatz4", 3),
    stammfelder::Name("KassenName5", 4),
    stammfelder::Satz("KassenSatz5", 4),
    stammfelder::Zahl("PVSatz", &Stammdaten::PVSatz, Wertebereich::Prozentsatz),
    stammfelder::Zahl("KiStSatz", &Stammdaten::KiStSatz, Wertebereich::Prozentsatz),
    stammfelder::Zahl("KiStPauschSatz", &Stammdaten::KiStPauschSatz, Wertebereich::Prozentsatz),
    stammfelder::Zahl("AKSatz", &Stammdaten::AKSatz, Wertebereich::Prozentsatz),
    stammfelder::Zahl("AKAb", &Stammdaten::AKAb, Wertebereich::Betrag),
    stammfelder::Zahl("AKHoechst", &Stammdaten::AKHoechst, Wertebereich::Betrag),
    stammfelder::Zahl("Druckertyp", &Stammdaten::Druckertyp),
    stammfelder::Zahl("Monitortyp", &Stammdaten::Monitortyp),
}};

}  // namespace kalvora
