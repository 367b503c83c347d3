// What cairo and fontconfig keep for the process is freed after the last
// test, as kalvora-rechner does at its end; linked into every test program
// that draws a PDF chart, so the leak check sees only the program's own.
#include <gtest/gtest.h>

#include "kurve/KurveZeichenflaeche.h"

namespace kalvora {
namespace {

class ZeichenflaechenAufraeumen : public ::testing::Environment {
 public:
  void TearDown() override { ZeichenflaechenFreigeben(); }
};
const ::testing::Environment* const kAufraeumen =
    ::testing::AddGlobalTestEnvironment(new ZeichenflaechenAufraeumen);

}  // namespace
}  // namespace kalvora
