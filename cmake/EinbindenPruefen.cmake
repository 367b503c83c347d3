# cmake -DSRC=<folder> -P EinbindenPruefen.cmake: fails naming every file
# below <folder> with an include whose path has a ".." in it. Such an include
# climbs out of the including file's folder past the layers: the compiler
# looks for a quoted name beside the including file first, in src/ itself,
# and follows ".." after a folder's link in the build tree to src/ too, so
# "../shell/Schirm.h" (or "engine/../shell/Schirm.h") would compile from
# src/engine.
file(GLOB_RECURSE quellen ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.cpp ${SRC}/*.cc ${SRC}/*.inc)
set(verstoesse "")
foreach(quelle ${quellen})
  file(STRINGS ${quelle} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
  foreach(zeile ${zeilen})
    string(REGEX MATCH "[<\"]([^>\"]*)[>\"]" _ "${zeile}")
    if("/${CMAKE_MATCH_1}/" MATCHES "/\\.\\./")
      file(RELATIVE_PATH pfad ${SRC} ${quelle})
      string(STRIP "${zeile}" zeile)
      list(APPEND verstoesse "${pfad}: ${zeile}")
    endif()
  endforeach()
endforeach()
if(verstoesse)
  list(JOIN verstoesse "\n" text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "an include climbs out of its folder (above); write it from src/, as "
                      "\"engine/Tarif.h\", so that the layers decide whether it is seen")
endif()
