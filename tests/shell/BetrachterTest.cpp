#include "shell/Betrachter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "common/Laufzeitfehler.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;

class BetrachterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char muster[] = "/tmp/kalvora-betrachter-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    ordner_ = muster;
    fs::create_directories(ordner_ / "a");
    fs::create_directories(ordner_ / "b");
  }
  void TearDown() override { fs::remove_all(ordner_); }

  // An executable script `name` in folder a or b.
  std::string Programm(const std::string& ordner, const std::string& name,
                       const std::string& rumpf = "exit 0\n") {
    const fs::path pfad = ordner_ / ordner / name;
    std::ofstream(pfad) << "#!/bin/sh\n" << rumpf;
    fs::permissions(pfad, fs::perms::owner_all);
    return pfad.string();
  }
  std::string Path() const { return (ordner_ / "a").string() + ":" + (ordner_ / "b").string(); }

  fs::path ordner_;
};

TEST_F(BetrachterTest, ChoosesListThenPagerThenLessThenMore) {
  const std::string more = Programm("b", "more");
  const std::string less = Programm("a", "less");
  const std::string pager = Programm("b", "seiten");
  using Befehl = std::vector<std::string>;
  EXPECT_EQ(BetrachterBefehl({Path(), std::nullopt}, "X.DOC"), (Befehl{less, "X.DOC"}));
  EXPECT_EQ(BetrachterBefehl({Path(), ""}, "X.DOC"), (Befehl{less, "X.DOC"}));
  EXPECT_EQ(BetrachterBefehl({Path(), " seiten  -R -s"}, "X.DOC"),
            (Befehl{pager, "-R", "-s", "X.DOC"}));
  const std::string list = Programm("b", "LIST");
  EXPECT_EQ(BetrachterBefehl({Path(), "seiten"}, "X.DOC"), (Befehl{list, "X.DOC"}));
  fs::remove(list);
  fs::remove(less);
  EXPECT_EQ(BetrachterBefehl({Path(), std::nullopt}, "X.DOC"), (Befehl{more, "X.DOC"}));
}

TEST_F(BetrachterTest, SkipsWhatCannotRunAndFailsWhenNothingIsFound) {
  std::ofstream(ordner_ / "a" / "LIST") << "kein Programm";  // not executable
  fs::create_directories(ordner_ / "a" / "less");            // a folder
  EXPECT_EQ(ProgrammSuchen("LIST", Path()), std::nullopt);
  EXPECT_EQ(ProgrammSuchen("less", Path()), std::nullopt);

  auto code = [&](const BetrachterUmgebung& u) {
    try {
      BetrachterBefehl(u, "X.DOC");
    } catch (const Laufzeitfehler& e) {
      return e.Code();
    }
    return 0;
  };
  EXPECT_EQ(code({Path(), std::nullopt}), DateiNichtGefunden);
  EXPECT_EQ(code({Path(), "fehlt"}), DateiNichtGefunden);
  EXPECT_EQ(code({"", std::nullopt}), DateiNichtGefunden);
}

TEST_F(BetrachterTest, RunsTheViewerWithoutAShellAndWaitsForIt) {
  const fs::path gezeigt = ordner_ / "gezeigt";
  Programm("a", "LIST", "sleep 0.2; echo \"$#:$1\" > \"" + gezeigt.string() + "\"\n");
  BetrachterZeigen({Path(), std::nullopt}, "BEDIENUNG.DOC; echo x");
  std::ifstream in(gezeigt);
  std::string zeile;
  std::getline(in, zeile);
  EXPECT_EQ(zeile, "1:BEDIENUNG.DOC; echo x");
}

TEST_F(BetrachterTest, ViewerThatFailsThrows) {
  Programm("a", "LIST", "exit 2\n");
  EXPECT_THROW(BetrachterZeigen({Path(), std::nullopt}), Laufzeitfehler);
  fs::remove(ordner_ / "a" / "LIST");
  std::ofstream(ordner_ / "a" / "less") << "#!/gibt/es/nicht\n";  // cannot be started
  fs::permissions(ordner_ / "a" / "less", fs::perms::owner_all);
  EXPECT_THROW(BetrachterZeigen({Path(), std::nullopt}), Laufzeitfehler);
}

}  // namespace
}  // namespace kalvora
