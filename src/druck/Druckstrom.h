// Reads the program's printer stream byte by byte and cuts it into pages of
// styled lines. The stream is what the printer layer writes: code page 437
// text, line ends, form feeds and the control strings of the three printer
// types.
//
// Understood:
//   CR, LF, CR LF      a line end (CR LF counts once)
//   FF                 the page ends; the next line starts a new page
//   ESC @              reset: normal pitch, underline off; after anything
//                      printed on the page it also starts a new page
//   ESC SI             condensed, 17.1 characters per inch
//   ESC ( s 16.66 H    16.66 characters per inch
//   ESC - 1, ESC - 0   underline on, off (also the bytes 01h and 00h)
//   ESC & d D, ESC & d @   underline on, off
// Normal pitch is 10 characters per inch. Every other escape sequence and
// control byte (00h-1Fh, 7Fh) is skipped and counted:
//   - ESC followed by one of ! " # $ % & ' ( ) * + , . / is a sequence of
//     the laser printer language: an optional group letter a-z, then values
//     (digits, sign, point) each closed by a letter; a capital letter or @
//     ends it, a small one goes on with the next value. Known parameters
//     inside a longer sequence still act; the sequence counts once as skipped
//     when it holds an unknown one.
//   - ESC followed by any other byte is a sequence of two bytes.
//   - A sequence ends before the first byte that cannot belong to it; that
//     byte is read anew as text or control. CR, LF, FF and ESC never belong
//     to a sequence, so a broken sequence never swallows a line end.
//   - A stream that ends inside a sequence counts it as skipped.
// A line keeps its first kZeichenProZeile characters; the rest up to the
// line end is dropped, and the line counts as cut. So memory stays bounded
// whatever the input.
// A page that ends with nothing printed on it (only blanks and line ends) is
// dropped, as a laser printer does not eject an empty sheet; this is how an
// empty input yields no page at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "druck/Druckseite.h"

namespace kalvora {

// The most characters a line keeps: far beyond the widest line the program
// prints (136 condensed characters), and more than a sheet can show legibly
// when the page is narrowed to fit them.
inline constexpr std::size_t kZeichenProZeile = 500;

// Takes each finished page.
class Seitenabnehmer {
 public:
  virtual ~Seitenabnehmer() = default;
  virtual void Seite(const Druckseite& seite) = 0;
};

class Druckstrom {
 public:
  // Pages hold `zeilenProSeite` lines (at least 1); the next line end then
  // starts a new page.
  Druckstrom(int zeilenProSeite, Seitenabnehmer& abnehmer);

  // The next bytes of the stream; a sequence may be split between two calls.
  void Lesen(std::string_view bytes);
  // The end of the stream: hands out the last page if anything is printed
  // on it.
  void Beenden();

  // Skipped escape sequences and control bytes so far.
  std::size_t Uebersprungen() const noexcept { return uebersprungen_; }
  // Lines cut at kZeichenProZeile characters so far.
  std::size_t Gekuerzt() const noexcept { return gekuerzt_; }
  // Pages handed out so far.
  std::size_t Seiten() const noexcept { return seiten_; }

 private:
  enum class Zustand { Text, Esc, EscStrich, PclGruppe, PclWert };

  void Byte(unsigned char b);
  void EscapeByte(unsigned char b);
  void PclByte(unsigned char b);
  // Ends the current escape sequence as skipped.
  void Ueberspringen();
  // Applies a parameter of a laser printer sequence; false when unknown.
  bool PclParameter(unsigned char abschluss);

  void Zeichen(unsigned char b);
  void Zeilenende();
  void Seitenende();

  int zeilenProSeite_;
  Seitenabnehmer& abnehmer_;

  Zustand zustand_ = Zustand::Text;
  bool nachCr_ = false;
  // The laser printer sequence being read.
  unsigned char pclZeichen_ = 0;
  unsigned char pclGruppe_ = 0;
  std::string pclWert_;
  bool pclUnbekannt_ = false;

  double teilung_ = NormalTeilung;
  bool unterstrichen_ = false;

  Druckseite seite_;
  bool bedruckt_ = false;    // anything but blanks on the current page
  std::size_t zeichen_ = 0;  // characters on the current line

  std::size_t uebersprungen_ = 0;
  std::size_t gekuerzt_ = 0;
  std::size_t seiten_ = 0;
};

// The pages of a whole stream at once, for tests and small inputs.
struct Druckergebnis {
  std::vector<Druckseite> seiten;
  std::size_t uebersprungen = 0;
  std::size_t gekuerzt = 0;
};
Druckergebnis DruckstromLesen(std::string_view bytes, int zeilenProSeite);

}  // namespace kalvora
