// Every NC file that the five roads and the worked example write, read as its controller family's
// program: the roads are played by the driver into a folder of their own, as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "headless/tests/scratch_folder.h"
#include "tests/nc_program_check.h"

namespace palvex::testing_support {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Play(const std::string& scenario, const std::string& out, std::string& output) {
  const std::string command = std::string("'") + PALVEX_DRIVER_PATH + "' run '" + std::string(PALVEX_SOURCE_DIR) +
                              "/examples/" + scenario + "' --out '" + out + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The NC files of a run: everything it wrote but the databases, the workbook and the charts.
std::vector<fs::path> NcFiles(const std::string& out) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && ext != ".db" && ext != ".xlsx") files.push_back(entry.path());
  }
  return files;
}

struct Road {
  const char* scenario;
  NcFamily family;
};

TEST(RoadPrograms, EveryFileParsesAsItsFamilysProgram) {
  const Road roads[] = {{"road-fanuc-meldas.scenario", NcFamily::MacroB}, {"road-kashifuji.scenario", NcFamily::MacroB},
                        {"road-osp.scenario", NcFamily::Osp},             {"road-siemens.scenario", NcFamily::Siemens},
                        {"road-heidenhain.scenario", NcFamily::Heidenhain}, {"worked-example.scenario", NcFamily::MacroB}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.scenario);
    headless::testing::ScratchFolder out;
    std::string output;
    ASSERT_EQ(Play(road.scenario, out.Path(), output), 0) << output;
    const std::vector<fs::path> files = NcFiles(out.Path());
    // The worked example exports a main program and three sub-programs, a road two main programs
    // and thirteen.
    EXPECT_GE(files.size(), 4u);
    for (const fs::path& file : files) {
      std::vector<std::string> faults;
      const std::vector<std::string> lines = NcFileLines(Bytes(file), faults);
      for (const std::string& f : NcProgramCheck(road.family).Faults(lines)) faults.push_back(f);
      EXPECT_TRUE(faults.empty()) << file.filename() << ":\n" << ::testing::PrintToString(faults);
    }
  }
}

struct Broken {
  const char* name;
  NcFamily family;
  std::vector<std::string> lines;
};

// The checker itself: each of these programs would stop its controller, and each is refused.
TEST(RoadPrograms, TheCheckRefusesWhatAControllerCannotRead) {
  const Broken broken[] = {
      {"SiemensBracketNote", NcFamily::Siemens, {";L3013", "R515 =59.6581+0.0(ADJUST SEMITOP L)", "M17"}},
      {"HeidenhainBracketNote", NcFamily::Heidenhain, {"O4013", "Q515 =59.6581+0.0(ADJUST SEMITOP L)", "M17"}},
      {"FanucSemicolonComment", NcFamily::MacroB, {"O1013", "#515 =2.5 ; ADJUST", "M99"}},
      {"FanucUnclosedComment", NcFamily::MacroB, {"O1013(C-13", "M99"}},
      {"OspJumpToNowhere", NcFamily::Osp, {"N1", "IF[VC511 EQ -1]GOTO N2", "GOTO N1", "M02"}},
      {"SiemensLabelTwice", NcFamily::Siemens, {"N1", "N1", "GOTO N1", "M17"}},
      {"HeidenhainJumpInAnotherForm", NcFamily::Heidenhain, {"BEGIN PGM 1 MM", "LBL 1", "GOTO N1", "END PGM 1 MM"}},
      {"HeidenhainEndOfAnotherProgram", NcFamily::Heidenhain, {"BEGIN PGM 4000 MM", "M31 M2", "END PGM 4500 MM"}},
      {"FanucWithoutItsEnd", NcFamily::MacroB, {"%", "O1000()", "N1", "GOTO1", "%"}},
  };
  for (const Broken& b : broken) EXPECT_FALSE(NcProgramCheck(b.family).Faults(b.lines).empty()) << b.name;
  // And what the families write passes, "%" framing included.
  EXPECT_TRUE(NcProgramCheck(NcFamily::Siemens).Faults({";L3013", "R515 =59.6581+0.0 ; (ADJUST SEMITOP L)",
                                                        "L9003(\"T16\",15.000,1200,107)", "M17"}).empty());
  EXPECT_TRUE(NcProgramCheck(NcFamily::Heidenhain)
                  .Faults({"BEGIN PGM 4000 MM", ":(****)", "LBL 1", "FN 9: IF +0 EQU +0 GOTO LBL 1", "END PGM 4000 MM"})
                  .empty());
  EXPECT_TRUE(NcProgramCheck(NcFamily::MacroB).Faults({"%", "O1000(GEAR)", "N1", "IF[#511EQ-1]GOTO2", "GOTO1", "N2", "M30", "%"}).empty());
  std::vector<std::string> faults;
  NcFileLines("O1\r\nM99\n", faults);
  EXPECT_FALSE(faults.empty());
}

}  // namespace
}  // namespace palvex::testing_support
