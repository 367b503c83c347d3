# Manual pages: man/<program>.1 is the page of a program, in German and in
# plain roff. The build compresses it (gzip -9n: no name, no time stamp, so
# the same page gives the same bytes) and the install puts it into
# share/man/man1/ and share/man/de/man1/, so that `man <program>` finds it in
# a German locale and in any other.
set(KALVORA_HANDBUCH_QUELLE ${CMAKE_CURRENT_LIST_DIR}/../man)
add_custom_target(handbuch ALL)

function(kalvora_handbuchseite program)
  set(quelle ${KALVORA_HANDBUCH_QUELLE}/${program}.1)
  if(NOT EXISTS ${quelle})
    message(FATAL_ERROR "${program} has no manual page: ${quelle} is missing")
  endif()
  # The page names the version of the programs (CMakeLists.txt's project()).
  file(STRINGS ${quelle} kalvora_th REGEX "^\\.TH " LIMIT_COUNT 1)
  if(NOT kalvora_th MATCHES "\"KALVORA ${PROJECT_VERSION}\"")
    message(FATAL_ERROR "${quelle}: '${kalvora_th}' does not name \"KALVORA ${PROJECT_VERSION}\"")
  endif()
  set(seite ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(
    OUTPUT ${seite}
    COMMAND sh -c "mkdir -p \"$(dirname \"$2\")\" && gzip -9n <\"$1\" >\"$2\"" sh ${quelle} ${seite}
    DEPENDS ${quelle}
    COMMENT "Manual page ${program}.1.gz"
    VERBATIM)
  add_custom_target(handbuch_${program} DEPENDS ${seite})
  add_dependencies(handbuch handbuch_${program})
  install(FILES ${seite} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${seite} DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
endfunction()
