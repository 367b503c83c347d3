# The Debian package of `make deb`, built by CPack from the install rules:
# /usr/bin, /usr/share/man, /usr/share/kalvora, and /usr/share/doc/kalvora
# with the copyright file and the Debian changelog (cmake/paket/). The shared
# libraries the programs link (ncurses, cairo, ...) become dependencies
# through dpkg-shlibdeps (Debian package dpkg-dev); what a program opens at run
# time without linking it is named here. lintian finds no error in it (the
# package test runs it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision: the version is <program version>-<revision>,
# and the newest entry of cmake/paket/changelog must name it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(KALVORA_PAKETVERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/paket/changelog kalvora_neuester LIMIT_COUNT 1)
if(NOT kalvora_neuester MATCHES "^kalvora \\(${KALVORA_PAKETVERSION}\\) ")
  message(FATAL_ERROR "cmake/paket/changelog begins '${kalvora_neuester}', not with an entry "
                      "for version ${KALVORA_PAKETVERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(KALVORA_PAKETBETREUER "KALVORA-Team <kalvora@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KALVORA_PAKETBETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German payroll calculator for the tax year 1994")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Wage tax, church tax, the employee's social insurance shares, chamber-of-labour
levy, net wage and payout of one pay period; the gross wage for a wanted net
wage; income tax 1994; wage tax and income tax tables; a direct-insurance
comparison. A keyboard-only program for an 80x25 terminal (kalvora), the
batch calculator kalvora-rechner (CSV in, CSV out), kalvora-druck (the
print-outs as PDF) and kalvora-install, which sets up ~/kalvora with the
shipped master data. Screens, messages and manual pages are in German.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# kalvora-druck looks its font up through fontconfig at run time and hands
# the PDF to lp when asked to.
if(TARGET kalvora-druck)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
endif()

# The Python module kalvora is built for one version of Debian's python3 and
# loads into no other: the package depends on that version, as Debian's
# packages of extension modules do, so that it is not installed beside
# another python3 with a module that cannot be imported. The module needs
# numpy and pandas, which the programs do not.
if(TARGET kalvora_python)
  get_property(kalvora_python_version GLOBAL PROPERTY KALVORA_PYTHON_VERSION)
  string(REPLACE "." ";" kalvora_python_teile ${kalvora_python_version})
  list(GET kalvora_python_teile 0 kalvora_python_gross)
  list(GET kalvora_python_teile 1 kalvora_python_klein)
  math(EXPR kalvora_python_naechste "${kalvora_python_klein} + 1")
  set(kalvora_python_abhaengig
      "python3 (>= ${kalvora_python_version}~), python3 (<< ${kalvora_python_gross}.${kalvora_python_naechste})")
  if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS "${kalvora_python_abhaengig}")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3-numpy, python3-pandas")
endif()

include(CPack)
