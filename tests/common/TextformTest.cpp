#include "common/Textform.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

TEST(Vergleichsform, OneNameInEverySpellingEncodingAndInvisibleCharacter) {
  const char* const namen[] = {
      "Kinderfreibeträge",          // UTF-8, as the page labels it
      "Kinderfreibetr\xE4ge",       // Windows-1252
      "KINDERFREIBETRAEGE",         // capitals, umlaut written out
      "Kinderfreibetra\xCC\x88ge",  // a and a combining diaeresis
      "\xE2\x80\x8B"
      "Kinder\xC2\xAD"
      "freibeträge",  // zero-width space, soft hyphen
      "\xEF\xBB\xBF"
      "Kinderfreibetraege\xEF\xBB\xBF",  // byte order marks around
      " Kinder-freibeträge ",            // blanks and a hyphen
      "\xEF\xBC\xAB"
      "inderfreibeträge",  // a full-width K
  };
  for (const char* n : namen) EXPECT_EQ(Vergleichsform(n), U"kinderfreibetraege") << n;
  EXPECT_EQ(Vergleichsform("Steuerpflichtiger Lohn"), U"steuerpflichtigerlohn");
  EXPECT_EQ(Vergleichsform("Abzug/Zuzahlung"), U"abzugzuzahlung");
  EXPECT_EQ(Vergleichsform("Straße"), U"strasse");
  // One character per character: "€" is one, not the three bytes of UTF-8.
  EXPECT_EQ(Vergleichsform("Steuerkl€sse").size(), 12u);
}

TEST(Textform, InvisibleCharactersLeaveAValueButControlsStay) {
  EXPECT_EQ(OhneFormatzeichen("3\xE2\x80\x8B"
                              "000\xEF\xBB\xBF"),
            "3000");
  EXPECT_EQ(OhneFormatzeichen(std::string("30\0"
                                          "00",
                                          5)),
            std::string("30\0"
                        "00",
                        5));
  EXPECT_EQ(OhneFormatzeichen("M\xFCller"), "M\xFCller") << "a Windows-1252 byte stays";
}

TEST(Textform, AWindows1252InputIsToldFromUtf8) {
  EXPECT_TRUE(IstWindows1252("M\xFCller;1"));
  EXPECT_FALSE(IstWindows1252("Müller;1"));
  EXPECT_FALSE(IstWindows1252("Mueller;1"));
  // Cut inside "ü" (C3 BC): no sign of Windows-1252 yet.
  EXPECT_FALSE(IstWindows1252Anfang("M\xC3"));
  EXPECT_TRUE(IstWindows1252Anfang("M\xFC"));
}

TEST(NachWindows1252, EveryCharacterAsTheCodePageHasItOrItsNearestForm) {
  // ü FC, ß DF, „ 84, “ 93, … 85, € 80, – 96; "−" and "→" are not in it.
  EXPECT_EQ(NachWindows1252("für Maß „x“ … € – − → ő 😀"),
            "f\xFCr Ma\xDF \x84x\x93 \x85 \x80 \x96 - -> o ?");
  // A byte of a Windows-1252 input quoted in a message is that character.
  EXPECT_EQ(NachWindows1252("Spalte Name: \"M\xFCller\" ist keine Zahl"),
            "Spalte Name: \"M\xFCller\" ist keine Zahl");
}

}  // namespace
}  // namespace kalvora
