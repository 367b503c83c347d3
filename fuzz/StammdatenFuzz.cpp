// The Stamm.dat reader on any bytes: it either throws Laufzeitfehler or
// yields a record that the writer turns into a file reading back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/Laufzeitfehler.h"
#include "masterdata/StammText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  kalvora::Stammdaten stamm;
  try {
    stamm = kalvora::StammdatenAusText(text);
  } catch (const kalvora::Laufzeitfehler& f) {
    if (f.Code() != kalvora::DateiendeUeberschritten) std::abort();
    return 0;
  }
  std::string geschrieben;
  try {
    geschrieben = kalvora::StammdatenText(stamm);
  } catch (const kalvora::Laufzeitfehler& f) {
    // Only a name with a double quote (from an unquoted item) is refused.
    if (f.Code() != kalvora::UngueltigesArgument) std::abort();
    return 0;
  }
  if (!(kalvora::StammdatenAusText(geschrieben) == stamm)) std::abort();
  if (kalvora::StammdatenText(kalvora::StammdatenAusText(geschrieben)) != geschrieben) std::abort();
  return 0;
}
