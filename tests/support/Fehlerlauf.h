// The error handler run on the scripted terminal for a table of cases: each
// case a code, the policy of the stretch where it happened, the keys typed
// (all of them consumed), where the program goes on and what row 21 shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Cp437.h"
#include "shell/Farben.h"
#include "shell/FehlerBehandlung.h"
#include "support/Prueflauf.h"

namespace kalvora {

// Where the program goes on: "Wiederholen", "Ueberspringen", or the name of
// the place it continues at (Fortsetzungsort::Name, "Programmende" for the
// end, with its code 1 and the message kept).
inline std::string FehlerAusgang(Sitzung& s, int code, const Fehlerpolitik& politik) {
  try {
    return FehlerBehandlung(s, code, politik) == Fortsetzung::Wiederholen ? "Wiederholen"
                                                                          : "Ueberspringen";
  } catch (const Programmende& e) {
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.nachricht);
    return e.Name();
  } catch (const Fortsetzungsort& o) {
    return o.Name();
  } catch (const SkriptEnde&) {
    return "Skriptende";
  }
}

inline std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

struct Fehlerfall {
  int code;
  Fehlerpolitik politik;
  std::vector<Taste> tasten;
  std::string ausgang;
  std::string zeile21;  // text from column 3; empty: row 21 untouched
};

// Each case on a fresh screen in the program's colours: the outcome, every
// key consumed, and row 21 as the case says, in the message colours and the
// normal colours set again after it.
inline void FehlerfaellePruefen(const std::vector<Fehlerfall>& faelle) {
  for (const Fehlerfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.code << " in " << f.politik.ort);
    Prueflauf p;
    FarbenWaehlen(p.s);
    FarbeSetzen(p.s, Farbe::Text);
    p.konsole.Schreiben(21, 1, std::string(80, '#'));
    for (Taste t : f.tasten) p.terminal.Dazu(t);
    EXPECT_EQ(FehlerAusgang(p.s, f.code, f.politik), f.ausgang);
    EXPECT_EQ(p.terminal.Uebrig(), 0u);
    const int n = static_cast<int>(Utf8NachCp437(f.zeile21).size());
    if (f.zeile21.empty()) {
      EXPECT_EQ(p.Text(21, 1, 80), std::string(80, '#'));
    } else {
      EXPECT_EQ(p.Text(21, 3, n), f.zeile21);
      EXPECT_EQ(p.Attr(21, 3), 0x1A);
      EXPECT_EQ(p.konsole.AktuellesAttribut(), 0x1F) << "normal colours after the message";
    }
  }
}

// The messages of the device faults, as row 21 shows them from column 3.
namespace fehlertext {
inline const std::string kPapier = " Kein Papier im Drucker !  " + Blanks(50);
inline const std::string kGeraet = " Bitte Gerät/Drucker überprüfen    " + Blanks(42);
inline const std::string kPeripherie = " Überprüfen Sie bitte die Peripherie " + Blanks(39);
}  // namespace fehlertext

}  // namespace kalvora
