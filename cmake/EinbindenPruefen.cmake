# cmake -DSRC=<folder> -P EinbindenPruefen.cmake: fails naming every file
# below <folder> that breaks a layer where the include paths cannot see it.
#
# An include whose path has a ".." in it climbs out of the including file's
# folder past the layers: the compiler looks for a quoted name beside the
# including file first, in src/ itself, and follows ".." after a folder's
# link in the build tree to src/ too, so "../shell/Schirm.h" (or
# "engine/../shell/Schirm.h") would compile from src/engine.
#
# The engine holds no text of a face: no code page 437 literal ("..."_cp), no
# conversion to or from code page 437, no box-drawing character of a screen
# or a print-out. It keeps names, members and rules; labels, patterns, help
# lines and print layouts are the faces' (the terminal's in its folders, what
# several faces show in ansicht/).
file(GLOB_RECURSE quellen ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.cpp ${SRC}/*.cc ${SRC}/*.inc)
set(verstoesse "")
set(texte "")
foreach(quelle ${quellen})
  file(RELATIVE_PATH pfad ${SRC} ${quelle})
  # One list element a line: the semicolons of the code become commas.
  file(READ ${quelle} inhalt)
  string(REPLACE ";" "," inhalt "${inhalt}")
  string(REPLACE "\n" ";" zeilen "${inhalt}")
  foreach(zeile ${zeilen})
    string(STRIP "${zeile}" zeile)
    if(zeile MATCHES "^#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      if("/${CMAKE_MATCH_1}/" MATCHES "/\\.\\./")
        list(APPEND verstoesse "${pfad}: ${zeile}")
      endif()
    endif()
    if(pfad MATCHES "^engine/" AND zeile MATCHES "\"_cp|Cp437|┌|┐|└|┘|│|─|║|═")
      list(APPEND texte "${pfad}: ${zeile}")
    endif()
  endforeach()
endforeach()

function(melden liste grund)
  if(liste)
    list(JOIN liste "\n" text)
    message(NOTICE "${text}")
    message(SEND_ERROR "${grund}")
  endif()
endfunction()
melden("${verstoesse}" "an include climbs out of its folder (above); write it from src/, as \"engine/Tarif.h\", so that the layers decide whether it is seen")
melden("${texte}" "the engine holds texts of a face (above): they belong to the face's folder")
