// What the PDF surfaces of the chart and of the record share: cairo writes
// the file into a string, which is theirs once the surface is finished
// without fault. Only the libraries that link cairo include this header.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>

namespace kalvora {

// cairo's write function for a surface writing into the std::string `ziel`.
inline cairo_status_t CairoAnhaengen(void* ziel, const unsigned char* daten, unsigned int laenge) {
  static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
  return CAIRO_STATUS_SUCCESS;
}

// Finishes `flaeche`, drawn on by `cr`: the bytes it wrote into `geschrieben`
// go to `bytes`, or false with cairo's status in `fehler` ("cairo: ...").
inline bool CairoAbschliessen(cairo_surface_t* flaeche, cairo_t* cr, std::string& geschrieben,
                              std::string& bytes, std::string& fehler) {
  cairo_surface_finish(flaeche);
  cairo_status_t status = cairo_status(cr);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(flaeche);
  if (status != CAIRO_STATUS_SUCCESS) {
    fehler = std::string("cairo: ") + cairo_status_to_string(status);
    return false;
  }
  bytes = std::move(geschrieben);
  return true;
}

}  // namespace kalvora
