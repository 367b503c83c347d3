// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kalvora::installer {

class TempOrdner {
 public:
  TempOrdner() {
    std::string muster = (std::filesystem::temp_directory_path() / "kalvora-inst-XXXXXX").string();
    const char* pfad = ::mkdtemp(muster.data());
    if (pfad == nullptr) throw std::runtime_error("mkdtemp");
    pfad_ = pfad;
  }
  ~TempOrdner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
  }
  TempOrdner(const TempOrdner&) = delete;
  TempOrdner& operator=(const TempOrdner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

inline void Schreiben(const std::filesystem::path& datei, const std::string& inhalt) {
  std::ofstream(datei, std::ios::binary) << inhalt;
}

inline std::string Lesen(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace kalvora::installer
