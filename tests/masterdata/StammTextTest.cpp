#include "masterdata/StammText.h"

#include <gtest/gtest.h>

#include "common/Laufzeitfehler.h"
#include "masterdata/StammFelder.h"

namespace kalvora {
namespace {

Stammdaten Beispiel() {
  Stammdaten s;
  s.Kassen = {{{"AOK", 13.4},
               {"BKK\xFF"
                "Post",  // a typed blank is held as FFh
                12.123456},
               {"", 0.5},
               {"TK", 12.5},
               {"", 0}}};
  s.PVSatz = 1;
  s.KiStSatz = 9;
  s.KiStPauschSatz = 7;
  s.AKSatz = 0.15;
  s.AKAb = 560;
  s.AKHoechst = 100000;
  s.Druckertyp = 1;
  s.Monitortyp = 2;
  return s;
}

const char* const kBeispielText =
    "\"AOK\",13.4,\"BKK\xFFPost\",12.123456,\"\",.5,\"TK\",12.5,\"\",0,1\r\n"
    "9,7,.15,560,100000,1,2\r\n";

TEST(StammText, WritesTwoLinesExactToTheByte) {
  EXPECT_EQ(StammdatenText(Beispiel()), kBeispielText);
}

TEST(StammText, ReadBackGivesTheSameRecord) {
  EXPECT_EQ(StammdatenAusText(kBeispielText), Beispiel());
  Stammdaten krumm = Beispiel();
  krumm.Kassen[0].Satz = 0.1 + 0.2;
  krumm.AKHoechst = 1.0 / 3;
  krumm.Kassen[2].Name = "\xFF\xFF,\x81";  // a control byte is refused, see below
  EXPECT_EQ(StammdatenAusText(StammdatenText(krumm)), krumm);
}

TEST(StammText, ReadsFilesEditedByHand) {
  const char* const faelle[] = {
      // one item per line, LF only
      "\"AOK\"\n13.4\n\"BKK\xFFPost\"\n12.123456\n\"\"\n0.5\n\"TK\"\n12.5\n\"\"\n0\n1\n"
      "9\n7\n0.15\n560\n100000\n1\n2",
      // everything on one line, blanks in front of and behind items
      "  \"AOK\" , 13.4,\"BKK\xFFPost\",  12.123456 ,\"\",+.5,\"TK\",12.5,\"\",0,1,"
      "9,7,.15,560,1e5,1,2",
      // unquoted names, exponents, more lines, rubbish after the 18th item
      "AOK,1.34E1\r\n\"BKK\xFFPost\",12123456e-6,\"\",5e-1\r\n\r\nTK,125E-1,\"\",-0,1\r\n"
      "9,7,.15,560,100000,1,2,noch,mehr\r\n\x1A",
      // a number too small for a double reads as zero
      "\"AOK\",13.4,\"BKK\xFFPost\",12.123456,\"\",.5,\"TK\",12.5,\"\",1e-400,1\r\n"
      "9,7,.15,560,100000,1,2\r\n",
  };
  for (const char* text : faelle) EXPECT_EQ(StammdatenAusText(text), Beispiel()) << text;
}

TEST(StammText, UnusualTypesStayUnchanged) {
  const Stammdaten s =
      StammdatenAusText("\"\",0,\"\",0,\"\",0,\"\",0,\"\",0,0\r\n0,0,0,0,0,9,7\r\n");
  EXPECT_EQ(s.Druckertyp, 9);
  EXPECT_EQ(s.Monitortyp, 7);
}

TEST(StammText, ADamagedFileGivesError62) {
  const char* const faelle[] = {
      "",
      "\"AOK\",13.4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1\r\n",    // 17 items
      "\"AOK\",13,4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",  // 13,4
      "\"AOK\",1x,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",    // letters
      "\"AOK\",,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",      // empty
      "\"AOK\",13.4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,inf,1,2\r\n",
      "\"AOK\",13.4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,1e999,1,2\r\n",
      "\"AOK\",13.4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,1e,1,2\r\n",
      "\"AOK\",13.4,\"BKK,12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",   // open quote
      "\"AOK\",13.4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,\r\n",  // no 18th
      // control bytes in a name: an escape sequence, DEL, a tab in an unquoted name
      "\"A\x1B[2JOK\",13.4,\"BKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",
      "\"AOK\",13.4,\"B\x7FKK\",12,\"\",0,\"TK\",13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",
      "\"AOK\",13.4,\"BKK\",12,\"\",0,T\tK,13,\"\",0,1\r\n9,7,.15,560,8.55,1,2\r\n",
  };
  for (const char* text : faelle) {
    try {
      StammdatenAusText(text);
      ADD_FAILURE() << "gelesen: " << text;
    } catch (const Laufzeitfehler& f) {
      EXPECT_EQ(f.Code(), DateiendeUeberschritten) << text;
    }
  }
}

// The example file with the item of field `name` replaced by `item`.
std::string MitItem(const std::string& name, const std::string& item) {
  std::string text = kBeispielText;
  size_t anfang = 0;
  for (const StammFeld& feld : kStammFelder) {
    const size_t ende = text.find_first_of(",\r", anfang);
    if (feld.name == name) return text.replace(anfang, ende - anfang, item);
    anfang = ende + (text[ende] == '\r' ? 2 : 1);
  }
  return text;
}

// A value no field can mean is damage, not data: it would give negative
// contributions, infinite results or a levy of hundreds of digits.
TEST(StammText, ARateOutside0To100AndANegativeAmountAreDamaged) {
  struct Fall {
    const char* feld;
    double Stammdaten::*zahl;  // nullptr for the rate of fund `kasse`
    const char* item;
    double wert;
    bool zulaessig;
    std::size_t kasse = 0;
  };
  const Fall faelle[] = {
      {"KassenSatz1", nullptr, "-.01", -0.01, false, 0},
      {"KassenSatz3", nullptr, "100", 100, true, 2},
      {"KassenSatz5", nullptr, "100.5", 100.5, false, 4},
      {"PVSatz", &Stammdaten::PVSatz, "1e308", 1e308, false},
      {"KiStSatz", &Stammdaten::KiStSatz, "0", 0, true},
      {"KiStPauschSatz", &Stammdaten::KiStPauschSatz, "-7", -7, false},
      {"AKSatz", &Stammdaten::AKSatz, "1e300", 1e300, false},
      {"AKAb", &Stammdaten::AKAb, "-1", -1, false},
      {"AKHoechst", &Stammdaten::AKHoechst, "99999.5", 99999.5, true},
      {"AKHoechst", &Stammdaten::AKHoechst, "-.5", -0.5, false},
      {"Druckertyp", &Stammdaten::Druckertyp, "-3", -3, true},
      {"Monitortyp", &Stammdaten::Monitortyp, "1e300", 1e300, true},
  };
  for (const Fall& f : faelle) {
    const std::string text = MitItem(f.feld, f.item);
    Stammdaten s = Beispiel();
    (f.zahl != nullptr ? s.*f.zahl : s.Kassen[f.kasse].Satz) = f.wert;
    SCOPED_TRACE(text);
    if (f.zulaessig) {
      EXPECT_EQ(StammdatenAusText(text), s);
      continue;
    }
    try {
      StammdatenAusText(text);
      ADD_FAILURE() << "gelesen";
    } catch (const Laufzeitfehler& fehler) {
      EXPECT_EQ(fehler.Code(), DateiendeUeberschritten);
      EXPECT_NE(std::string(fehler.what()).find(f.feld), std::string::npos) << fehler.what();
    }
    // What could not be read back is not written either.
    try {
      StammdatenText(s);
      ADD_FAILURE() << "geschrieben";
    } catch (const Laufzeitfehler& fehler) {
      EXPECT_EQ(fehler.Code(), UngueltigesArgument);
      EXPECT_NE(std::string(fehler.what()).find(f.feld), std::string::npos) << fehler.what();
    }
  }
}

TEST(StammText, ANameWithQuotesOrControlBytesIsRefused) {
  for (const char* name : {"T\"K", "T\x1BK", "T\x01", "\x7F"}) {
    Stammdaten s = Beispiel();
    s.Kassen[3].Name = name;
    try {
      StammdatenText(s);
      ADD_FAILURE() << name;
    } catch (const Laufzeitfehler& f) {
      EXPECT_EQ(f.Code(), UngueltigesArgument);
      EXPECT_NE(std::string(f.what()).find("KassenName4"), std::string::npos);
    }
  }
}

// A fund's name holds nine characters on every face, as its field on the
// screen: a longer one from a hand-edited file is refused with the field's
// message, as any other bad value, and none is written. Nine (quoted or not,
// FFh counting as one) are read.
TEST(StammText, ANameHoldsAtMostNineCharacters) {
  struct Fall {
    const char* feld;
    const char* item;
    const char* name;  // nullptr: refused
    std::size_t kasse;
  };
  const Fall faelle[] = {
      {"KassenName1", "\"Ersatzkas\"", "Ersatzkas", 0},
      {"KassenName3", "BKK\xFFNord1", "BKK\xFFNord1", 2},
      {"KassenName2", "\"Ersatzkas1\"", nullptr, 1},
      {"KassenName5", "Innungskasse", nullptr, 4},
  };
  for (const Fall& f : faelle) {
    const std::string text = MitItem(f.feld, f.item);
    SCOPED_TRACE(text);
    if (f.name != nullptr) {
      EXPECT_EQ(StammdatenAusText(text).Kassen[f.kasse].Name, f.name);
      continue;
    }
    try {
      StammdatenAusText(text);
      ADD_FAILURE() << "gelesen";
    } catch (const Laufzeitfehler& fehler) {
      EXPECT_EQ(fehler.Code(), DateiendeUeberschritten);
      EXPECT_EQ(std::string(fehler.what()), std::string(f.feld) + " ist länger als 9 Zeichen");
    }
    Stammdaten s = Beispiel();
    s.Kassen[f.kasse].Name = std::string(f.item).substr(f.item[0] == '"' ? 1 : 0, 10);
    try {
      StammdatenText(s);
      ADD_FAILURE() << "geschrieben";
    } catch (const Laufzeitfehler& fehler) {
      EXPECT_EQ(fehler.Code(), UngueltigesArgument);
      EXPECT_EQ(std::string(fehler.what()), std::string(f.feld) + " ist länger als 9 Zeichen");
    }
  }
}

}  // namespace
}  // namespace kalvora
