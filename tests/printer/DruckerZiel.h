// What the printer tests share: the error code a call throws, a file's
// bytes, and a fresh folder for each test's destinations.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/Laufzeitfehler.h"

namespace kalvora {

namespace fs = std::filesystem;

// The error code a call throws, or 0.
template <class F>
inline int Code(F&& f) {
  try {
    f();
  } catch (const Laufzeitfehler& e) {
    return e.Code();
  }
  return 0;
}

inline std::string Inhalt(const fs::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DruckerZiel : public ::testing::Test {
 protected:
  void SetUp() override {
    char muster[] = "/tmp/kalvora-drucker-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    ordner_ = muster;
  }
  void TearDown() override { fs::remove_all(ordner_); }
  fs::path ordner_;
};

}  // namespace kalvora
