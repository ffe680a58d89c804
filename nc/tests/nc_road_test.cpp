// The whole road of the NC output after the worked example's runs, for the stored configuration
// of every controller family: the form opened, 作成 pressed, and both exports into a folder
// below the workbook's. The files are read back byte for byte and as their family's programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "layout/sheets.h"
#include "tests/nc_program_check.h"
#include "tooldb/tests/config_scenario.h"

namespace palvex::nc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRuns =
    "select ｴﾝﾄﾞﾐﾙ創成図\n"
    "press ｴﾝﾄﾞﾐﾙ創成図 CommandButton_tool1\n"
    "select ﾃﾞｨｽｸｶｯﾀｰ創成図\n"
    "press ﾃﾞｨｽｸｶｯﾀｰ創成図 CommandButton_tool1\n"
    "select 歯先面取り\n"
    "press 歯先面取り CommandButton_semitop\n";

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's lines when every one of them ends in CR LF; a bare CR or LF fails the test.
std::vector<std::string> CrLfLines(const std::string& bytes, const std::string& what) {
  std::vector<std::string> faults;
  const std::vector<std::string> lines = testing_support::NcFileLines(bytes, faults);
  EXPECT_TRUE(faults.empty()) << what << ": " << ::testing::PrintToString(faults);
  return lines;
}

testing_support::NcFamily FamilyOf(const std::string& dialect) {
  if (dialect == "OSP") return testing_support::NcFamily::Osp;
  if (dialect == "SIEMENS") return testing_support::NcFamily::Siemens;
  if (dialect == "HEIDENHAIN") return testing_support::NcFamily::Heidenhain;
  return testing_support::NcFamily::MacroB;
}

TEST(NcRoad, EveryFamilysStoredConfigurationExportsTheWorkedExample) {
  tooldb::testing::ConfigScenario scenario;
  ASSERT_EQ(scenario.Play(kRuns).code, 0);
  const fs::path book = fs::path(scenario.DatabasePath()).parent_path();
  host::Workbook& workbook = scenario.App().Book();
  for (const char* family : {"FANUC MELDAS", "Kashifuji", "OSP", "SIEMENS", "HEIDENHAIN"}) {
    const std::string configuration = std::string("サンプル ") + family;
    workbook.Sheet(layout::TabName(layout::SheetId::wsDbSettings)).Range("K22")->SetValue(Value(configuration));
    fs::create_directory(book / family);
    scenario.App().Dialogs().ClearRecords();
    ASSERT_EQ(scenario.PlayMore("call OpenNcProgramForm\n").code, 0);
    const auto played = scenario.PlayMore(std::string("click NcProgramForm CommandButton_Create\n") + "pick " + family +
                                          "\ncall ExportMainProgram\n" + "pick " + family +
                                          "\ncall ExportCoordinatePrograms\n");
    ASSERT_EQ(played.code, 0) << played.report;
    ASSERT_EQ(scenario.Control("ComboBox16").Text(), family);
    const bool head = vb::CBool(scenario.Control("ToggleButton1").GetValue());
    const bool end = vb::CBool(scenario.Control("ToggleButton2").GetValue());

    // One file a program of the two sheets, each named in a completion message with the configuration.
    host::Worksheet& programs = workbook.Sheet(layout::TabName(layout::SheetId::wsCoordinatePrograms));
    size_t expected = 1;
    for (int32_t c = 2; c <= 26; c += 2) expected += !programs.Cells(2, c)->GetValue().IsEmpty();
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(book / family)) {
      ++files;
      const std::string what = std::string(family) + " " + entry.path().filename().string();
      const std::string bytes = Bytes(entry.path());
      EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << what;
      const std::vector<std::string> lines = CrLfLines(bytes, what);
      ASSERT_GE(lines.size(), 3u) << what;
      EXPECT_EQ(testing_support::NcProgramCheck(FamilyOf(family)).Faults(lines), std::vector<std::string>{}) << what;
      EXPECT_EQ(lines.front() == "%", head) << what;
      EXPECT_EQ(lines.back() == "%", end) << what;
      // The lines between the "%" lines are the program's column, from its first row down.
      const std::vector<std::string> body(lines.begin() + (head ? 1 : 0), lines.end() - (end ? 1 : 0));
      host::Worksheet& main = workbook.Sheet(layout::TabName(layout::SheetId::wsMainProgram));
      const bool isMain = vb::CStr(main.Cells(3, 2)->GetValue()) == body.front();
      int32_t column = 2;
      while (!isMain && column <= 26 && vb::CStr(programs.Cells(2, column)->GetValue()) != body.front()) column += 2;
      host::Worksheet& sheet = isMain ? main : programs;
      const int32_t first = isMain ? 3 : 2;
      ASSERT_LE(column, 26) << what;
      for (size_t i = 0; i < body.size(); ++i)
        ASSERT_EQ(body[i], vb::CStr(sheet.Cells(first + static_cast<int32_t>(i), column)->GetValue())) << what << " line " << i;
      EXPECT_TRUE(sheet.Cells(first + static_cast<int32_t>(body.size()), column)->GetValue().IsEmpty()) << what;
    }
    EXPECT_EQ(files, expected) << family;
    size_t done = 0;
    for (const auto& prompt : scenario.Prompts()) {
      EXPECT_NE(prompt.find(" を作成しました。\r\n機械設定「" + configuration + "」"), std::string::npos) << prompt;
      ++done;
    }
    EXPECT_EQ(done, expected) << family;
  }
}

// The road where it goes wrong: a creation that stopped half-way leaves a main program without
// its end, and a configuration name the database no longer holds leaves the form with switches
// of no configuration. Neither export asks for a folder or writes a file.
TEST(NcRoad, AnUnfinishedProgramOrAConfigurationNotStoredIsNotExported) {
  tooldb::testing::ConfigScenario scenario;
  ASSERT_EQ(scenario.Play(kRuns).code, 0);
  const fs::path book = fs::path(scenario.DatabasePath()).parent_path();
  host::Workbook& workbook = scenario.App().Book();
  const host::RangePtr configuration = workbook.Sheet(layout::TabName(layout::SheetId::wsDbSettings)).Range("K22");
  configuration->SetValue(Value("サンプル FANUC MELDAS"));
  const auto created = scenario.PlayMore(
      "select 調整&NCプログラム出力\n"
      "set 調整&NCプログラム出力!C4 なし\n"  // no hand: the disk cutter's sub-program is not written
      "call OpenNcProgramForm\n"
      "form NcProgramForm CheckBox_integrat True\n"
      "click NcProgramForm CommandButton_Create\n"
      "expect-message 計算されていない工程が有ります。\n");
  ASSERT_EQ(created.code, 0) << created.report;
  scenario.App().Dialogs().ClearRecords();
  const auto exported = scenario.PlayMore("call ExportMainProgram\n");
  ASSERT_EQ(exported.code, 0) << exported.report;
  configuration->SetValue(Value("削除された設定"));
  ASSERT_EQ(scenario.PlayMore("call ExportCoordinatePrograms\ncall ExportMainProgram\n").code, 0);
  const std::vector<std::string> prompts = scenario.Prompts();
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_EQ(prompts[0], "「ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ」のB列のプログラム「O1000()」は最後の行が「M30」でなく、"
                        "作成が途中で止まった未完成のプログラムです。\r\nこのプログラムのファイルは作成しません。");
  EXPECT_EQ(prompts[1], "機械設定「削除された設定」がデータベースに有りません。\r\n処理を中止します。");
  EXPECT_EQ(prompts[2], prompts[1]);
  EXPECT_TRUE(scenario.App().Dialogs().DialogCalls().empty());
  for (const auto& entry : fs::recursive_directory_iterator(book))
    EXPECT_NE(entry.path().extension(), ".NC") << entry.path();
}

}  // namespace
}  // namespace palvex::nc
