# kalvora_pdf_flaeche(<target> <with cairo> <without> <unaffected> MODULE m...)
# makes the PDF surface of a folder (kurve, nachweis): the library <target>
# from pdf/<with cairo> where the cairo modules named are found through
# pkg-config, else from pdf/<without>, which writes no PDF, with a warning
# naming the folder's command and what is <unaffected>. The web build has no
# cairo. The library is a layer of its folder (cmake/Schichten.cmake).
function(kalvora_pdf_flaeche ziel mit ohne unberuehrt)
  cmake_parse_arguments(PF "" "" "MODULE" ${ARGN})
  get_filename_component(befehl ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  find_package(PkgConfig)
  if(PkgConfig_FOUND AND NOT EMSCRIPTEN)
    pkg_check_modules(${ziel}_cairo IMPORTED_TARGET ${PF_MODULE})
  endif()
  if(${ziel}_cairo_FOUND AND NOT EMSCRIPTEN)
    add_library(${ziel} pdf/${mit})
    target_link_libraries(${ziel} PRIVATE PkgConfig::${ziel}_cairo kalvora_common)
  else()
    message(WARNING "kalvora-rechner ${befehl} writes no PDF: cairo not found through pkg-config "
                    "(Debian: pkg-config libcairo2-dev); ${unberuehrt}")
    add_library(${ziel} pdf/${ohne})
  endif()
  kalvora_schicht(${ziel})
endfunction()
