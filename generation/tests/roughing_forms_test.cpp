// The two roughing pass forms driven through the forms runtime: opened by their commands,
// filled through their controls, their buttons pressed and their close boxes clicked.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/tests/failed_commands.h"

#include "generation/calc_commands.h"
#include "generation/rough_commands.h"
#include "generation/roughing_state.h"
#include "generation/tests/roughing_workbook.h"
#include "headless/forms/headless_control.h"
#include "headless/forms/headless_form.h"
#include "headless/forms/headless_forms.h"
#include "profiles/tool_shape.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {
namespace {

using palvex::testing_support::FailedCommands;

constexpr const char* kRough = "粗加工";
constexpr const char* kCoords = "粗加工加工座標";
constexpr const char* kSettings = "DB連携保存";
constexpr const char* kRootForm = "RootPassForm";
constexpr const char* kDivisionForm = "PassDivisionForm";
constexpr const char* kTipTooSmall = "仮想刃先幅が刃先フル時より小さいです。\r\n計算を中止します。";
constexpr const char* kSelectProcess = "歯底パス工程を選択して下さい。";

struct FormsWorkbook : testing::RoughingWorkbook {
  headless::HeadlessForms* forms = nullptr;
  FormsWorkbook() {
    auto owned = headless::HeadlessForms::FromFolder(headless::DefaultTemplateFolder() + "/forms");
    forms = owned.get();
    app.InstallForms(std::move(owned));
  }
  headless::HeadlessControl& Control(const char* form, const std::string& name) {
    return static_cast<headless::HeadlessControl&>(forms->Instance(form).Controls(name));
  }
  void Type(const char* form, const std::string& name, const std::string& text) { Control(form, name).UserInput(text); }
  void Press(const char* form) { Control(form, "CommandButton1").UserClick(); }
  void ExpectNoEntryFailures() {
    EXPECT_TRUE(forms->UnresolvedEntries().empty()) << forms->UnresolvedEntries().front();
    EXPECT_TRUE(forms->Failures().empty()) << forms->Failures().front();
  }
  // The tool of slot 1 (an end mill) with another nose radius, top land and taper angle.
  void Tip(double r, double t, double a) {
    Input(kRough, "C9", Value(r));
    Input(kRough, "C10", Value(t));
    Input(kRough, "C11", Value(a));
  }
  void OpenRootPassFormForSlot1() {
    Input(kRough, "B29", Value("粗_1"));
    OpenToothBottomPassForm();
  }
};

// ---- root pass form ----

TEST(RootPassForm, OpensWithTheSettingsAndTheFlatTipWidthOfTheSlotsTool) {
  FormsWorkbook wb;
  wb.OpenRootPassFormForSlot1();
  wb.ExpectNoEntryFailures();
  ASSERT_TRUE(wb.forms->IsShown(kRootForm));
  EXPECT_EQ(wb.Control(kRootForm, "TextBox1").Text(), "2");
  EXPECT_EQ(wb.Control(kRootForm, "TextBox2").Text(), "5");
  EXPECT_EQ(wb.Control(kRootForm, "TextBox3").Text(), "50");
  // Nose radius 0.2, taper 10: the full-round width is 0.4 tan 40 = 0.33564, the top land 1.
  EXPECT_EQ(wb.Control(kRootForm, "Label7").Caption(), "（トップランド 0.664mm）");
  EXPECT_TRUE(wb.Control(kRootForm, "TextBox3").Enabled());
  EXPECT_TRUE(wb.Messages().empty());
}

TEST(RootPassForm, FlatTipWidthCases) {
  struct Case {
    double r, t, a;
    const char* caption;
    bool shareEnabled;
  };
  const double full = FullRoundTipWidth(0.5, 10);
  const Case cases[] = {
      {1, 2, 20, "（トップランド 0.600mm）", true},
      {0.5, 0, 10, "（トップランド 0.000mm）", false},
      {0.5, full, 10, "（トップランド 0.000mm）", false},
      {0.5, full + 0.00005, 10, "（トップランド 0.000mm）", false},
      {0.5, full + 0.0002, 10, "（トップランド 0.000mm）", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    FormsWorkbook wb;
    wb.Tip(c.r, c.t, c.a);
    wb.OpenRootPassFormForSlot1();
    EXPECT_TRUE(wb.Messages().empty());
    EXPECT_EQ(wb.Control(kRootForm, "Label7").Caption(), c.caption);
    EXPECT_EQ(wb.Control(kRootForm, "TextBox3").Enabled(), c.shareEnabled);
    if (!c.shareEnabled) {
      EXPECT_EQ(wb.Control(kRootForm, "TextBox3").Text(), "0");
    }
  }
}

TEST(RootPassForm, InitialisationStopsOnATooNarrowTopLandOrNoProcess) {
  {
    FormsWorkbook wb;
    wb.Tip(1, 0.5, 20);  // full-round width 1.4004
    wb.Input(kRough, "B29", Value("粗_1"));
    wb.forms->Get(kRootForm);
    EXPECT_EQ(wb.Messages(), std::vector<std::string>{kTipTooSmall});
    EXPECT_EQ(wb.Control(kRootForm, "TextBox2").Text(), "5");  // filled before the check
  }
  {
    FormsWorkbook wb;
    wb.forms->Get(kRootForm);  // B29 holds "なし"
    EXPECT_EQ(wb.Messages(), std::vector<std::string>{kSelectProcess});
  }
}

TEST(RootPassForm, SettingsAreStoredOnlyWhenTheFormCloses) {
  FormsWorkbook wb;
  wb.OpenRootPassFormForSlot1();
  wb.Type(kRootForm, "TextBox1", "3");
  wb.Type(kRootForm, "TextBox2", "7");
  wb.Type(kRootForm, "TextBox3", "40");
  EXPECT_EQ(wb.Cell(kRough, 30, 2), Value(2.0));
  ASSERT_TRUE(wb.forms->CloseByUser(kRootForm));
  wb.ExpectNoEntryFailures();
  EXPECT_EQ(wb.Cell(kRough, 30, 2), Value(3.0));
  EXPECT_EQ(wb.Cell(kRough, 31, 2), Value(7.0));
  EXPECT_EQ(wb.Cell(kRough, 32, 2), Value(40.0));
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(wb.app.EnableEvents());
  EXPECT_FALSE(wb.forms->IsLoaded(kRootForm));
}

// The passes of the tooth-bottom arrangement: C from -B30 to B30 less the head angle.
void ExpectToothBottomRun(FormsWorkbook& wb, int32_t toolColumn, int32_t coordColumn, double headAngle,
                          double halfRange, int32_t passes) {
  const double theta = headAngle * Constants().piOver180;
  for (int32_t k = 0; k < passes; ++k) {
    const double c = k * 2 * halfRange / (passes - 1) - halfRange;
    EXPECT_EQ(wb.Cell(kCoords, 8 + k, coordColumn), Value(c - theta * 180 / Constants().pi)) << k;
    EXPECT_EQ(wb.Cell(kRough, 23 + k, toolColumn), Value(0.0)) << k;
  }
  EXPECT_TRUE(wb.Cell(kCoords, 8 + passes, coordColumn).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
}

TEST(RootPassForm, ButtonStoresTheSettingsAndRunsTheSlotInToothBottomMode) {
  FormsWorkbook wb;
  wb.OpenRootPassFormForSlot1();
  wb.Type(kRootForm, "TextBox1", "3");
  wb.Type(kRootForm, "TextBox2", "4");
  wb.Press(kRootForm);
  wb.ExpectNoEntryFailures();
  EXPECT_TRUE(wb.Messages().empty());
  EXPECT_EQ(wb.Cell(kRough, 30, 2), Value(3.0));
  EXPECT_EQ(RunObject(RoughingState().toolShape).ToolKind(), ToolKindCode::kEndmil);
  ExpectToothBottomRun(wb, 3, 2, 0, 3, 4);
  const double d = RoughingState().toolShape->FlatTipWidth() * 50 / 100;
  EXPECT_EQ(wb.Cell(kRough, 23, 4), Value(-d / 2));
  EXPECT_TRUE(wb.forms->IsShown(kRootForm));  // the form stays open
}

TEST(RootPassForm, DiskCutterSlotRunsWithHeadAngle90) {
  FormsWorkbook wb;
  wb.Input(kRough, "B29", Value("粗_2"));
  OpenToothBottomPassForm();
  wb.Press(kRootForm);
  wb.ExpectNoEntryFailures();
  EXPECT_EQ(RunObject(RoughingState().toolShape).ToolKind(), ToolKindCode::kDisk);
  ExpectToothBottomRun(wb, 5, 5, 90, 2, 5);
}

TEST(RootPassForm, AnotherToolKindStillRunsTheSlot) {
  FormsWorkbook wb;
  wb.CopySlot(3, 7);
  wb.Input(kRough, "G4", Value("その他"));
  wb.Input(kRough, "B29", Value("粗_3"));
  OpenToothBottomPassForm();
  wb.Press(kRootForm);
  // The run itself refuses the tool kind, with its own message, and restores the sheets.
  EXPECT_EQ(wb.Messages(), std::vector<std::string>{"工具を入力してください。\r\n計算を中止します。"});
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(wb.app.EnableEvents());
}

// "なし" and a text that names no slot alike: the message that asks for the process, the
// settings stored, nothing run, and the program-wide reset closes the form, so that the next
// opening reads the slot's tool again.
TEST(RootPassForm, ButtonWithoutProcessStoresTheSettingsStopsAndClosesTheForm) {
  for (const char* process : {"なし", "foo", "粗_9"}) {
    SCOPED_TRACE(process);
    FormsWorkbook wb;
    wb.OpenRootPassFormForSlot1();
    wb.Input(kRough, "B29", Value(process));
    wb.Type(kRootForm, "TextBox2", "6");
    wb.Press(kRootForm);
    EXPECT_EQ(wb.Messages(), std::vector<std::string>{kSelectProcess});
    EXPECT_TRUE(wb.forms->Failures().empty());
    EXPECT_EQ(wb.Cell(kRough, 31, 2), Value(6.0));
    EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
    EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
    EXPECT_TRUE(wb.app.EnableEvents());
    EXPECT_FALSE(wb.forms->IsLoaded(kRootForm));
    // The next opening, for slot 2's disk cutter, shows that tool's flat tip width.
    wb.Input(kRough, "B29", Value("粗_2"));
    OpenToothBottomPassForm();
    ASSERT_TRUE(wb.forms->IsShown(kRootForm));
    const double r = vb::CDbl(wb.Cell(kRough, 9, 5)), t = vb::CDbl(wb.Cell(kRough, 10, 5)),
                 a = vb::CDbl(wb.Cell(kRough, 11, 5));
    const double flat = (t == 0 ? 0.0 : t - 2 * r * std::tan((90 - a) * 3.14159265358979 / 180 / 2));
    EXPECT_EQ(wb.Control(kRootForm, "Label7").Caption(), "（トップランド " + vb::Format(flat, "0.000") + "mm）");
  }
}

TEST(RootPassForm, InitialisationWithATextThatNamesNoSlotAsksForTheProcess) {
  FormsWorkbook wb;
  wb.Input(kRough, "B29", Value("foo"));
  wb.forms->Get(kRootForm);
  EXPECT_EQ(wb.Messages(), std::vector<std::string>{kSelectProcess});
  EXPECT_TRUE(wb.forms->Failures().empty());
  EXPECT_FALSE(wb.forms->IsLoaded(kRootForm));
}

// ---- pass division form ----

struct DivisionWorkbook : FormsWorkbook {
  DivisionWorkbook() {
    Input("ホブ創成図", "S11", Value(60.0));
    OpenRoughPassForm();
  }
  void Settings(const char* d, const char* p, const char* e, const char* l1, const char* ln, const char* dist,
                const char* process) {
    const char* values[] = {d, p, e, l1, ln};
    for (int k = 0; k < 5; ++k) Type(kDivisionForm, "TextBox" + std::to_string(k + 1), values[k]);
    Type(kDivisionForm, "ComboBox1", dist);
    Type(kDivisionForm, "ComboBox2", process);
  }
  Value Table(int32_t row, int32_t column) { return Cell(kRough, row, column); }
};

TEST(PassDivisionForm, OpensWithTheKeptSettingsListsAndDepthHint) {
  DivisionWorkbook wb;
  wb.ExpectNoEntryFailures();
  ASSERT_TRUE(wb.forms->IsShown(kDivisionForm));
  const char* expected[] = {"0.5", "1", "0.1", "3", "0"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(wb.Control(kDivisionForm, "TextBox" + std::to_string(k + 1)).Text(), expected[k]);
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox1").Text(), "歯先");
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox2").Text(), "粗_1");
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox1").ListCount(), 3);
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox2").ListCount(), 6);
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox2").List(5), Value("粗_6"));
  // (66.117 - 60) / 2 = 3.0585, cut down to two decimals.
  EXPECT_EQ(wb.Control(kDivisionForm, "Label8").Caption(), "3.05");
}

TEST(PassDivisionForm, ButtonFillsTheSlotsTableAndRunsItsCalculation) {
  DivisionWorkbook wb;
  // Levels 5, 3, 1, 0 under the end mill's 10 degree taper.
  wb.Settings("2", "1", "0", "5", "0", "歯先", "粗_1");
  wb.Press(kDivisionForm);
  wb.ExpectNoEntryFailures();
  EXPECT_TRUE(wb.Messages().empty());
  const std::vector<std::pair<double, double>> rows = {{5, 0},    {5, 0.88}, {5, -0.88}, {3, 0},  {3, 0.53},
                                                       {3, -0.53}, {1, 0.18}, {1, -0.18}, {0, 0}};
  for (size_t k = 0; k < rows.size(); ++k) {
    const int32_t row = 23 + static_cast<int32_t>(k);
    EXPECT_EQ(wb.Table(row, 3), Value(rows[k].first)) << row;
    EXPECT_EQ(wb.Table(row, 4), Value(rows[k].second)) << row;
  }
  EXPECT_TRUE(wb.Table(32, 3).IsEmpty());
  // The slot's calculate command ran on the new table.
  EXPECT_EQ(generation::CalcCommands().toolColumn, 3);
  for (int32_t row = 8; row <= 16; ++row) EXPECT_FALSE(wb.Cell(kCoords, row, 2).IsEmpty()) << row;
  EXPECT_TRUE(wb.Cell(kCoords, 17, 2).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
}

TEST(PassDivisionForm, SettingsAreStoredOnlyWhenTheFormCloses) {
  DivisionWorkbook wb;
  wb.Settings("2", "1", "0", "5", "0", "均等", "粗_2");
  wb.Press(kDivisionForm);
  EXPECT_EQ(wb.Cell(kSettings, 3, 34), Value(0.5));
  EXPECT_EQ(wb.Cell(kSettings, 8, 34), Value("歯先"));
  ASSERT_TRUE(wb.forms->CloseByUser(kDivisionForm));
  wb.ExpectNoEntryFailures();
  const Value kept[] = {Value(2.0), Value(1.0), Value(0.0), Value(5.0), Value(0.0), Value("均等"), Value("粗_2")};
  for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(wb.Cell(kSettings, 3 + k, 34), kept[k]) << "AH" << 3 + k;
  EXPECT_TRUE(wb.Sheet(kSettings).ProtectContents());
  // The next opening starts from them.
  OpenRoughPassForm();
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox1").Text(), "均等");
  EXPECT_EQ(wb.Control(kDivisionForm, "TextBox4").Text(), "5");
}

TEST(PassDivisionForm, EveryRefusedInputShowsItsMessageAndLeavesTheTable) {
  struct Case {
    const char *d, *p, *e, *l1, *ln, *process;
    const char* message;
    const char* distribution = "歯先";
  };
  const char* chooseDistribution = "’段の配分’は「歯先」「歯底」「均等」から選択してください。";
  const Case cases[] = {
      {"2", "1", "0", "5", "0", "", "工程を入力してください"},
      {"0", "1", "0", "5", "0", "粗_1", "’切り込み深さ’は 0 より大きい値を入力してください。"},
      {"2", "0", "0", "5", "0", "粗_1", "’ピッチ’は 0 より大きい値を入力してください。"},
      {"2", "1", "0", "0", "5", "粗_1", "最初の段の値は最後の段の値以上で入力してください。"},
      {"2", "1", "-9", "5", "0", "粗_1",
       "横方向の分割数が 0 以下になる段があります。テーパー角または追加幅を見直してください。"},
      {"2", "1", "0", "5", "0", "粗_9", "’工程’は「粗_1」～「粗_6」から選択してください。"},
      {"2", "1", "0", "5", "0", "粗_7", "’工程’は「粗_1」～「粗_6」から選択してください。"},
      // Neither choice would leave the middle levels at 0; with no extra width that used to
      // read as a fault of the taper angle.
      {"2", "1", "0", "5", "0", "粗_1", chooseDistribution, "上から"},
      {"2", "1", "0.5", "5", "0", "粗_1", chooseDistribution, "歯先 "},
      {"2", "1", "0", "5", "0", "粗_1", chooseDistribution, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + c.process + " " + c.distribution);
    DivisionWorkbook wb;
    wb.Settings(c.d, c.p, c.e, c.l1, c.ln, c.distribution, c.process);
    wb.Press(kDivisionForm);
    EXPECT_EQ(wb.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(wb.Table(23, 3), Value(3.0));  // the worked example's table is untouched
    EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
    EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  }
}

TEST(PassDivisionForm, NonNumericTextEndsWithTheErrorMessage) {
  DivisionWorkbook wb;
  wb.Settings("2", "1", "0", "5", "x", "歯先", "粗_1");
  wb.Press(kDivisionForm);
  EXPECT_EQ(FailedCommands(wb.Messages()), std::vector<std::string>{"PassDivisionForm_CommandButton1_Click"});
  EXPECT_EQ(wb.Table(23, 3), Value(3.0));
}

TEST(PassDivisionForm, ARefusedDistributionIsNotKeptForTheNextOpening) {
  DivisionWorkbook wb;
  wb.Settings("2", "1", "0", "5", "0", "上から", "粗_2");
  ASSERT_TRUE(wb.forms->CloseByUser(kDivisionForm));
  wb.ExpectNoEntryFailures();
  EXPECT_EQ(wb.Cell(kSettings, 8, 34), Value("歯先"));
  EXPECT_EQ(wb.Cell(kSettings, 9, 34), Value("粗_2"));
  EXPECT_EQ(wb.Cell(kSettings, 3, 34), Value(2.0));
  OpenRoughPassForm();
  EXPECT_EQ(wb.Control(kDivisionForm, "ComboBox1").Text(), "歯先");
}

TEST(PassDivisionForm, RowLimitClearsTheTableAndSkipsTheCalculation) {
  DivisionWorkbook wb;
  wb.Settings("1", "0.01", "0", "5", "0", "歯先", "粗_1");
  wb.Press(kDivisionForm);
  EXPECT_EQ(wb.Messages(), std::vector<std::string>{
                               "パス数が多くなりすぎているため、’切り込み深さ’や ’ピッチ’を調整し、パス数を減らしてください。"});
  for (int32_t row : {23, 24, 26, 226}) EXPECT_TRUE(wb.Table(row, 3).IsEmpty()) << row;
  EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
}

TEST(PassDivisionForm, SingleLevelWritesOneRowAndRuns) {
  DivisionWorkbook wb;
  wb.Settings("0.5", "1", "0", "2", "2", "均等", "粗_1");
  wb.Press(kDivisionForm);
  EXPECT_TRUE(wb.Messages().empty());
  EXPECT_EQ(wb.Table(23, 3), Value(2.0));
  EXPECT_EQ(wb.Table(23, 4), Value(0.0));
  EXPECT_TRUE(wb.Table(24, 3).IsEmpty());
  EXPECT_FALSE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_TRUE(wb.Cell(kCoords, 9, 2).IsEmpty());
}

TEST(PassDivisionForm, ToothBottomProcessOfTheSlotOpensTheRootPassFormInstead) {
  DivisionWorkbook wb;
  wb.Input(kRough, "B29", Value("粗_1"));
  wb.Settings("2", "1", "0", "5", "0", "歯先", "粗_1");
  wb.Press(kDivisionForm);
  wb.ExpectNoEntryFailures();
  EXPECT_TRUE(wb.forms->IsShown(kRootForm));
  EXPECT_EQ(wb.Table(23, 3), Value(5.0));
  EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
}

}  // namespace
}  // namespace palvex::roughing
