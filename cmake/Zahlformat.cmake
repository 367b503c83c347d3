# Number texts without the floating-point <charconv> of the C++ library (the
# library of the WebAssembly build has none): fmt, header-only, writes the
# shortest round-trip digits and exact fixed digits; fast_float reads decimal
# text. Both are Debian's header-only packages (libfmt-dev, libfast-float-dev)
# and give the same digits in the native and the web build.
find_path(KALVORA_FMT_DIR fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
find_path(KALVORA_FAST_FLOAT_DIR fast_float/fast_float.h PATHS /usr/include
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT KALVORA_FMT_DIR OR NOT KALVORA_FAST_FLOAT_DIR)
  message(FATAL_ERROR "fmt and fast_float headers not found (Debian: libfmt-dev libfast-float-dev)")
endif()

add_library(kalvora_zahlformat INTERFACE)
# No locale: no number is written with the thousands separator of one.
target_compile_definitions(kalvora_zahlformat INTERFACE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=0)
if(EMSCRIPTEN)
  # Only these two folders, never the system's include folder itself (its C
  # library headers are not the web build's).
  set(ordner ${CMAKE_BINARY_DIR}/zahlformat)
  file(MAKE_DIRECTORY ${ordner})
  file(CREATE_LINK ${KALVORA_FMT_DIR}/fmt ${ordner}/fmt SYMBOLIC)
  file(CREATE_LINK ${KALVORA_FAST_FLOAT_DIR}/fast_float ${ordner}/fast_float SYMBOLIC)
  target_include_directories(kalvora_zahlformat SYSTEM INTERFACE ${ordner})
endif()
