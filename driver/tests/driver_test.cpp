// The palvex driver run as a person runs it: a scenario file in, its report and files out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct DriverRun {
  int status = -1;
  std::string output;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/palvex-driver-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder_); }

  DriverRun Play(const std::string& scenario, const std::string& text) {
    const std::string path = folder_ + "/" + scenario;
    std::ofstream(path) << text;
    return Execute(path, folder_ + "/out");
  }
  static DriverRun Execute(const std::string& scenario, const std::string& out) {
    const std::string command =
        std::string("'") + PALVEX_DRIVER_PATH + "' run '" + scenario + "' --out '" + out + "' 2>&1";
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  std::string folder_;
};

TEST_F(DriverTest, WorkedExampleRunsEndToEnd) {
  const std::string out = folder_ + "/example";
  const DriverRun run = Execute(std::string(PALVEX_SOURCE_DIR) + "/examples/worked-example.scenario", out);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("scenario passed"), std::string::npos);
  EXPECT_NE(run.output.find("AB8\t58.1269005359384"), std::string::npos) << run.output;
  EXPECT_GT(fs::file_size(out + "/worked-example.xlsx"), 1000u);
  EXPECT_TRUE(fs::exists(out + "/charts/wsHobGeneration_chart1.svg"));
  EXPECT_TRUE(fs::exists(out + "/tools.db"));
  // The run is repeatable into the same folder.
  EXPECT_EQ(Execute(std::string(PALVEX_SOURCE_DIR) + "/examples/worked-example.scenario", out).status, 0);
}

TEST_F(DriverTest, UnreadableLineStopsBeforeAnythingRuns) {
  const DriverRun run = Play("bad.scenario", "# a comment\nopen\nfrobnicate ホブ創成図\nsave never.xlsx\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("bad.scenario:3: unknown verb \"frobnicate\""), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(folder_ + "/out/never.xlsx"));

  const std::pair<const char*, const char*> cases[] = {
      {"open\nset ホブ創成図C5 30\n", ":2: \"ホブ創成図C5\" is not SHEET!CELL"},
      {"expect 'ホブ 創成図!C5 30\n", ":1: a quote ' is not closed"},
      {"answer 8\n", ":1: an answer is"},
      {"save ../escape.xlsx\n", ":1: \"../escape.xlsx\" must stay inside the output folder"},
      {"formula ホブ創成図!C5 30\n", ":1: a formula begins with \"=\""},
      {"\n\npress ホブ創成図\n", ":3: \"press\" takes 2 words, found 1"},
      {"expect ホブ創成図!C5 30 lots\n", ":1: the tolerance \"lots\""},
  };
  for (const auto& [text, message] : cases) {
    const DriverRun bad = Play("case.scenario", text);
    EXPECT_EQ(bad.status, 2) << text;
    EXPECT_NE(bad.output.find(message), std::string::npos) << text << "\n" << bad.output;
  }
}

// An include plays its file's steps in its place, and what goes wrong there names that file: a
// line that cannot be read before anything runs, a step that cannot be carried out where it stops.
TEST_F(DriverTest, AnIncludedFileIsPlayedAndNamedInItsPlace) {
  fs::create_directories(folder_ + "/parts");
  std::ofstream(folder_ + "/parts/bad.scenario") << "open\nfrobnicate\n";
  const DriverRun bad = Play("bad.scenario", "# a comment\ninclude parts/bad.scenario\nsave never.xlsx\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find(folder_ + "/parts/bad.scenario:2: unknown verb \"frobnicate\""), std::string::npos)
      << bad.output;
  EXPECT_FALSE(fs::exists(folder_ + "/out/never.xlsx"));
  const DriverRun outside = Play("outside.scenario", "open\ninclude ../bad.scenario\n");
  EXPECT_EQ(outside.status, 2);
  EXPECT_NE(outside.output.find("outside.scenario:2: \"../bad.scenario\" must stay inside the scenario's folder"),
            std::string::npos)
      << outside.output;

  std::ofstream(folder_ + "/parts/locked.scenario") << "select ホブ創成図\nset ホブ創成図!A1 x\nexpect ホブ創成図!C7 20\n";
  const DriverRun run = Play("locked.scenario", "open\ninclude parts/locked.scenario\nexpect ホブ創成図!C7 20\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("[2] include parts/locked.scenario\n[1] select ホブ創成図\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("FAILED: parts/locked.scenario, line 2:"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[3]"), std::string::npos) << run.output;
}

TEST_F(DriverTest, FailedCheckAndFailedStepExitNonZero) {
  const DriverRun run = Play("check.scenario",
                       "open\nexpect ホブ創成図!C5 31\nexpect 'ホブ創成図'!C6 \"2\"\nselect ホブ創成図\nset ホブ創成図!A1 x\nexpect ホブ創成図!C7 20\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("FAILED: ホブ創成図!C5 shows \"30\", expected \"31\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[3] expect 'ホブ創成図'!C6 \"2\"\n    ok: 2"), std::string::npos) << run.output;
  // Typing into a locked cell of the protected sheet cannot be done: the run stops there.
  EXPECT_NE(run.output.find("FAILED: line 5:"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[6]"), std::string::npos) << run.output;
}

TEST_F(DriverTest, MessageBoxesArePrintedAndChecked) {
  const DriverRun run = Play("message.scenario",
                       "open\ncall NcWord \"G00 G01 X1\" G G0123\nexpect-message 位置決めのGコードが重複しています\n"
                       "expect-message 位置決めのGコードが重複しています\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("message box (OK, default title)\n    | 位置決めのGコードが重複しています\n    -> OK"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[3] expect-message 位置決めのGコードが重複しています\n    ok: shown"), std::string::npos);
  // The one box was checked already.
  EXPECT_NE(run.output.find("FAILED: no message box since the last check"), std::string::npos);
}

TEST_F(DriverTest, DatabasesAreBuiltInsideTheOutputFolder) {
  const std::string sql = folder_ + "/t.sql";
  std::ofstream(sql) << "CREATE TABLE t(a TEXT);\nINSERT INTO t VALUES ('x');\n";
  const DriverRun run = Play("db.scenario", "db sub/t.db t.sql\ndb sub/t.db t.sql\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(folder_ + "/out/sub/t.db"));
  std::ofstream(sql) << "CREATE TABLE t(a TEXT); INSERT INTO nowhere VALUES (1);\n";
  const DriverRun broken = Play("db.scenario", "db broken.db t.sql\n");
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.output.find("no such table: nowhere"), std::string::npos) << broken.output;
  EXPECT_FALSE(fs::exists(folder_ + "/out/broken.db"));
}

// The output folder as the file system resolves it: a link inside it that points outside leads
// no write outside, and a file that is a link is not written through.
TEST_F(DriverTest, SymbolicLinksInTheOutputFolderLeadNoWriteOutside) {
  const std::string outside = folder_ + "/outside";
  fs::create_directories(outside);
  fs::create_directories(folder_ + "/out/inner");
  fs::create_directory_symlink(outside, folder_ + "/out/away");
  fs::create_directory_symlink(folder_ + "/out/inner", folder_ + "/out/near");
  std::ofstream(outside + "/victim.xlsx") << "keep";
  fs::create_symlink(outside + "/victim.xlsx", folder_ + "/out/w.xlsx");
  std::ofstream(folder_ + "/t.sql") << "CREATE TABLE t(a TEXT);\n";
  const std::pair<const char*, const char*> cases[] = {
      {"save away/w.xlsx", "\"away/w.xlsx\" leads outside the output folder"},
      {"save w.xlsx", "\"w.xlsx\" is a symbolic link"},
      {"charts away/charts", "\"away/charts\" leads outside the output folder"},
      {"charts away", "\"away\" leads outside the output folder"},
      {"db away/t.db t.sql", "\"away/t.db\" leads outside the output folder"},
      {"db w.xlsx t.sql", "\"w.xlsx\" is a symbolic link"},
      {"pick away/nc", "\"away/nc\" leads outside the output folder"},
      {"charts .", "holds the symbolic link"},
  };
  for (const auto& [step, message] : cases) {
    const DriverRun run = Play("link.scenario", std::string("open\n") + step + "\n");
    EXPECT_EQ(run.status, 1) << step;
    EXPECT_NE(run.output.find(message), std::string::npos) << step << "\n" << run.output;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  std::ifstream victim(outside + "/victim.xlsx");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
  // A link that stays inside is a folder like any other.
  const DriverRun inside = Play("near.scenario",
                                 "open\nsave near/w.xlsx\ndb near/t.db t.sql\nselect メニュー画面\npick near/t.db\n"
                                 "press メニュー画面 CommandButton_ToolDatabase\n");
  EXPECT_EQ(inside.status, 0) << inside.output;
  EXPECT_TRUE(fs::exists(folder_ + "/out/inner/w.xlsx"));
}

// The save makes its files under new names of its own: a link in the output folder under a name
// it might take (as the workbook's temporary once was) leads no write outside.
TEST_F(DriverTest, ALinkNamedLikeATemporaryLeadsNoWriteOutside) {
  const std::string outside = folder_ + "/outside";
  fs::create_directories(outside);
  fs::create_directories(folder_ + "/out/charts");
  fs::create_symlink(outside + "/landed.xlsx", folder_ + "/out/road.xlsx.part");
  const DriverRun run = Play("part.scenario", "open\nsave road.xlsx\nsave road.xlsx\ncharts charts\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ + "/out/road.xlsx")));
  EXPECT_GT(fs::file_size(folder_ + "/out/road.xlsx"), 1000u);
  EXPECT_TRUE(fs::is_empty(outside));
}

}  // namespace
