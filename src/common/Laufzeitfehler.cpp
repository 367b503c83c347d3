#include "common/Laufzeitfehler.h"

#include <cerrno>

namespace kalvora {

int FehlercodeAusErrno(int err) noexcept {
  switch (err) {
    case ENOENT:
      return DateiNichtGefunden;
    case ENOSPC:
    case EDQUOT:
      return PlatteVoll;
    case EROFS:
    case EACCES:
    case EPERM:
      return Schreibschutz;
    case ENODEV:
    case ENXIO:
      return LaufwerkNichtBereit;
    case EIO:
      return Datentraegerfehler;
    default:
      return DateizugriffFehler;
  }
}

}  // namespace kalvora
