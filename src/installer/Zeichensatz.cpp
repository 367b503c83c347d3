/*
 * Translates code page 437 text byte by byte, with a fixed switch for the non-ASCII ones.
 */
#include "installer/Zeichensatz.h"

namespace kalvora::installer {
namespace {

// The views point to string literals, so they outlive the call.
std::string_view Glyphe(unsigned char byte) {
  switch (byte) {
    case 0x81:
      return "\u00FC";  // ü
    case 0x84:
      return "\u00E4";  // ä
    case 0xBA:
      return "\u2551";  // ║
    case 0xBB:
      return "\u2557";  // ╗
    case 0xBC:
      return "\u255D";  // ╝
    case 0xC8:
      return "\u255A";  // ╚
    case 0xC9:
      return "\u2554";  // ╔
    case 0xCD:
      return "\u2550";  // ═
    default:
      return "?";
  }
}

}  // namespace

std::string Cp437NachUtf8(std::string_view cp437) {
  std::string aus;
  // No glyph takes more than three UTF-8 bytes, so appending never reallocates.
  aus.reserve(cp437.size() * 3);
  for (char c : cp437) {
    // Where char is signed, 0x81 would be -127 and pass as ASCII below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      aus += c;
    } else {
      aus += Glyphe(byte);
    }
  }
  return aus;
}

}  // namespace kalvora::installer
