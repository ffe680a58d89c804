// A scenario read from its file with the files its include steps name: what is read in their
// place, and every include that must be refused before anything runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "driver/scenario_file.h"

namespace palvex::driver {
namespace {

namespace fs = std::filesystem;

class ScenarioInclude : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/palvex-include-XXXXXX";
    top_ = mkdtemp(pattern);
    folder_ = top_ + "/examples";
    fs::create_directories(folder_ + "/parts");
  }
  void TearDown() override { fs::remove_all(top_); }

  void Write(const std::string& relative, const std::string& text) const {
    const fs::path path = fs::path(folder_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<Step> Read(const std::string& text) const {
    Write("run.scenario", text);
    return ReadScenarioFile(folder_ + "/run.scenario");
  }
  // The refusal of reading `text` as the scenario run: the file it names, its line and why.
  void ExpectRefused(const std::string& text, const std::string& file, int line, const std::string& reason) const {
    try {
      Read(text);
      ADD_FAILURE() << text << " was read";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.File(), folder_ + "/" + file) << text;
      EXPECT_EQ(e.Line(), line) << text;
      EXPECT_NE(e.Reason().find(reason), std::string::npos) << text << ": " << e.Reason();
    }
  }

  std::string top_;     // holds the examples folder and what lies outside it
  std::string folder_;  // the folder of the scenario run
};

TEST_F(ScenarioInclude, TheIncludedStepsFollowTheirIncludeInOrder) {
  // An include at any depth names its file from the folder of the scenario run.
  Write("parts/a.scenario", "# part a\nselect メニュー画面\ninclude parts/b.scenario\nexpect メニュー画面!A1 x\n");
  Write("parts/b.scenario", "\xEF\xBB\xBFpress メニュー画面 CommandButton_HobGeneration\r\n");
  const auto steps = Read("open\ninclude parts/a.scenario\n\nclose\n");
  const struct {
    const char* verb;
    const char* file;
    int line;
  } expected[] = {
      {"open", "", 1},          {"include", "", 2}, {"select", "parts/a.scenario", 2}, {"include", "parts/a.scenario", 3},
      {"press", "parts/b.scenario", 1}, {"expect", "parts/a.scenario", 4}, {"close", "", 4},
  };
  ASSERT_EQ(steps.size(), std::size(expected));
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].verb, expected[i].verb) << i;
    EXPECT_EQ(steps[i].file, expected[i].file) << i;
    EXPECT_EQ(steps[i].line, expected[i].line) << i;
  }
  EXPECT_EQ(steps[1].text, "parts/a.scenario");
  EXPECT_EQ(steps[4].words[1], "CommandButton_HobGeneration");
}

// The scenario run includes a file four deep and no deeper.
TEST_F(ScenarioInclude, IncludesNestFourFilesDeep) {
  for (int depth = 1; depth <= 5; ++depth)
    Write("parts/d" + std::to_string(depth) + ".scenario",
          "open\ninclude parts/d" + std::to_string(depth + 1) + ".scenario\n");
  Write("parts/d5.scenario", "close\n");
  EXPECT_EQ(Read("include parts/d2.scenario\n").size(), 8u);  // d2, d3, d4, d5: four deep
  ExpectRefused("include parts/d1.scenario\n", "parts/d4.scenario", 2, "includes nest more than 4 files deep");
}

TEST_F(ScenarioInclude, AFileThatIsBeingReadIsNotIncludedAgain) {
  Write("parts/a.scenario", "open\ninclude parts/b.scenario\n");
  Write("parts/b.scenario", "\n\ninclude parts/a.scenario\n");
  ExpectRefused("include parts/a.scenario\n", "parts/b.scenario", 3, "\"parts/a.scenario\" is being read already");
  ExpectRefused("open\ninclude run.scenario\n", "run.scenario", 2, "\"run.scenario\" is being read already");
  // The same file twice, one after the other, is no cycle.
  Write("parts/c.scenario", "open\n");
  EXPECT_EQ(Read("include parts/c.scenario\ninclude parts/c.scenario\n").size(), 4u);
}

TEST_F(ScenarioInclude, AnIncludeLeadingOutsideTheFolderIsRefused) {
  Write("../outside.scenario", "open\n");
  fs::create_directories(top_ + "/away");
  std::ofstream(top_ + "/away/x.scenario") << "open\n";
  fs::create_symlink(top_ + "/outside.scenario", folder_ + "/parts/out.scenario");
  fs::create_directory_symlink(top_ + "/away", folder_ + "/away");
  fs::create_symlink(folder_ + "/parts/missing.scenario", folder_ + "/parts/dangling.scenario");
  const std::pair<const char*, const char*> cases[] = {
      {"include /etc/passwd", "\"/etc/passwd\" must be a path inside the scenario's folder"},
      {"include \"\"", "\"\" must be a path inside the scenario's folder"},
      {"include ../outside.scenario", "\"../outside.scenario\" must stay inside the scenario's folder"},
      {"include parts/../../outside.scenario", "must stay inside the scenario's folder"},
      {"include parts/out.scenario", "\"parts/out.scenario\" leads outside the scenario's folder"},
      {"include away/x.scenario", "\"away/x.scenario\" leads outside the scenario's folder"},
      {"include parts/none.scenario", "the included file \"parts/none.scenario\" does not exist"},
      {"include parts/dangling.scenario", "\"parts/dangling.scenario\" does not exist"},
      {"include parts", "\"parts\" is not a file"},
  };
  for (const auto& [step, reason] : cases) ExpectRefused(std::string("open\n") + step + "\n", "run.scenario", 2, reason);
  // A link that stays inside the folder is a file like any other.
  Write("parts/real.scenario", "close\n");
  fs::create_symlink(folder_ + "/parts/real.scenario", folder_ + "/parts/near.scenario");
  EXPECT_EQ(Read("include parts/near.scenario\n").back().verb, "close");
}

// A line that cannot be read in an included file is named by that file and its own line.
TEST_F(ScenarioInclude, AnUnreadableLineNamesTheIncludedFile) {
  Write("parts/a.scenario", "open\n\ninclude parts/b.scenario\n");
  Write("parts/b.scenario", "# b\nfrobnicate ホブ創成図\n");
  ExpectRefused("open\ninclude parts/a.scenario\n", "parts/b.scenario", 2, "unknown verb \"frobnicate\"");
  Write("parts/b.scenario", "set ホブ創成図!C5 ab\xff\n");
  ExpectRefused("include parts/a.scenario\n", "parts/b.scenario", 1, "not UTF-8");
  ExpectRefused("include parts/a.scenario extra\n", "run.scenario", 1, "\"include\" takes 1 words, found 2");
}

// A text given as such has no folder to read an include from.
TEST(ScenarioIncludeText, AnIncludeInATextIsRefused) {
  try {
    ParseScenario("open\ninclude parts/a.scenario\n");
    ADD_FAILURE() << "the include was read";
  } catch (const ScenarioError& e) {
    EXPECT_EQ(e.Line(), 2);
    EXPECT_TRUE(e.File().empty());
    EXPECT_NE(e.Reason().find("read only from a scenario file"), std::string::npos) << e.Reason();
  }
}

}  // namespace
}  // namespace palvex::driver
