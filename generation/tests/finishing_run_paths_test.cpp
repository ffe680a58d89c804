// Paths of the finishing run beyond the plain one: the reversal of tool 2, extra tilt, the
// equivalent gear, the tool-section aborts, a run refused, the end-mill checks and the buttons.
#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include <ostream>

#include <cmath>

#include "runtime/conversions.h"

#include "generation/calc_commands.h"
#include "generation/endmil_cutter_generation.h"
#include "generation/generation_worksheet_functions.h"
#include "generation/tests/finishing_run_fixture.h"
#include "geometry/process_formulas.h"
#include "headless/charts/chart_svg.h"
#include "runtime/program_constants.h"

namespace palvex::generation {
namespace {

using palvex::testing_support::FailedCommands;

// Runs the finishing commands on a headless workbook and compares the cells, messages and module
// state they leave. The fixture loads the template and resets the module state for each test, so a
// cell that a test does not type keeps its template value. The usual path is to type tool rows,
// press a command, then read the coordinates from row 8 and the results from row 7. Entries called
// directly take an array of pointers to locals, and the sheet selected beforehand can decide which
// sheets they write.
const ToolCommand kEndMill1{"RunEndMillTool1", &kEndMillSheets, 1};
// Tool 2 reads column 4 and writes from result column 13 * 1 + 2 = 15 and coordinate column 6 * 1
// + 2 = 8.
const ToolCommand kEndMill2{"RunEndMillTool2", &kEndMillSheets, 2};
const ToolCommand kCutter1{"RunCutterTool1", &kCutterSheets, 1};
const ToolCommand kCutter2{"RunCutterTool2", &kCutterSheets, 2};

// The fixture is not itself a gtest class, so it can be combined with Test here and with
// TestWithParam further down.
class Paths : public ::testing::Test, public FinishingRunFixture {
 protected:
  // Copies the tool rows of one column into another of the same sheet.
  void CopyTool(const char* tab, int32_t from, int32_t to) {
    // Rows 13 to 40 cover every tool row that the tests of this file type into, 16 to 39, flags
    // included.
    for (int32_t row = 13; row <= 40; ++row) Put(tab, row, to, Get(tab, row, from));
  }
};

TEST_F(Paths, Tool2ListsThePassesOfTheSameToolInReverseOrder) {
  for (const ToolCommand* pair : {&kEndMill1, &kCutter1}) {
    const ToolCommand& first = *pair;
    const ToolCommand second{first.kind->endMill ? "RunEndMillTool2" : "RunCutterTool2", first.kind, 2};
    // With column 4 a copy of column 3, the order of the passes is the only difference left
    // between the two runs.
    CopyTool(first.kind->generationTab, 3, 4);
    Press(first);
    Press(second);
    auto a = Coordinates(first), b = Coordinates(second);
    // A block of one row would equal its own reversal, so the comparison needs several passes to
    // prove anything.
    ASSERT_GT(a.size(), 2u);
    ASSERT_EQ(a.size(), b.size());
    // Whole rows of six values must match exactly: with 5 passes, row 0 of tool 2 is row 4 of tool
    // 1.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i], a[a.size() - 1 - i]) << first.command << " row " << i;
  }
}

TEST_F(Paths, TheSameToolOnBothSheetsWritesToTheSheetOfTheActiveKind) {
  Press(kCutter1);
  EXPECT_TRUE(Get(kCutterSheets.coordinatesTab, 8, 2).IsNumber());
  EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, 8, 2).IsEmpty());
  // The driver called with head angle 0 on the disk-cutter sheet still writes the disk sheets.
  int16_t tool = 5, result = 28, coord = 14, head = 0;
  // The columns are those of tool 3: 3 + 2 = 5, 13 * 2 + 2 = 28 and 6 * 2 + 2 = 14. Entries take
  // their numbers by reference, hence the pointers.
  void* args[] = {&tool, &result, &coord, &head};
  // The driver picks its sheets from the active one, so the selection has to come before the call.
  Tab(kCutterSheets.generationTab).Select();
  Call("RunEndmilCutterGeneration", args);
  EXPECT_TRUE(Get(kCutterSheets.coordinatesTab, 8, 14).IsNumber());
  EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, 8, 14).IsEmpty());
  EXPECT_EQ(Number(kCutterSheets.coordinatesTab, 5, 14), CutterTiltDeg(20, 15, 20));
}

TEST_F(Paths, ARunWithNoGenerationSheetActiveIsRefusedUntouched) {
  // A marker in the first result row: a run that got as far as clearing its old results would wipe
  // it.
  Put(kEndMillSheets.resultTab, 7, 2, Value(5.0));
  int16_t tool = 3, result = 2, coord = 2, head = 0;
  void* args[] = {&tool, &result, &coord, &head};
  Tab(kHobGenerationTab).Select();
  Call("RunEndmilCutterGeneration", args);
  EXPECT_EQ(GenerationState().abortFlag, -1);
  EXPECT_EQ(Get(kEndMillSheets.resultTab, 7, 2), Value(5.0));
  EXPECT_TRUE(Tab(kEndMillSheets.resultTab).ProtectContents());
  EXPECT_EQ(App().ActiveSheet().Name(), kHobGenerationTab);
  // The refusal is silent; only the abort flag tells the caller that nothing ran.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Paths, ExtraTiltEntersTheCutterTiltOnlyWhenRow26IsSet) {
  Press(kCutter1);
  auto plain = Coordinates(kCutter1);
  // Rows 27 and 28 are filled while the flag in row 26 is still off, so the next run must give the
  // same block as before.
  Put(kCutterSheets.generationTab, 27, 3, Value(2.0));
  Put(kCutterSheets.generationTab, 28, 3, Value(0.05));
  Press(kCutter1);
  EXPECT_EQ(Coordinates(kCutter1), plain);  // row 26 still "なし"
  Put(kCutterSheets.generationTab, 26, 3, Value("あり"));
  Press(kCutter1);
  // The extra tilt of 2 is added to the third argument: 20 + 2 = 22.
  EXPECT_EQ(Number(kCutterSheets.coordinatesTab, 5, 2), CutterTiltDeg(20, 15, 22));
  EXPECT_NE(Coordinates(kCutter1), plain);
  const EndmilCutterGenerationState& s = GenerationState();
  EXPECT_EQ(s.geometry.toolTiltAngleDeg, 20 - 20 - 2.0);
  EXPECT_NE(s.extraTiltShift, 0);
}

TEST_F(Paths, TheEquivalentGearKeepsTheRootDiameterOfTheInputGear) {
  // Guards the template: without this flag the effective gear is the input gear, and the
  // comparisons below would have no equivalent gear to look at.
  ASSERT_EQ(vb::CStr(Get(kEndMillSheets.generationTab, 29, 3)), "あり");
  Press(kEndMill1);
  ASSERT_TRUE(Messages().empty());
  const EndmilCutterGenerationState& s = GenerationState();
  ASSERT_NE(s.effectiveGear, s.inputGear);
  ASSERT_NE(s.effectiveHob, s.inputHob);
  const Gear& in = *s.inputGear;
  const Gear& eq = *s.effectiveGear;
  EXPECT_EQ(eq.NormalPressureAngle(), s.toolSection->TaperAngle());
  EXPECT_EQ(eq.TeethCount(), in.TeethCount());
  // Half the pitch, module * pi / 2. The comparison is exact, so it relies on the module's own pi
  // constant and this order of operations.
  EXPECT_EQ(s.effectiveHob->ToothThickness(), eq.NormalModule() * kPi15 / 2);
  EXPECT_EQ(s.effectiveHob->WholeDepth(), s.inputHob->WholeDepth());
  // The reference root diameter comes from the input hob and input gear alone, independent of the
  // equivalent pair under test.
  const double dr0 = s.inputHob->GeneratedRootDiameter(in.TeethCount(), in.HelixAngle(), in.NormalProfileShift());
  EXPECT_NEAR(s.geometry.generatedRootDiameter, dr0, 1e-9);
  // The module must differ; otherwise the equal root diameter would only show that the gear was
  // left as it was.
  EXPECT_NE(eq.NormalModule(), in.NormalModule());
}

TEST_F(Paths, AFlagWithATrailingBlankIsNoEquivalentGear) {
  // The flag is compared as exact text, so one trailing blank makes it count as not set.
  Put(kEndMillSheets.generationTab, 29, 3, Value("あり "));
  Press(kEndMill1);
  const EndmilCutterGenerationState& s = GenerationState();
  EXPECT_EQ(s.effectiveGear, s.inputGear);
  EXPECT_EQ(s.effectiveHob, s.inputHob);
}

// The cells are row and value pairs typed into the tool column of the command; the messages are
// the complete list expected, in order.
struct AbortCase {
  const char* name;
  const ToolCommand* command;
  std::vector<std::pair<int32_t, Value>> cells;
  std::vector<std::string> messages;
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

// Messages are compared byte for byte, CR LF included. The two tool-section texts end with
// 描画を中止します。, the flute text with 計算を中止します。
const std::string kTip = "仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。";
const std::string kShoulder = "肩角（ash）が 0 のため形状が成立しません。\r\n描画を中止します。";
const std::string kFlutes = "口数・溝数 を正しく設定してください\r\n計算を中止します。";

class Aborts : public ::testing::TestWithParam<AbortCase>, public FinishingRunFixture {};

TEST_P(Aborts, ShowTheirMessagesAndLeaveTheBlocksEmpty) {
  const AbortCase& a = GetParam();
  const ToolCommand& c = *a.command;
  // A good run first fills the blocks, so finding them empty later shows that the aborted run
  // cleared them.
  Press(c);
  ASSERT_TRUE(Get(c.kind->coordinatesTab, 8, c.coordColumn()).IsNumber());
  // The pass count in row 18 is noted before the faulty values go in; an aborted run must leave it
  // as the good run wrote it.
  const Value count = Get(c.kind->generationTab, 18, c.toolColumn());
  for (const auto& [row, v] : a.cells) Put(c.kind->generationTab, row, c.toolColumn(), v);
  // Drops the records of the first run, so the comparison sees the messages of the faulty run
  // only.
  App().Dialogs().ClearRecords();
  Press(c);
  EXPECT_EQ(Messages(), a.messages);
  EXPECT_TRUE(Get(c.kind->coordinatesTab, 8, c.coordColumn()).IsEmpty());
  EXPECT_TRUE(Get(c.kind->resultTab, 7, c.resultColumn()).IsEmpty());
  EXPECT_EQ(Get(c.kind->generationTab, 18, c.toolColumn()), count);
  EXPECT_TRUE(Tab(c.kind->generationTab).ProtectContents());
  EXPECT_TRUE(Tab(c.kind->resultTab).ProtectContents());
  EXPECT_TRUE(Tab(c.kind->coordinatesTab).ProtectContents());
  // An abort must still pass through the restoring of the host's switches, or the workbook would
  // stay frozen for the user.
  EXPECT_TRUE(App().ScreenUpdating());
  EXPECT_TRUE(App().EnableEvents());
}

// The same fault sits in different rows on the two sheets: the shoulder angle is row 38 for end
// mills and 39 for cutters. The case with two faults expects two messages from one press, since
// the tip-width fault does not keep the flute check from running.
INSTANTIATE_TEST_SUITE_P(
    ToolSections, Aborts,
    ::testing::Values(
        AbortCase{"EndMillShoulderZero", &kEndMill1, {{38, Value(0.0)}}, {kShoulder}},
        AbortCase{"CutterShoulderZero", &kCutter1, {{39, Value(0.0)}}, {kShoulder}},
        AbortCase{"EndMillTipWidth", &kEndMill2, {{35, Value(0.1)}}, {kTip}},
        AbortCase{"CutterTipWidthThenFlutes", &kCutter2, {{33, Value(0.1)}, {17, Value(0.0)}}, {kTip, kFlutes}},
        AbortCase{"EndMillStartsZero", &kEndMill1, {{16, Value(0.0)}}, {kFlutes}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Paths, AnEndMillWithoutShoulderWhoseShankContinuesTheFlanksIsBuilt) {
  Put(kEndMillSheets.generationTab, 38, 3, Value(0.0));
  // w of a fully rounded tip: 2 r tan((90 - taper) / 2) + 2 L tan(taper), with the module's pi / 180.
  const double r = Number(kEndMillSheets.generationTab, 34, 3), taper = Number(kEndMillSheets.generationTab, 36, 3);
  const double length = Number(kEndMillSheets.generationTab, 37, 3);
  const double k = Constants().piOver180;
  // The tip's share plus the widening of both flanks over the cutting length. With r = 1, taper 20
  // and length 10, it is 2 * tan(35°) + 20 * tan(20°) = 1.400 + 7.279 = 8.680.
  const double w = 2 * r * std::tan((90 - taper) * k / 2) + 2 * length * std::tan(taper * k);
  // With the shank exactly as wide as the flanks at the cutting length there is no step to bridge,
  // so the zero shoulder angle that aborts in EndMillShoulderZero is accepted here.
  Put(kEndMillSheets.generationTab, 39, 3, Value(w));
  Put(kEndMillSheets.generationTab, 32, 3, Value(length + 5));
  Press(kEndMill1);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(GenerationState().toolSection->ShoulderDepth(), length);
}

// The message is the first part only; the test appends the closing line that the check adds to it.
struct GearCheckCase {
  double taper;
  double helix;
  const char* flag;
  const char* message;  // nullptr: passes
};
inline void PrintTo(const GearCheckCase& c, std::ostream* os) { *os << "taper " << c.taper << " helix " << c.helix; }

class EndMillForGear : public ::testing::TestWithParam<GearCheckCase>, public FinishingRunFixture {};

TEST_P(EndMillForGear, ShowsAtMostOneMessage) {
  const GearCheckCase& g = GetParam();
  // The taper and the flag belong to tool 2 in column 4, while the helix angle is a gear value on
  // the hob sheet.
  Put(kEndMillSheets.generationTab, 36, 4, Value(g.taper));
  Put(kEndMillSheets.generationTab, 29, 4, Value(g.flag));
  Put(kHobGenerationTab, 8, 3, Value(g.helix));
  // The check reports through this flag, so it starts at 0 and a passing case must leave it there.
  CalcCommands().abortFlag = 0;
  int16_t column = 4;
  void* args[] = {&column};
  Tab(kHobGenerationTab).Select();  // the check reads its sheet whatever is active
  Call("CheckEndMillForGear", args);
  if (g.message) {
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], std::string(g.message) + "\r\n計算を中止します。");
    EXPECT_EQ(CalcCommands().abortFlag, -1);
  } else {
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(CalcCommands().abortFlag, 0);
  }
}

// At taper 0 the flag あり and a helix are each refused. At taper 5 a helix of 20 is refused only
// with なし, while an empty flag passes. At taper 0, helix 15 and なし, the radius-mill message is the
// one shown, not the one that taper 5 gets.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndMillForGear,
    ::testing::Values(GearCheckCase{0, 0, "なし", nullptr},
                      GearCheckCase{0, 0, "あり", "ラジアス（スクエア）のエンドミルでは、転位歯切を出来ません。"},
                      GearCheckCase{0, 15, "なし", "ラジアス（スクエア）のエンドミルでは、はすば歯車を加工出来ません。"},
                      GearCheckCase{5, 20, "", nullptr}, GearCheckCase{5, 20, "あり", nullptr},
                      GearCheckCase{5, 20, "なし", "転位歯切なしで、はすば歯車を加工出来ません。"},
                      GearCheckCase{5, 0, "なし", nullptr},
                      GearCheckCase{-1, 0, "あり", "エンドミルのテーパー角を見直してください"}));

TEST_F(Paths, AnEndMillCommandWithBothFaultsShowsOnlyTheCompletenessMessage) {
  Put(kEndMillSheets.generationTab, 36, 3, Value(0.0));  // radius mill on a helical gear
  // An empty Value blanks the cutting length. The completeness check comes first and stops the
  // command, so the message about the radius mill must not follow.
  Put(kEndMillSheets.generationTab, 37, 3, Value());
  Press(kEndMill1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "工具諸元を全て入力してください。\r\n計算を中止します。");
}

TEST_F(Paths, TheCompletenessCheckFailsOnAnyOtherSheet) {
  // The check takes its column from the shared command state, which a calculate command would have
  // set before calling it.
  CalcCommands().toolColumn = 3;
  Tab(kHobGenerationTab).Select();
  Call("CheckToolDataComplete");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(CalcCommands().abortFlag, -1);
}

TEST_F(Paths, TheCalculateButtonsRunTheirCommands) {
  // The coordinate column identifies the tool: 8 = 6 * 1 + 2 is tool 2 and 14 = 6 * 2 + 2 is tool
  // 3.
  const struct {
    const GenerationSheetKind* kind;
    int32_t coordColumn;
  } sheets[] = {{&kEndMillSheets, 8}, {&kCutterSheets, 14}};
  for (const auto& s : sheets) {
    Tab(s.kind->generationTab).Select();
    const std::string button = s.coordColumn == 8 ? "CommandButton_tool2" : "CommandButton_tool3";
    App().PressButton(s.kind->generationTab, button);
    EXPECT_TRUE(Get(s.kind->coordinatesTab, 8, s.coordColumn).IsNumber()) << s.kind->generationTab;
  }
  // Each button pressed must have led to a registered entry; a name without one would be listed
  // here.
  EXPECT_TRUE(App().UnresolvedEntries().empty());
}

TEST_F(Paths, TheEndMillChartDrawsOneOutlineAPassOnEachFlank) {
  Press(kEndMill1);
  // Rows 18 and 19 hold two pass counts, and one more pass comes on top: counts of 10 and 8 would
  // give 19 outlines.
  const int32_t passes = static_cast<int32_t>(Number(kEndMillSheets.generationTab, 18, 3) +
                                              Number(kEndMillSheets.generationTab, 19, 3)) + 1;
  const std::string svg = headless::DrawChartSvg(*Tab(kEndMillSheets.generationTab).ChartObject("グラフ 1"));
  // Counts the places where the needle occurs. The needles include the closing quote of the series
  // number, so series 1 does not also match 10 or 12.
  auto count = [&](const std::string& needle) {
    int32_t k = 0;
    for (size_t at = svg.find(needle); at != std::string::npos; at = svg.find(needle, at + 1)) ++k;
    return k;
  };
  EXPECT_EQ(count("<polyline data-series=\"1\""), passes);
  EXPECT_EQ(count("<polyline data-series=\"2\""), passes);
  // Series 3 is the first series of tool 2 (2 * 2 - 1), which has not run, so it must draw
  // nothing.
  EXPECT_EQ(count("<polyline data-series=\"3\""), 0);
}

TEST_F(Paths, RowsBeyond32767AreWrittenBoundAndClearedByTheNextRun) {
  const char* tab = kEndMillSheets.generationTab;
  // Row 20 makes the run take its counts from rows 21 and 22: 300 + 200 + 1 = 501 passes.
  Put(tab, 20, 3, Value("あり"));
  Put(tab, 21, 3, Value(300.0));
  Put(tab, 22, 3, Value(200.0));
  Press(kEndMill1);
  ASSERT_TRUE(Messages().empty());
  // Table rows up to the last point: 500 passes of 78 rows and 76 rows of the last one, 39076 in
  // all. As the results start in row 7, that point lies in row 39076 + 6 = 39082, beyond what 16
  // bits can hold.
  const int32_t u = 500 * 78 + 76;
  EXPECT_TRUE(Get(kEndMillSheets.resultTab, u + 6, 2 + 9).IsNumber());
  EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, 8 + 500, 2).IsNumber());
  // Column K is 2 + 9 = 11, and the bound range ends four rows below the last point, at 39086.
  EXPECT_EQ(SeriesX(tab, 1), std::string(kEndMillSheets.resultTab) + "!$K$7:$K$" + std::to_string(u + 10));
  // A shorter run leaves nothing of the longer one below its own rows.
  Put(tab, 20, 3, Value("なし"));
  // The short run must clear by what the sheet holds, not by its own length, or row 39082 would
  // keep its old number.
  Press(kEndMill1);
  EXPECT_TRUE(Get(kEndMillSheets.resultTab, u + 6, 2 + 9).IsEmpty());
  EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, 8 + 500, 2).IsEmpty());
}

TEST_F(Paths, APassTableBeyondTheSheetFailsBeforeItsPointTablesAreBuilt) {
  const char* tab = kEndMillSheets.generationTab;
  Put(tab, 20, 3, Value("あり"));
  // The counts give 20000 + 20000 + 1 = 40001 passes, which need 40000 * 78 + 76 = 3120076 rows.
  // The limit of 1048570 is the sheet's 1048576 rows less the six above the results.
  Put(tab, 21, 3, Value(20000.0));
  Put(tab, 22, 3, Value(20000.0));
  Press(kEndMill1);
  EXPECT_EQ(FailedCommands(Messages()), std::vector<std::string>{"RunEndMillTool1"});
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("The point tables of 40001 passes need 3120076 rows; the result sheet holds at most 1048570."),
            std::string::npos)
      << Messages()[0];
  // The refusal has to come before the tables are allocated, so the position table is still empty.
  EXPECT_TRUE(GenerationState().passPositionTable.Size() == 0);
  EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, 8, 2).IsEmpty());
  EXPECT_TRUE(Tab(kEndMillSheets.resultTab).ProtectContents());
  EXPECT_TRUE(App().ScreenUpdating());
  EXPECT_TRUE(App().EnableEvents());
}

// A tip diameter far beyond any gear makes the pass count far beyond any sheet: it is refused,
// naming the count and the limit, before a table is sized from it (1e9 once asked for 18 GB).
TEST_F(Paths, ATipDiameterFarBeyondTheGearIsRefusedBeforeAnyTableIsSized) {
  // The negative diameter is included because its pass count must be refused as well, not taken
  // for a small one.
  for (double tip : {1e9, 1e8, -1e8}) {
    SCOPED_TRACE(tip);
    Put(kHobGenerationTab, 13, 3, Value(tip));
    // The dialogs pile up over the loop, as all three values use one workbook, so each turn
    // expects exactly one more than before.
    const size_t before = Messages().size();
    Press(kEndMill1);
    ASSERT_EQ(Messages().size(), before + 1);
    // Only the end of the text is matched, because the pass count in front of it changes with the
    // diameter.
    EXPECT_NE(Messages().back().find("passes; the result sheet holds at most 1048570."), std::string::npos)
        << Messages().back();
    EXPECT_TRUE(GenerationState().tables.passes.empty());
    EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, 8, 2).IsEmpty());
    EXPECT_TRUE(App().ScreenUpdating());
  }
}

TEST_F(Paths, ARowLeftInTheLastRowOfTheSheetIsClearedToo) {
  host::Worksheet& result = Tab(kEndMillSheets.resultTab);
  host::Worksheet& coordinates = Tab(kEndMillSheets.coordinatesTab);
  // Column 14 is the last of tool 1's 13 result columns, 2 to 14, so the marker sits in the far
  // corner of the area to be cleared.
  Put(kEndMillSheets.resultTab, result.RowsCount(), 2 + 12, Value(5.0));
  Put(kEndMillSheets.coordinatesTab, coordinates.RowsCount(), 2, Value(5.0));
  Press(kEndMill1);
  EXPECT_TRUE(Get(kEndMillSheets.resultTab, result.RowsCount(), 2 + 12).IsEmpty());
  EXPECT_TRUE(Get(kEndMillSheets.coordinatesTab, coordinates.RowsCount(), 2).IsEmpty());
}

// A step entered on its own before any run finds no gear, hob or tool: it must end through the
// entry's trap like any host error, never take the host down.
TEST_F(Paths, AStepEnteredBeforeAnyRunEndsWithItsErrorMessage) {
  Tab(kEndMillSheets.generationTab).Select();
  int16_t head = 0;
  void* headArg[] = {&head};
  Call("ComputePassGeometry");
  Call("CountTipPasses");
  Call("BuildPassTable", headArg);
  Call("BuildToolOutlines", headArg);
  Call("BuildPassPositionTable", headArg);
  Call("BuildGenerationPolyline");
  // Set directly in the state, since no run has read the sheet. Without the flag the step would
  // simply take over the input gear and never need the missing data.
  GenerationState().inputs.equivalentGearFlag = "あり";
  Call("PrepareEffectiveGearAndHob");
  EXPECT_FALSE(GenerationState().effectiveGear);
  // One message for each entry, in the order of the calls: a failed step does not keep the next
  // one from being entered.
  EXPECT_EQ(FailedCommands(Messages()), (std::vector<std::string>{"ComputePassGeometry", "CountTipPasses", "BuildPassTable", "BuildToolOutlines", "BuildPassPositionTable", "BuildGenerationPolyline", "PrepareEffectiveGearAndHob"}));
  EXPECT_TRUE(GenerationState().tables.passes.empty());
  EXPECT_EQ(GenerationState().passPositionTable.Size(), 0);
}

TEST(WorksheetFunctions, CutterTiltAndTransverseAngleInDegrees) {
  const double pi = kPi15;
  // When the first and third arguments are equal, the tilt comes out as the second one; with the
  // second at 0 it is exactly 0.
  EXPECT_NEAR(CutterTiltDeg(20, 15, 20), 15, 1e-12);
  EXPECT_EQ(CutterTiltDeg(20, 0, 10), 0);
  // atan(tan(20°) / cos(15°)): 0.36397 / 0.96593 = 0.37681, which is 20.6469 degrees.
  EXPECT_NEAR(ProcessFormulas::TransverseAngleDeg(20, 15, 0), 20.646896, 1e-6);
  // The third angle is taken off the first, 20 - 5 = 15. With the second at 0 the formula gives
  // back about 15, written out here in the same steps because the comparison is exact.
  EXPECT_EQ(ProcessFormulas::TransverseAngleDeg(20, 0, 5), std::atan(std::tan(15 * pi / 180)) * 180 / pi);
  // Through the entries: Variants in, the cell error 2015 when a text is not a number.
  const EntryDescriptor* e = EntryTable::Find("TransverseAngleDeg");
  ASSERT_NE(e, nullptr);
  // One letter for each argument: all three arrive as Variants, so a text reaches the function and
  // has to be turned into a cell error there.
  EXPECT_STREQ(e->forms, "vvv");
  Value p("abc"), q(15.0), r(0.0), result;
  void* args[] = {&p, &q, &r};
  e->invoke(&result, args);
  EXPECT_EQ(result, Value::Error(kCellErrorValue));
}

}  // namespace
}  // namespace palvex::generation
