// Screen texts as code page 437 at compile time: "Hauptmenü"_cp is the text's
// code page 437 bytes, and a character the code page lacks (or malformed
// UTF-8) is a build error naming ZeichenNichtInCodepage437 (or
// KeinGueltigesUtf8) instead of an exception when the screen first opens.
//
//   k.Schreiben(21, 3, "Bitte wählen Sie"_cp);          // as std::string_view
//   const std::string hilfe = " ESC  ==>  Hauptmenü"_cp;   // as std::string
//   constexpr std::string_view kTitel = "Lohnsteuer"_cp;   // in tables
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Cp437.h"

namespace kalvora {

// Reached only while a literal is converted: the call to a function that is not
// constexpr stops the compiler, which names it in its message.
void ZeichenNichtInCodepage437();
void KeinGueltigesUtf8();

// The code page 437 bytes of one literal, at most as many as its UTF-8 bytes.
template <std::size_t N>
struct Cp437Bytes {
  char bytes[N + 1]{};
  std::size_t laenge = 0;
};

// Converted when the compiler first needs the bytes of a literal; a variable,
// so the bytes live as long as the program.
template <char... Utf8>
inline constexpr Cp437Bytes<sizeof...(Utf8)> kCp437Bytes = [] {
  constexpr char utf8[] = {Utf8..., '\0'};
  Cp437Bytes<sizeof...(Utf8)> ergebnis;
  switch (Cp437Umwandeln(std::string_view(utf8, sizeof...(Utf8)),
                         [&ergebnis](char byte) { ergebnis.bytes[ergebnis.laenge++] = byte; })) {
    case Cp437Umwandlung::Gut:
      break;
    case Cp437Umwandlung::KaputtesUtf8:
      KeinGueltigesUtf8();
      break;
    case Cp437Umwandlung::FehlendesZeichen:
      ZeichenNichtInCodepage437();
      break;
  }
  return ergebnis;
}();

// A converted literal: refers to bytes that live as long as the program and
// reads as std::string_view or std::string; joined with + it gives a string.
class Cp437Text {
 public:
  constexpr explicit Cp437Text(std::string_view bytes) noexcept : bytes_(bytes) {}

  constexpr operator std::string_view() const noexcept { return bytes_; }
  operator std::string() const { return std::string(bytes_); }
  constexpr std::size_t size() const noexcept { return bytes_.size(); }

  friend std::string operator+(Cp437Text a, Cp437Text b) {
    return std::string(a.bytes_) += b.bytes_;
  }
  friend std::string operator+(std::string_view a, Cp437Text b) {
    return std::string(a) += b.bytes_;
  }
  friend std::string operator+(Cp437Text a, std::string_view b) {
    return std::string(a.bytes_) += b;
  }
  friend constexpr bool operator==(Cp437Text a, std::string_view b) noexcept {
    return a.bytes_ == b;
  }

 private:
  std::string_view bytes_;
};

// The literal operator takes the text as a pack of characters (a form GCC and
// clang both accept as an extension), not as the standard's one template
// argument of class type: clang 14 crashes printing an expression that holds
// such a literal, which it does in its notes when a static variable's
// initializer is tried as a constant and is not one (a lambda holding a
// literal, a std::string built from one).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Zeichen, Zeichen... Utf8>
consteval Cp437Text operator""_cp() {
  static_assert(std::is_same_v<Zeichen, char>, "_cp takes plain \"...\" literals");
  return Cp437Text(std::string_view(kCp437Bytes<Utf8...>.bytes, kCp437Bytes<Utf8...>.laenge));
}
#pragma GCC diagnostic pop

}  // namespace kalvora
