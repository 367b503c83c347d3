// Values between the module and JavaScript (embind), shared by the binding
// files: texts go out as UTF-8, the bytes of files as Uint8Array, the form's
// values come in as an array of numbers.
#pragma once

#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/Cp437.h"
#include "web/WebRechner.h"

namespace kalvora {

inline emscripten::val Text(std::string_view cp437) {
  return emscripten::val(Cp437NachUtf8(cp437));
}

inline emscripten::val Bytes(const std::string& bytes) {
  // A copy: the view into the module's memory would not outlive the call.
  const emscripten::val ansicht = emscripten::val(emscripten::typed_memory_view(
      bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  return emscripten::val::global("Uint8Array").new_(ansicht);
}

// The characters an amount's field of `stellen` places takes as the page
// writes it: room for the thousands points too.
inline int SeitenBreite(int stellen) {
  return stellen + 3;
}

// An object of named values, as JavaScript writes {name: wert, ...}.
inline emscripten::val Objekt(
    std::initializer_list<std::pair<const char*, emscripten::val>> felder) {
  emscripten::val o = emscripten::val::object();
  for (const auto& [name, wert] : felder) o.set(name, wert);
  return o;
}

inline LohnWerte WerteAus(const emscripten::val& werte) {
  LohnWerte w{};
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) w[i] = werte[i].as<double>();
  return w;
}

}  // namespace kalvora
