// Compiled by CTest, not linked, with the include path of one library and
// KOPF a header of some folder: it compiles only when that folder lies below
// the library's own.
#include KOPF
