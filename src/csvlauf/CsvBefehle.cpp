/*
 * Maps each command word to a factory for its job: `lohn` and `netto` build theirs from the master
 * data, while `est` ignores the argument.
 */
#include "csvlauf/Auftraege.h"

namespace kalvora {
namespace {

template <class Auftrag>
std::unique_ptr<CsvAuftrag> MitStamm(const Stammdaten& stamm) {
  return std::make_unique<Auftrag>(stamm);
}

std::unique_ptr<CsvAuftrag> Est(const Stammdaten&) {
  return std::make_unique<EstAuftrag>();
}

constexpr CsvBefehl kBefehle[] = {
    {"lohn", true, MitStamm<LohnAuftrag>},
    {"netto", true, MitStamm<NettoAuftrag>},
    {"est", false, Est},
};

}  // namespace

std::span<const CsvBefehl> CsvBefehle() {
  return kBefehle;
}

}  // namespace kalvora
