# Install rules for `make install` (prefix settable, DESTDIR honoured) and the
# Debian package: the programs into bin/, their manual pages into
# share/man/man1/ and share/man/de/man1/, the shipped data files into
# share/kalvora/ (the web page, when built, into share/kalvora/web/), the copyright file and the changelog into share/doc/kalvora/.
# The program reads Stamm.dat from the folder it runs in;
# kalvora-install copies the data files from share/kalvora/ into ~/kalvora.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Handbuch.cmake)

foreach(program kalvora kalvora-install kalvora-rechner kalvora-druck)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    kalvora_handbuchseite(${program})
  endif()
endforeach()

foreach(datei Stamm.dat BEDIENUNG.DOC)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/dist/${datei})
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/dist/${datei}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/kalvora)
  endif()
endforeach()

# The web page of `make web` into share/kalvora/web/, when its folder is named
# (make deb does).
set(KALVORA_WEB_SEITE "" CACHE PATH "Folder of the built web page to install (make web)")
if(KALVORA_WEB_SEITE)
  install(DIRECTORY ${KALVORA_WEB_SEITE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kalvora/web
          FILES_MATCHING PATTERN "*.html" PATTERN "*.js" PATTERN "*.css")
endif()

# The copyright file and the Debian changelog (gzip -9n, like the manual
# pages) into share/doc/kalvora/.
set(kalvora_changelog ${CMAKE_BINARY_DIR}/paket/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${kalvora_changelog}
  COMMAND sh -c "mkdir -p \"$(dirname \"$2\")\" && gzip -9n <\"$1\" >\"$2\"" sh
          ${CMAKE_CURRENT_LIST_DIR}/paket/changelog ${kalvora_changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/paket/changelog
  COMMENT "Debian changelog"
  VERBATIM)
add_custom_target(paket_changelog ALL DEPENDS ${kalvora_changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/paket/copyright ${kalvora_changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/Paket.cmake)
