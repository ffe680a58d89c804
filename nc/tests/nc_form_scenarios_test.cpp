// The NC-program form opened for the NC output after the worked example's finishing, chamfer
// and roughing runs, played as scenarios on a real SQLite tool database.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "nc/config_buttons.h"
#include "nc/machining_processes.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_program_assembly.h"
#include "nc/nc_text.h"
#include "headless/test_host.h"
#include "runtime/reset_registry.h"
#include "tooldb/db_access.h"
#include "tooldb/tests/config_scenario.h"

namespace palvex::nc {
namespace {

using tooldb::testing::ConfigScenario;
using tooldb::testing::FormSnapshot;
using tooldb::testing::Played;
using tooldb::testing::Snapshots;

// The worked example's runs: the first end mill and disk cutter, the tip chamfer, roughing slot
// 1 through the pass division and slot 2 through the tooth-bottom passes.
constexpr const char* kWorkedExampleRuns =
    "select ｴﾝﾄﾞﾐﾙ創成図\n"
    "press ｴﾝﾄﾞﾐﾙ創成図 CommandButton_tool1\n"
    "select ﾃﾞｨｽｸｶｯﾀｰ創成図\n"
    "press ﾃﾞｨｽｸｶｯﾀｰ創成図 CommandButton_tool1\n"
    "select 歯先面取り\n"
    "press 歯先面取り CommandButton_semitop\n"
    "select 粗加工\n"
    "press 粗加工 CommandButton_PassDivision\n"
    "form PassDivisionForm TextBox1 2\n"
    "form PassDivisionForm TextBox2 1\n"
    "form PassDivisionForm TextBox3 0\n"
    "form PassDivisionForm TextBox4 5\n"
    "form PassDivisionForm TextBox5 0\n"
    "form PassDivisionForm ComboBox1 歯先\n"
    "form PassDivisionForm ComboBox2 粗_1\n"
    "click PassDivisionForm CommandButton1\n"
    "close-form PassDivisionForm\n"
    "set 粗加工!B29 粗_2\n"
    "press 粗加工 CommandButton_Rough2\n"
    "form RootPassForm TextBox2 4\n"
    "click RootPassForm CommandButton1\n"
    "close-form RootPassForm\n"
    "set 粗加工!B29 なし\n";

struct OpenedForm : ConfigScenario {
  OpenedForm() {
    const Played played = Play(std::string(kWorkedExampleRuns) + "call OpenNcProgramForm\n");
    EXPECT_EQ(played.code, 0) << played.report;
  }
  void Step(const std::string& steps) {
    const Played played = PlayMore(steps);
    ASSERT_EQ(played.code, 0) << played.report;
  }
  // The six values of row k: process, tool kind, tool number, offset number, speed, feed.
  std::vector<std::string> Row(int k) {
    return {Control("ComboBox" + std::to_string(k)).Text(), Control("TextBox" + std::to_string(k + 48)).Text(),
            Control("TextBox" + std::to_string(k)).Text(),  Control("TextBox" + std::to_string(k + 12)).Text(),
            Control("TextBox" + std::to_string(k + 24)).Text(), Control("TextBox" + std::to_string(k + 36)).Text()};
  }
  int VisibleRows() {
    int n = 0;
    for (int k = 1; k <= 12; ++k) n += Control("ComboBox" + std::to_string(k)).Visible();
    return n;
  }
  host::Worksheet& Settings() { return App().Book().Sheet("DB連携保存"); }
  std::string SettingsText(const char* cell) { return vb::CStr(Settings().Range(cell)->GetValue()); }
};

const std::vector<std::string> kRough2 = {"粗2", "ディスクカッター", "T12", "H12", "600", "120"};
const std::vector<std::string> kRough1 = {"粗1", "エンドミル", "T11", "H11", "8000", "400"};
const std::vector<std::string> kEndmilFinish = {"エンドミル_歯面仕上げ", "エンドミル", "T21", "H21", "8000", "400"};
const std::vector<std::string> kCutterFinish = {"ディスクカッター_歯面仕上げ", "ディスクカッター", "T31", "H31", "600", "120"};
const std::vector<std::string> kChamfer = {"歯先面取り", "エンドミル", "T41", "H41", "8000", "300"};

TEST(NcFormScenario, OpensModelessWithExactlyTheComputedProcessesInProcessOrder) {
  OpenedForm f;
  EXPECT_TRUE(f.Session().Forms().IsShown("NcProgramForm"));
  EXPECT_EQ(f.Control("MultiPage1").Shown(), "0");
  for (int n = 1; n <= 13; ++n) {
    const bool computed = n == 5 || n == 6 || n == 9 || n == 12 || n == 13;
    EXPECT_EQ(f.Control("CheckBox" + std::to_string(n)).GetValue(), Value(computed)) << n;
  }
  EXPECT_EQ(f.Row(1), kRough2);
  EXPECT_EQ(f.Row(2), kRough1);
  EXPECT_EQ(f.Row(3), kEndmilFinish);
  EXPECT_EQ(f.Row(4), kCutterFinish);
  EXPECT_EQ(f.Row(5), kChamfer);
  EXPECT_EQ(f.VisibleRows(), 5);
  EXPECT_TRUE(f.Control("CommandButton_up4").Visible());
  EXPECT_FALSE(f.Control("CommandButton_up5").Visible());
  EXPECT_EQ(f.Row(6), std::vector<std::string>(6, ""));
  const std::vector<std::string> chosen = {"粗2", "粗1", "エンドミル_歯面仕上げ", "ディスクカッター_歯面仕上げ", "歯先面取り"};
  for (int k = 1; k <= 5; ++k) {
    auto& box = f.Control("ComboBox" + std::to_string(k));
    EXPECT_EQ(box.Style(), 2);
    ASSERT_EQ(box.ListCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vb::CStr(box.List(i)), chosen[static_cast<size_t>(i)]);
  }
  // The configuration of K22, its main program number and the lists of the settings sheet.
  EXPECT_EQ(f.Control("ComboBox_ConfigList").Text(), "サンプル FANUC MELDAS");
  EXPECT_EQ(f.Control("TextBox_MP").Text(), "O1000");
  EXPECT_EQ(f.Control("ComboBox16").ListCount(), 5);
  EXPECT_EQ(f.Control("ComboBox17").ListCount(), 6);
  EXPECT_EQ(vb::CStr(f.Control("ComboBox17").List(0)), "FANUC #500");
  EXPECT_TRUE(f.Boxes().empty());
  // Opening again rebuilds the same form: each list holds each source value once.
  f.Step("call OpenNcProgramForm\n");
  EXPECT_EQ(f.Control("ComboBox14").ListCount(), 5);
  EXPECT_EQ(f.Control("ComboBox_ConfigList").ListCount(), 5);
  EXPECT_EQ(f.Row(1), kRough2);
}

TEST(NcFormScenario, RowsExchangeWithTheirEditsAndBackAgain) {
  OpenedForm f;
  f.Step(
      "form NcProgramForm TextBox26 1234\n"
      "click NcProgramForm CommandButton_up1\n");
  std::vector<std::string> edited = kRough1;
  edited[4] = "1234";
  EXPECT_EQ(f.Row(1), edited);
  EXPECT_EQ(f.Row(2), kRough2);
  EXPECT_EQ(f.Row(3), kEndmilFinish);
  EXPECT_EQ(f.VisibleRows(), 5);
  f.Step("click NcProgramForm CommandButton_up1\n");
  EXPECT_EQ(f.Row(1), kRough2);
  EXPECT_EQ(f.Row(2), edited);
  f.Step("click NcProgramForm CommandButton_up4\n");
  EXPECT_EQ(f.Row(4), kChamfer);
  EXPECT_EQ(f.Row(5), kCutterFinish);
}

TEST(NcFormScenario, TwelveTickedProcessesFillEveryRowAndAThirteenthIsRefused) {
  OpenedForm f;
  f.Step(
      "click NcProgramForm CheckBox1\n"
      "click NcProgramForm CheckBox2\n"
      "click NcProgramForm CheckBox3\n"
      "click NcProgramForm CheckBox4\n"
      "click NcProgramForm CheckBox7\n"
      "click NcProgramForm CheckBox8\n"
      "click NcProgramForm CheckBox10\n");
  EXPECT_EQ(f.VisibleRows(), 12);
  EXPECT_TRUE(f.Boxes().empty());
  EXPECT_EQ(f.Row(1)[0], "粗6");
  EXPECT_EQ(f.Row(12), kChamfer);
  const FormSnapshot twelve = Snapshots().back();
  f.Step("click NcProgramForm CheckBox11\n");
  EXPECT_EQ(f.Prompts(), std::vector<std::string>{"使用する工程は12以下の選択としてください。"});
  EXPECT_EQ(f.Boxes().back().buttons, 0);
  EXPECT_FALSE(f.Boxes().back().title);
  EXPECT_EQ(NcProgramAssembly().chosenCount, 13);
  const FormSnapshot thirteen = Snapshots().back();
  for (const auto& [name, shown] : twelve.shown)
    if (name != "CheckBox11") {
      EXPECT_EQ(thirteen.shown.at(name), shown) << name;
    }
  EXPECT_EQ(thirteen.visible, twelve.visible);
}

TEST(NcFormScenario, MemorizedRowsComeBackAtTheNextOpening) {
  OpenedForm f;
  f.Step(
      "form NcProgramForm TextBox26 1234\n"
      "click NcProgramForm CommandButton_up1\n"
      "form NcProgramForm CheckBox_memorize True\n"
      "form NcProgramForm CheckBox_integrat True\n"
      "form NcProgramForm TextBox_MP O7777\n"
      "form NcProgramForm TextBox_PC GEAR Z30\n"
      "close-form NcProgramForm\n");
  EXPECT_TRUE(f.Boxes().empty());  // the configuration name is that of K22: nothing to ask
  EXPECT_EQ(f.SettingsText("L23"), "True");
  EXPECT_EQ(f.SettingsText("L24"), "True");
  EXPECT_EQ(f.SettingsText("K19"), "O7777");
  EXPECT_EQ(f.SettingsText("J28"), "粗1");
  EXPECT_EQ(f.SettingsText("N28"), "1234");
  EXPECT_EQ(f.SettingsText("J33"), "");
  EXPECT_TRUE(f.Settings().ProtectContents());
  f.Step("call OpenNcProgramForm\n");
  std::vector<std::string> edited = kRough1;
  edited[4] = "1234";
  EXPECT_EQ(f.Row(1), edited);
  EXPECT_EQ(f.Row(2), kRough2);
  EXPECT_EQ(f.Row(5), kChamfer);
  EXPECT_EQ(f.VisibleRows(), 5);
  EXPECT_EQ(f.Control("TextBox_MP").Text(), "O7777");
  EXPECT_EQ(f.Control("TextBox_PC").Text(), "GEAR Z30");
  EXPECT_EQ(f.Control("CheckBox_integrat").GetValue(), Value(true));
  EXPECT_EQ(f.Control("CheckBox_memorize").GetValue(), Value(true));
  // A tick rebuilds every row from the configuration, a row already showing its process too.
  f.Step(
      "form NcProgramForm TextBox27 999\n"
      "click NcProgramForm CheckBox13\n");
  EXPECT_EQ(f.Row(3), kEndmilFinish);
  EXPECT_EQ(f.Row(1), kRough2);
  EXPECT_EQ(f.Row(2), kRough1);
  EXPECT_EQ(f.VisibleRows(), 4);
}

TEST(NcFormScenario, CalledCoordinateProgramsAreShownBesideTheMainProgram) {
  for (const bool integrated : {false, true}) {
    SCOPED_TRACE(integrated);
    OpenedForm f;
    host::Worksheet& coordinates = f.App().Book().Sheet("座標情報NCﾌﾟﾛｸﾞﾗﾑ");
    ASSERT_NE(coordinates.Visible(), host::kSheetVisible);
    f.Step(std::string("form NcProgramForm CheckBox_integrat ") + (integrated ? "True" : "False") +
           "\nclick NcProgramForm CommandButton_Create\n");
    EXPECT_TRUE(f.Boxes().empty());
    EXPECT_EQ(f.App().Book().Sheet("ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ").Visible(), host::kSheetVisible);
    // Copied into the main program, they stay where they were.
    EXPECT_EQ(coordinates.Visible() == host::kSheetVisible, !integrated);
  }
}

TEST(NcFormScenario, TheMenusConfigurationPageKeepsTheOutputDefaultsAndTheRememberedRows) {
  OpenedForm f;
  f.Step(
      "form NcProgramForm CheckBox_memorize True\n"
      "form NcProgramForm CheckBox_integrat True\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(f.SettingsText("L24"), "True");
  f.Step(
      "select メニュー画面\n"
      "set メニュー画面!AB24 サンプル OSP\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      "answer 6\n"
      "close-form NcProgramForm\n");
  // Only the configuration's name belongs to that page.
  EXPECT_EQ(f.SettingsText("K22"), "サンプル OSP");
  EXPECT_EQ(f.SettingsText("L23"), "True");
  EXPECT_EQ(f.SettingsText("L24"), "True");
  EXPECT_EQ(f.SettingsText("J28"), "粗2");
  EXPECT_TRUE(f.Settings().ProtectContents());
  f.Step("call OpenNcProgramForm\n");
  EXPECT_EQ(f.Row(1), kRough2);
  EXPECT_EQ(f.Row(5), kChamfer);
  EXPECT_EQ(f.VisibleRows(), 5);
  EXPECT_EQ(f.Control("CheckBox_integrat").GetValue(), Value(true));
}

// The tilt that a tool call of each family carries, in the order of the process rows.
std::vector<std::string> ToolCallTilts(host::Worksheet& main, const std::string& family) {
  const std::regex macroB("^G65.*B([-0-9.]+)S.*\\(BEGINNING OF PROCESSING\\)$");
  const std::regex osp("^CALL .* TILT=(\\S+) SPIN=.*\\(BEGINNING OF PROCESSING\\)$");
  const std::regex siemens("^\\w+\\(\"[^\"]*\",([^,]+),[^,]+,(107|154)\\)$");
  const std::regex heidenhain("^Q552 =(\\S+) ;TILT ANGLE$");
  const std::regex& form = family == "OSP"          ? osp
                           : family == "SIEMENS"    ? siemens
                           : family == "HEIDENHAIN" ? heidenhain
                                                    : macroB;
  std::vector<std::string> tilts;
  for (int32_t r = 3; r <= 3000; ++r) {
    const std::string line = vb::CStr(main.Cells(r, 2)->GetValue());
    std::smatch m;
    if (std::regex_match(line, m, form)) tilts.push_back(m[1]);
  }
  return tilts;
}

// Roughing slot 1 holds an end mill and slot 2 a disk cutter: every cell of the process rows
// reads its tool column and its coordinate block, and the disk cutters, roughing or finishing,
// are called tilted by the helix angle in every family.
TEST(NcFormScenario, TheProcessRowsReadTheirToolsAndTheDiskCuttersAreCalledTilted) {
  OpenedForm f;
  f.Step(
      "select 粗加工\n"
      "set 粗加工!C7 7000\n"
      "set 粗加工!C8 350\n"
      "set 粗加工!E7 650\n"
      "set 粗加工!E8 110\n");
  host::Workbook& book = f.App().Book();
  host::Worksheet& settings = f.Settings();
  auto text = [](host::Worksheet& sheet, int32_t row, int32_t column) { return vb::CStr(sheet.Cells(row, column)->GetValue()); };
  const double helix = vb::CDbl(book.Sheet("ホブ創成図").Range("C8")->GetValue());
  ASSERT_EQ(helix, 15.0);
  const std::string kEndMill = "エンドミル", kDisk = "ディスクカッター";

  struct Source {
    host::Worksheet* tools;
    int32_t column, textRow, speedRow, diameterRow;
    std::string kind;  // empty: the tool column's own
    host::Worksheet* coordinates;
    int32_t block;
  };
  std::vector<Source> sources(14);
  for (int n = 1; n <= 6; ++n) {
    const int slot = 7 - n;
    sources[static_cast<size_t>(n)] = {&book.Sheet("粗加工"), 2 * slot + 1, 6, 7, 13, "", &book.Sheet("粗加工加工座標"), 3 * slot - 1};
  }
  for (int n = 7; n <= 12; ++n) {
    const int tool = 3 - (n - 7) % 3;  // flank roughing tool 3, root finishing 2, flank finishing 1
    const bool disk = n >= 10;
    sources[static_cast<size_t>(n)] = {&book.Sheet(disk ? "ﾃﾞｨｽｸｶｯﾀｰ創成図" : "ｴﾝﾄﾞﾐﾙ創成図"), tool + 2, 5, 6, 36,
                                       disk ? kDisk : kEndMill, &book.Sheet(disk ? "ﾃﾞｨｽｸｶｯﾀｰ加工座標" : "ｴﾝﾄﾞﾐﾙ加工座標"),
                                       6 * tool - 4};
  }
  sources[13] = {&book.Sheet("歯先面取り"), 3, 6, 7, 0, kEndMill, &book.Sheet("歯先面取り加工座標"), 2};
  for (int n = 1; n <= 13; ++n) {
    SCOPED_TRACE(n);
    const Source& s = sources[static_cast<size_t>(n)];
    const int32_t r = n + 3;
    const std::string kind = s.kind.empty() ? text(*s.tools, 4, s.column) : s.kind;
    EXPECT_EQ(text(settings, r, 11), text(*s.tools, s.textRow, s.column));
    EXPECT_EQ(text(settings, r, 12), kind);
    if (!text(*s.tools, s.speedRow, s.column).empty()) {
      EXPECT_EQ(text(settings, r, 13), text(*s.tools, s.speedRow, s.column));
      EXPECT_EQ(text(settings, r, 14), text(*s.tools, s.speedRow + 1, s.column));
    }
    EXPECT_EQ(text(settings, r, 15), kind == kDisk ? text(*s.tools, s.diameterRow, s.column) : "");
    EXPECT_EQ(vb::CDbl(settings.Cells(r, 16)->GetValue()), vb::CDbl(s.coordinates->Cells(5, s.block)->GetValue()));
    if (!text(*s.coordinates, 8, s.block).empty()) {
      EXPECT_EQ(vb::CDbl(settings.Cells(r, 16)->GetValue()), kind == kDisk ? helix : 0.0);
    }
  }
  EXPECT_EQ(text(settings, 8, 13), "650");

  for (const std::string family : {"FANUC MELDAS", "Kashifuji", "OSP", "SIEMENS", "HEIDENHAIN"}) {
    SCOPED_TRACE(family);
    settings.Range("K22")->SetValue(Value("サンプル " + family));
    f.Step("call OpenNcProgramForm\nclick NcProgramForm CommandButton_Create\n");
    ASSERT_EQ(f.Control("ComboBox16").Text(), family);
    // 粗2 (disk cutter), 粗1 (end mill), the end mill's and the disk cutter's flank finishing, the chamfer.
    const std::string endMill = family == "HEIDENHAIN" ? "0.000" : "0.0";
    EXPECT_EQ(ToolCallTilts(book.Sheet("ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ"), family),
              (std::vector<std::string>{"15.000", endMill, endMill, "15.000", endMill}));
  }
}

// Each roughing process reads the tilt of its own slot: process n the slot 7 - n, whose block
// on the coordinate sheet starts in column 3 * (7 - n) - 1 and holds the slot's tilt in row 5.
TEST(NcFormScenario, EachRoughingProcessReadsTheTiltOfItsOwnSlot) {
  OpenedForm f;
  host::Worksheet& coordinates = f.App().Book().Sheet("粗加工加工座標");
  coordinates.Unprotect();
  for (int slot = 1; slot <= 6; ++slot) coordinates.Cells(5, 3 * slot - 1)->SetValue(Value(10.0 * slot + 0.5));
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(vb::CDbl(f.Settings().Cells(n + 3, 16)->GetValue()), 10.0 * (7 - n) + 0.5);
  }
}

TEST(NcFormScenario, ClosingWithAnotherConfigurationAsksWithTheExactBlanks) {
  OpenedForm f;
  f.Step(
      "form NcProgramForm ComboBox_ConfigList サンプル OSP\n"
      "answer 6\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(f.Boxes().size(), 2u);
  EXPECT_EQ(f.Boxes()[0].prompt,
            "設備（設定）リスト が  「サンプル OSP」　に変更されています。\r\n初期設定を更新しても良いですか？");
  EXPECT_EQ(f.Boxes()[0].buttons, 36);
  EXPECT_EQ(f.Boxes()[0].title, std::optional<std::string>("確認"));
  EXPECT_EQ(f.Boxes()[1].prompt, "初期設定を更新しました");
  EXPECT_EQ(f.SettingsText("K22"), "サンプル OSP");
  EXPECT_EQ(f.SettingsText("L24"), "False");
  EXPECT_EQ(f.SettingsText("J28"), "");  // not remembering: the rows stay as they were
  EXPECT_TRUE(f.Settings().ProtectContents());
}

TEST(NcFormScenario, SpindleSpeedsAreRoundedHalfToEven) {
  OpenedForm f;
  const struct {
    Value typed;
    const char* shown;
  } cases[] = {{Value(800.5), "800"}, {Value(801.5), "802"}, {Value(), "0"}, {Value(799.49), "799"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    f.Settings().Unprotect();
    f.Settings().Range("M8")->SetValue(c.typed);  // 粗2
    f.Settings().Protect();
    f.Step("click NcProgramForm CheckBox1\n");
    EXPECT_EQ(f.Row(2)[4], c.shown);  // 粗6 is row 1 while ticked
    f.Step("click NcProgramForm CheckBox1\n");
  }
}

TEST(NcFormScenario, AdjustmentValuesAndToolsOfEveryProcess) {
  OpenedForm f;
  ReadAdjustmentSheet();
  const NcProgramAssemblyState& s = NcProgramAssembly();
  EXPECT_EQ(f.App().ActiveSheet().Name(), "調整&NCプログラム出力");
  EXPECT_EQ(s.teethCount, 30);
  EXPECT_EQ(s.helixAngle, 15.0);
  EXPECT_EQ(s.outsideDiameter, 66.117);
  // Right hand: the lead pi d / tan(beta) = pi z mn / sin(beta), negative.
  EXPECT_NEAR(s.gearLead, -3.14159265358979 * 60 / std::sin(15 * 3.14159265358979 / 180), 1e-9);
  EXPECT_EQ(s.zPositionPlus, 50.0);
  EXPECT_EQ(s.zPositionMinus, -50.0);
  EXPECT_EQ(s.xAdjustCoefficient, 1.0);
  EXPECT_EQ(s.crowningRadiusLeft, 0.0);
  EXPECT_EQ(s.processToolText[5], "DISK DC-80-T15");
  EXPECT_EQ(s.processToolText[6], "ENDMIL EM-R0.2-T10");
  EXPECT_EQ(s.processToolText[9], "EM R0.3 T10");
  EXPECT_EQ(s.processToolKind[12], "ディスクカッター");
  EXPECT_EQ(s.processCutterDiameter[12], "100");
  EXPECT_EQ(s.processCutterDiameter[5], "80");
  EXPECT_EQ(s.processTiltAngle[12], "15");
  EXPECT_EQ(s.processTiltAngle[9], "0");
  EXPECT_TRUE(s.processToolText[0].empty());
}

TEST(NcFormScenario, VariableNamesOfTheChosenSetTheRightmostHeaderWinning) {
  OpenedForm f;
  f.Step("form NcProgramForm ComboBox17 OSP VC500\n");
  std::vector<std::string> names;
  ReadVariableNames(names);
  ASSERT_EQ(names.size(), 34u);
  EXPECT_EQ(names.front(), "VC500");
  EXPECT_EQ(names.back(), "VC533");
  f.Settings().Unprotect();
  f.Settings().Range("AE3")->SetValue(Value("OSP VC500"));
  f.Settings().Range("AE20")->ClearContents();
  f.Settings().Range("AE40")->SetValue(Value("Q536"));
  f.Settings().Protect();
  ReadVariableNames(names);
  ASSERT_EQ(names.size(), 37u);
  EXPECT_EQ(names[0], "Q500");
  EXPECT_EQ(names[16], "");
  EXPECT_EQ(names[36], "Q536");
  // A header differing in letter case is no match; the create button reports it.
  f.Step(
      "form NcProgramForm ComboBox17 osp vc500\n"
      "click NcProgramForm CommandButton_Create\n");
  EXPECT_EQ(f.Prompts(), std::vector<std::string>{"DB連携保存 の変数セット「osp vc500」 がありません。\r\n処理を中止します。"});
}

// A name missing among the elements the writers use would write lines such as
// "#514 =2.0000+1/1*" that the controller stops on: 作成 refuses the set before either program
// sheet is touched; the same set with the name back is written.
TEST(NcFormScenario, ASetWithAnEmptyNameTheWritersUseIsRefusedBeforeAnySheet) {
  OpenedForm f;
  f.Step("form NcProgramForm ComboBox17 OSP VC500\n");
  int32_t column = 26;
  while (f.SettingsText((ColumnLetters(column) + "3").c_str()) != "OSP VC500") ++column;
  const std::string cell = ColumnLetters(column) + "20";  // element 16, the feed variable
  const std::string name = f.SettingsText(cell.c_str());
  f.Settings().Unprotect();
  f.Settings().Range(cell)->ClearContents();
  f.Step("click NcProgramForm CommandButton_Create\n");
  EXPECT_EQ(f.Prompts(), std::vector<std::string>{"DB連携保存 の変数セット「OSP VC500」 の 20行目に変数名がありません。\r\n処理を中止します。"});
  host::Workbook& book = f.App().Book();
  EXPECT_TRUE(book.Sheet("ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ").Range("B3")->GetValue().IsEmpty());
  EXPECT_TRUE(book.Sheet("座標情報NCﾌﾟﾛｸﾞﾗﾑ").Range("B2")->GetValue().IsEmpty());
  f.Settings().Range(cell)->SetValue(Value(name));
  f.Step("click NcProgramForm CommandButton_Create\n");
  EXPECT_FALSE(book.Sheet("ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ").Range("B3")->GetValue().IsEmpty());
}

TEST(VariableNames, EveryElementTheWritersUseMustHoldAName) {
  headless::TestHost host;
  std::vector<std::string> names;
  for (int e = 0; e <= 33; ++e) names.push_back("#5" + std::to_string(e));
  for (size_t e : {10, 27, 28}) {
    std::vector<std::string> unused = names;
    unused[e].clear();
    EXPECT_NO_THROW(RequireUsedVariableNames(unused, "S")) << e;
  }
  for (size_t e : {0, 9, 11, 13, 15, 16, 25, 26, 29, 33}) {
    std::vector<std::string> used = names;
    used[e].clear();
    EXPECT_THROW(RequireUsedVariableNames(used, "S"), NcRunStopped) << e;
  }
  host.App().Dialogs().ClearRecords();
  names.resize(33);  // a set whose names end in row 36
  EXPECT_THROW(RequireUsedVariableNames(names, "S"), NcRunStopped);
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{"DB連携保存 の変数セット「S」 の 37行目に変数名がありません。\r\n処理を中止します。"});
}

TEST(ProcessNumbers, OnlyTheThirteenNamesAsWritten) {
  OpenedForm f;
  const struct {
    const char* name;
    int16_t number;
  } cases[] = {{"粗6", 1}, {"粗1", 6}, {"エンドミル_歯面粗", 7}, {"ディスクカッター_歯面仕上げ", 12}, {"歯先面取り", 13},
               {" 粗1", 0}, {"粗１", 0}, {"", 0}};
  int refused = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(ProcessNumberFromName(c.name), c.number) << c.name;
    refused += c.number == 0;
  }
  EXPECT_EQ(f.Prompts(), std::vector<std::string>(static_cast<size_t>(refused), "工程名称不良"));
}

TEST(NcProgramAssemblyState, TheResetEmptiesTheArraysAndKeepsTheirRanges) {
  NcProgramAssembly().chosenProcesses[15] = "粗6";
  NcProgramAssembly().chosenCount = 3;
  NcProgramAssembly().processToolText[13] = "x";
  ResetRegistry::ResetAll();
  EXPECT_EQ(NcProgramAssembly().chosenProcesses.size(), 16u);
  EXPECT_TRUE(NcProgramAssembly().chosenProcesses[15].empty());
  EXPECT_EQ(NcProgramAssembly().chosenCount, 0);
  EXPECT_TRUE(NcProgramAssembly().processToolText[13].empty());
}

}  // namespace
}  // namespace palvex::nc

namespace palvex::nc {
namespace {

TEST(CheckRecordAbsent, OnlyTheSystemsKeysAndTheValueBound) {
  tooldb::testing::ConfigScenario sc;
  ASSERT_EQ(sc.Play("").code, 0);
  const struct {
    const char* table;
    const char* field;
  } refused[] = {{"ENDMIL", "POST_NAME"}, {"post_program", "POST_NAME"}, {"POST_PROGRAM", "POST_NAME OR 1=1"},
                 {"POST_PROGRAM; DROP TABLE ENDMIL", "POST_NAME"}, {"", ""}};
  const size_t endMills = sc.Rows("SELECT model FROM ENDMIL;").size();
  for (const auto& r : refused) {
    EXPECT_THROW(CheckRecordAbsent(r.table, r.field, "x"), RuntimeError) << r.table << "." << r.field;
    EXPECT_FALSE(RecordAbsent());
  }
  CheckRecordAbsent("ENDMIL", "model", "EM-R0.5-T1.2");
  EXPECT_FALSE(RecordAbsent());
  CheckRecordAbsent("DISK", "model", "x' OR '1'='1");
  EXPECT_TRUE(RecordAbsent());
  ResetRecordAbsent();
  CheckRecordAbsent("POST_PROGRAM", "POST_NAME", "サンプル OSP");
  EXPECT_FALSE(RecordAbsent());
  EXPECT_EQ(sc.Rows("SELECT model FROM ENDMIL;").size(), endMills);
  EXPECT_FALSE(tooldb::DbAccess().dbConnection);
}

}  // namespace
}  // namespace palvex::nc
