# kalvora_gelieferte_stammdaten(<folder>): writes <folder>/web/GelieferteStammdaten.h,
# the bytes of dist/Stamm.dat compiled in (the page starts with them; the
# native tests of the page's C++ read the same header).
function(kalvora_gelieferte_stammdaten ordner)
  set(stamm ${CMAKE_SOURCE_DIR}/dist/Stamm.dat)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stamm})
  file(READ ${stamm} stamm_hex HEX)
  string(REGEX REPLACE "(..)" "'\\\\x\\1'," stamm_bytes "${stamm_hex}")
  # Written only when the bytes changed, so that configuring again
  # recompiles nothing.
  file(WRITE ${ordner}/web/GelieferteStammdaten.h.neu
       "// Made by the build from dist/Stamm.dat.\n#pragma once\n#include <string_view>\n"
       "namespace kalvora {\ninline constexpr char kGelieferteStammBytes[] = {${stamm_bytes}};\n"
       "inline constexpr std::string_view kGelieferteStammdaten(kGelieferteStammBytes, "
       "sizeof kGelieferteStammBytes);\n}  // namespace kalvora\n")
  file(COPY_FILE ${ordner}/web/GelieferteStammdaten.h.neu ${ordner}/web/GelieferteStammdaten.h
       ONLY_IF_DIFFERENT)
endfunction()
