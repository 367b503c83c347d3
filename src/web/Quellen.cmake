# The page's C++ and its files, listed once: src/web builds the module and
# the page from them, tests/web compiles the native part for its tests.
set(web ${CMAKE_SOURCE_DIR}/src/web)
# What compiles natively too (over tests/web's stand-in for emscripten::val).
set(KALVORA_WEB_NATIV
    ${web}/Modul.cpp ${web}/WebFormular.cpp ${web}/WebRechner.cpp ${web}/WebCsv.cpp ${web}/CsvModul.cpp
    ${web}/EstModul.cpp ${web}/TabellenModul.cpp ${web}/TabellenSchirm.cpp ${web}/StammModul.cpp
    ${web}/VergleichModul.cpp ${web}/NachweisModul.cpp ${web}/FaelleModul.cpp ${web}/CsvBereichModul.cpp
    ${web}/Seitentexte.cpp)
# The module's C++: embind's list of names and the chart's binding (it calls
# back into the page) compile for the browser only.
set(KALVORA_WEB_QUELLEN ${KALVORA_WEB_NATIV} ${web}/Bindungen.cpp ${web}/KurveModul.cpp)
# The page's files: index.html, its style sheets and its scripts. index.html
# loads the scripts in their order, each a file of its own beside the module:
# each adds one name to the namespace Kalvora and uses only names of scripts
# loaded before it; start.js, last before the module, hands the module the
# page's start.
file(GLOB KALVORA_WEB_DATEIEN CONFIGURE_DEPENDS ${web}/seite/*.html ${web}/seite/*.css ${web}/seite/*.js)
unset(web)
