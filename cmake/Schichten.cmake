# The folders of src/ are layers (common, masterdata, engine, printer, shell,
# the screens netwage/taxtables/masterdialog, app; rechner on engine,
# masterdata and common; druck and installer apart; web on top), and the build
# holds them to it: src/ itself is on no include path. A library made a layer
# with kalvora_schicht(<target>) exposes its folder, and only that, to itself
# and to whatever links it: the build tree gets schichten/<folder>/<folder>
# linked to src/<folder>, and schichten/<folder> becomes the target's public
# include folder. So a file includes "engine/Tarif.h" (written from src/ as
# ever) only when its library links kalvora_engine, directly or through a
# library above it; an include from a lower folder into a higher one, or from
# one screen folder into another, fails with "engine/Tarif.h: No such file or
# directory".
#
# A new folder src/<folder>: its CMakeLists.txt makes the library, calls
# kalvora_schicht(kalvora_<folder>) and links PUBLIC the libraries below it
# that its headers and sources include; its name goes into KALVORA_ORDNER in
# the top-level CMakeLists.txt, in layer order.
function(kalvora_schicht target)
  get_filename_component(ordner ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(sicht ${CMAKE_BINARY_DIR}/schichten/${ordner})
  file(MAKE_DIRECTORY ${sicht})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${sicht}/${ordner} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${sicht})
endfunction()

# Stops the configuration when a target of the tree has src/ itself (or a
# folder above it) on its include path, which would let any file include any
# folder again.
function(kalvora_schichten_pruefen verzeichnis)
  cmake_path(SET src NORMALIZE "${PROJECT_SOURCE_DIR}/src")
  get_property(ziele DIRECTORY ${verzeichnis} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(ziel ${ziele})
    set(pfade "")
    foreach(eigenschaft INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(wert ${ziel} ${eigenschaft})
      if(wert)
        list(APPEND pfade ${wert})
      endif()
    endforeach()
    foreach(pfad ${pfade})
      string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" pfad "${pfad}")
      if(pfad MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(SET pfad NORMALIZE "${pfad}")
      string(REGEX REPLACE "(.)/+$" "\\1" pfad "${pfad}")
      cmake_path(IS_PREFIX pfad "${src}" oberhalb)
      if(oberhalb)
        message(FATAL_ERROR "${ziel} has ${pfad} on its include path, so every folder of src/ "
                            "could include every other: call kalvora_schicht(${ziel}) and "
                            "link the libraries it includes from (cmake/Schichten.cmake)")
      endif()
    endforeach()
  endforeach()
  get_property(unter DIRECTORY ${verzeichnis} PROPERTY SUBDIRECTORIES)
  foreach(u ${unter})
    kalvora_schichten_pruefen(${u})
  endforeach()
endfunction()

# Every build first reads the includes of src/ (cmake/EinbindenPruefen.cmake)
# and stops at one that climbs out of its folder with "..", which the include
# paths above cannot stop: the compiler finds a quoted name beside the
# including file first.
function(kalvora_einbindungen_pruefen src)
  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${src}/*.h ${src}/*.hpp ${src}/*.cpp ${src}/*.cc
       ${src}/*.inc)
  set(stempel ${CMAKE_BINARY_DIR}/schichten/einbindungen.geprueft)
  add_custom_command(OUTPUT ${stempel}
    COMMAND ${CMAKE_COMMAND} -DSRC=${src} -P ${PROJECT_SOURCE_DIR}/cmake/EinbindenPruefen.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stempel}
    DEPENDS ${quellen} ${PROJECT_SOURCE_DIR}/cmake/EinbindenPruefen.cmake
    COMMENT "Includes of src/ stay within the layers"
    VERBATIM)
  add_custom_target(kalvora_einbindungen ALL DEPENDS ${stempel})
endfunction()
