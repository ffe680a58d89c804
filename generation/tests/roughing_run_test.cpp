#include <gtest/gtest.h>

#include "generation/roughing_paths.h"
#include "generation/roughing_state.h"
#include "generation/tests/roughing_workbook.h"
#include "geometry/gear.h"
#include "profiles/hob_profile.h"
#include "profiles/tool_shape.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {
namespace {

using testing::RoughingWorkbook;

constexpr const char* kCoords = "粗加工加工座標";
constexpr const char* kResults = "計算結果（粗加工）";
constexpr const char* kRough = "粗加工";

void RunSlot(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn, int16_t headAngle, int16_t bottomMode) {
  RunRoughingCalculation(toolColumn, resultColumn, coordColumn, headAngle, bottomMode);
}

// The root diameter the worked example's hob generates: z mn / cos(beta) - 2 datum depth + 2 mn x.
double WorkedRootDiameter() {
  HobProfile hob;
  hob.SetNormalModule(2.0);
  hob.SetPressureAngle(20.0);
  hob.SetAddendum(2.5);
  hob.SetToothThickness(3.14159265358979);
  hob.SetWholeDepth(4.5);
  hob.SetTipRadius(0.6);
  return hob.GeneratedRootDiameter(30.0, 15.0, 0.0);
}

int32_t FilledRows(host::Worksheet& sheet, int32_t column, int32_t firstRow) {
  int32_t last = firstRow - 1;
  for (int32_t row = firstRow; row < firstRow + 20000; ++row)
    if (!sheet.Cells(row, column)->GetValue().IsEmpty()) last = row;
  return last;
}

TEST(RoughingRun, EndMillOffsetTableGivesOneCoordinateRowAPass) {
  RoughingWorkbook wb;
  RunSlot(3, 2, 2, 0, 0);
  EXPECT_TRUE(wb.Messages().empty());
  const double rootRadius = WorkedRootDiameter() / 2;
  const double radial[] = {3.0, 2.0, 1.0, 0.25};
  const double lateral[] = {0.0, 0.0, -0.1, 0.1};
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(wb.Cell(kCoords, 8 + k, 2), Value(0.0));
    EXPECT_EQ(wb.Cell(kCoords, 8 + k, 3), Value(lateral[k]));
    EXPECT_EQ(wb.Cell(kCoords, 8 + k, 4), Value(rootRadius + radial[k]));
  }
  EXPECT_TRUE(wb.Cell(kCoords, 12, 2).IsEmpty());
  EXPECT_EQ(wb.Cell(kCoords, 5, 2), Value(0.0));  // an end mill is not tilted
  // Outline 76 rows, transverse outline x / cos(beta), outline path 3 * 78 + 76 rows.
  EXPECT_EQ(FilledRows(wb.Sheet(kResults), 2, 4), 79);
  const double cosBeta = vb::Cos(15.0 * Constants().piOver180);
  for (int32_t row : {4, 20, 40, 79}) {
    const double x = wb.Cell(kResults, row, 2).AsDouble();
    EXPECT_DOUBLE_EQ(wb.Cell(kResults, row, 4).AsDouble(), x / cosBeta);
    EXPECT_EQ(wb.Cell(kResults, row, 5), wb.Cell(kResults, row, 3));
  }
  EXPECT_EQ(FilledRows(wb.Sheet(kResults), 6, 4), 3 + 3 * 78 + 76);
  EXPECT_TRUE(wb.Cell(kResults, 4 + 76, 6).IsEmpty());
  EXPECT_TRUE(wb.Cell(kResults, 4 + 77, 7).IsEmpty());
  EXPECT_EQ(wb.Cell(kRough, 36, 2), Value("なし"));
  // Every sheet of the run is protected again and the host's switches are back.
  for (const char* tab : {kRough, kResults, kCoords, "拡大確認"}) EXPECT_TRUE(wb.Sheet(tab).ProtectContents()) << tab;
  EXPECT_TRUE(wb.app.ScreenUpdating());
  EXPECT_TRUE(wb.app.EnableEvents());
}

TEST(RoughingRun, ChartSeriesOfTheSlotReachTenRowsPastThePath) {
  RoughingWorkbook wb;
  RunSlot(5, 8, 5, 90, 0);
  const int32_t rows = 3 * 78 + 76;
  const std::string x = "$L$4:$L$" + std::to_string(rows + 10);
  const std::string y = "$M$4:$M$" + std::to_string(rows + 10);
  for (const char* tab : {kRough, "拡大確認"}) {
    auto series = wb.Sheet(tab).ChartObject("グラフ 1")->FullSeries(2);
    ASSERT_TRUE(series->XValues()) << tab;
    EXPECT_EQ(series->XValues()->Address(), x) << tab;
    EXPECT_EQ(series->Values()->Address(), y) << tab;
    EXPECT_EQ(&series->XValues()->Sheet(), &wb.Sheet(kResults));
    EXPECT_FALSE(wb.Sheet(tab).ChartObject("グラフ 1")->FullSeries(1)->XValues()) << tab;
  }
}

TEST(RoughingRun, DiskCutterCoordinatesAreTurnedByTheHeadAngle) {
  RoughingWorkbook wb;
  RunSlot(5, 8, 5, 90, 0);
  const double theta = 90 * Constants().piOver180;
  const double z = WorkedRootDiameter() / 2 + 1.0;
  const double y = -0.1;
  EXPECT_EQ(wb.Cell(kCoords, 10, 5), Value(0.0 - theta * 180 / Constants().pi));
  EXPECT_EQ(wb.Cell(kCoords, 10, 6), Value(y * vb::Cos(theta) - z * vb::Sin(theta)));
  EXPECT_EQ(wb.Cell(kCoords, 10, 7), Value(y * vb::Sin(theta) + z * vb::Cos(theta)));
  EXPECT_NEAR(wb.Cell(kCoords, 10, 6).AsDouble(), -z, 1e-12);
  EXPECT_EQ(wb.Cell(kCoords, 5, 5), Value(15.0));  // the cutter is tilted by the helix angle
}

TEST(RoughingRun, ToothBottomModeRebuildsTheOffsetTable) {
  RoughingWorkbook wb;
  RunSlot(5, 8, 5, 90, -1);
  EXPECT_TRUE(wb.Messages().empty());
  ToolShape& tool = *RoughingState().toolShape;
  const double d = tool.FlatTipWidth() * 50.0 / 100;
  // Five passes: C -2, -1, 0, 1, 2 (less the head angle), lateral -d/2 .. d/2, on the root circle.
  const double theta = 90 * Constants().piOver180;
  for (int32_t k = 0; k < 5; ++k) {
    const double c = -2.0 + 1.0 * k;
    const double lateral = -d / 2 + (d / 4) * k;
    EXPECT_EQ(RoughingState().roughPassTable[static_cast<size_t>(k)], (PassRow{c, 0.0, lateral}));
    EXPECT_EQ(wb.Cell(kCoords, 8 + k, 5), Value(c - theta * 180 / Constants().pi));
    EXPECT_EQ(wb.Cell(kRough, 23 + k, 5), Value(0.0));
    EXPECT_EQ(wb.Cell(kRough, 23 + k, 6), Value(lateral));
  }
  EXPECT_TRUE(wb.Cell(kCoords, 13, 5).IsEmpty());
  EXPECT_TRUE(wb.Cell(kRough, 28, 5).IsEmpty());
}

TEST(RoughingRun, ToothBottomCountBelowTwoStopsBeforeAnything) {
  RoughingWorkbook wb;
  wb.Input(kRough, "B31", Value(1.9));
  RunSlot(5, 8, 5, 90, -1);
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "パス配置分割数は 2 以上で入力してください。\r\n計算を中止します。");
  EXPECT_TRUE(wb.Cell(kCoords, 8, 5).IsEmpty());
  EXPECT_EQ(wb.Cell(kRough, 23, 5), Value(3.0));  // the offset table is untouched
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(wb.app.ScreenUpdating());
  EXPECT_TRUE(wb.app.EnableEvents());
  // A button run never reads B31.
  RunSlot(5, 8, 5, 90, 0);
  EXPECT_EQ(wb.Messages().size(), 1u);
  EXPECT_FALSE(wb.Cell(kCoords, 8, 5).IsEmpty());
}

TEST(RoughingRun, ToothBottomCountBeyondTheTableIsRefused) {
  RoughingWorkbook wb;
  for (double count : {204.5, 1e12}) {
    wb.Input(kRough, "B31", Value(count));
    RunSlot(5, 8, 5, 90, -1);
  }
  ASSERT_EQ(wb.Messages().size(), 2u);
  EXPECT_EQ(wb.Messages()[0], "パス配置分割数は 204 以下で入力してください。\r\n計算を中止します。");
  EXPECT_EQ(wb.Messages()[1], wb.Messages()[0]);
  wb.Input(kRough, "B31", Value(204.0));
  RunSlot(5, 8, 5, 90, -1);
  EXPECT_EQ(wb.Messages().size(), 2u);
  EXPECT_FALSE(wb.Cell(kRough, 226, 6).IsEmpty());
  EXPECT_FALSE(wb.Cell(kCoords, 211, 5).IsEmpty());
  EXPECT_TRUE(wb.Cell(kCoords, 212, 5).IsEmpty());
}

// A fractional count would spread the passes beyond -B30..B30 and the tip width: refused
// like a count below two, before the offset table or the coordinates are touched.
TEST(RoughingRun, ToothBottomCountThatIsNoWholeNumberIsRefused) {
  for (double count : {2.5, 3.5, 203.5}) {
    SCOPED_TRACE(count);
    RoughingWorkbook wb;
    wb.Input(kRough, "B31", Value(count));
    RunSlot(5, 8, 5, 90, -1);
    EXPECT_EQ(wb.Messages(), std::vector<std::string>{"パス配置分割数は整数で入力してください。\r\n計算を中止します。"});
    EXPECT_TRUE(wb.Cell(kCoords, 8, 5).IsEmpty());
    EXPECT_EQ(wb.Cell(kRough, 23, 5), Value(3.0));
    EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  }
}

// The first point of the first pass's first section (the plane at +half, turned by the pass's
// C angle 0 less the helix twist over half) stands in the first row of the section columns, and
// an empty row follows the section.
void ExpectFirstSweptSection(RoughingWorkbook& wb, int32_t column, const PointArray& first, double half) {
  const double phi = 0.0 - (half / RoughingState().gear->HelixLead()) * 2 * Constants().pi;
  const double u = first.At(1, 1).AsDouble() + 0.0;
  const double v = first.At(1, 2).AsDouble() + (WorkedRootDiameter() / 2 + 3.0);
  EXPECT_EQ(wb.Cell(kResults, 4, column), Value(u * vb::Cos(phi) - v * vb::Sin(phi)));
  EXPECT_EQ(wb.Cell(kResults, 4, column + 1), Value(u * vb::Sin(phi) + v * vb::Cos(phi)));
  EXPECT_TRUE(wb.Cell(kResults, 4 + first.Count(1), column).IsEmpty());
  EXPECT_FALSE(wb.Cell(kResults, 5 + first.Count(1), column).IsEmpty());
}

TEST(RoughingRun, SweptSectionOfAnEndMillCutsItWithPlanes) {
  RoughingWorkbook wb;
  wb.Input(kRough, "B36", Value("あり"));
  RunSlot(3, 2, 2, 0, 0);
  EXPECT_TRUE(wb.Messages().empty());
  ToolShape& tool = *RoughingState().toolShape;
  const double half = 0.9 * tool.FlankRootHalfWidth();
  ExpectFirstSweptSection(wb, 6, tool.EdgePointsBySpacing(half), half);
  const int32_t rows = RoughingState().roughSectionPoints.AsArray().Count(1);
  EXPECT_EQ(FilledRows(wb.Sheet(kResults), 6, 4), 3 + rows);
  EXPECT_EQ(wb.Sheet(kRough).ChartObject("グラフ 1")->FullSeries(1)->XValues()->Address(),
            "$F$4:$F$" + std::to_string(rows + 10));
  EXPECT_EQ(wb.Cell(kRough, 36, 2), Value("なし"));
}

TEST(RoughingRun, SweptSectionOfADiskCutterUsesTheSectionCurve) {
  RoughingWorkbook wb;
  wb.Input(kRough, "B36", Value("あり"));
  RunSlot(5, 8, 5, 90, 0);
  EXPECT_TRUE(wb.Messages().empty());
  ToolShape& tool = *RoughingState().toolShape;
  const double half = tool.ToolRadius() / 2;
  const PointArray first = tool.SectionCurve(half, 15.0);
  ASSERT_GT(first.Count(1), 0);
  ExpectFirstSweptSection(wb, 12, first, half);
}

TEST(RoughingRun, UnknownSweepOptionWritesNoStalePoints) {
  RoughingWorkbook wb;
  RunSlot(3, 2, 2, 0, 0);
  ASSERT_FALSE(wb.Cell(kResults, 4, 6).IsEmpty());
  wb.Input(kRough, "B36", Value("ある"));
  RunSlot(3, 2, 2, 0, 0);
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "断面掃引（B36）には「あり」または「なし」を入力してください。\r\n計算を中止します。");
  EXPECT_TRUE(wb.Cell(kResults, 4, 6).IsEmpty());
  EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_EQ(wb.Cell(kRough, 36, 2), Value("ある"));
}

TEST(RoughingRun, ASecondShorterRunLeavesNothingOfTheFirst) {
  RoughingWorkbook wb;
  wb.Input(kRough, "B36", Value("あり"));
  RunSlot(3, 2, 2, 0, 0);
  // Rows an earlier run wrote beyond the fixed clears.
  wb.Input(kResults, "G950000", Value(1.0));
  wb.Input(kCoords, "D9500", Value(1.0));
  wb.Input(kRough, "C25:D226", Value());
  RunSlot(3, 2, 2, 0, 0);
  EXPECT_TRUE(wb.Cell(kCoords, 10, 2).IsEmpty());
  EXPECT_TRUE(wb.Cell(kCoords, 9500, 4).IsEmpty());
  EXPECT_TRUE(wb.Cell(kResults, 950000, 7).IsEmpty());
  EXPECT_EQ(FilledRows(wb.Sheet(kResults), 6, 4), 3 + 1 * 78 + 76);
}

TEST(RoughingRun, AGapInTheOffsetTableReadsZeroAndRowsBelowTheCountAreLost) {
  RoughingWorkbook wb;
  wb.Input(kRough, "C23:D226", Value());
  wb.Input(kRough, "C23:D30", Value(1.5));
  wb.Input(kRough, "C40:D40", Value(9.0));
  RunSlot(3, 2, 2, 0, 0);
  const double rootRadius = WorkedRootDiameter() / 2;
  // Nine numbers a column: rows 23..31, the gap row 31 as (0, 0), row 40 not read.
  EXPECT_EQ(wb.Cell(kCoords, 15, 3), Value(1.5));
  EXPECT_EQ(wb.Cell(kCoords, 16, 3), Value(0.0));
  EXPECT_EQ(wb.Cell(kCoords, 16, 4), Value(rootRadius));
  EXPECT_TRUE(wb.Cell(kCoords, 17, 2).IsEmpty());
}

TEST(RoughingRun, AnUnknownBottomModeComputesNoEarlierPasses) {
  RoughingWorkbook wb;
  RunSlot(3, 2, 2, 0, 0);
  EXPECT_THROW(RunSlot(3, 2, 2, 0, 1), RuntimeError);
  EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kCoords).ProtectContents());
}

TEST(RoughingRun, OtherSlotsAreLeftAlone) {
  RoughingWorkbook wb;
  RunSlot(3, 2, 2, 0, 0);
  RunSlot(5, 8, 5, 90, 0);
  EXPECT_FALSE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_FALSE(wb.Cell(kResults, 4, 2).IsEmpty());
  EXPECT_FALSE(wb.Cell(kCoords, 8, 5).IsEmpty());
}

TEST(RoughingRun, MissingToolKindOnlyShowsItsMessage) {
  RoughingWorkbook wb;
  RunSlot(3, 2, 2, 0, 0);
  wb.Input(kRough, "C4", Value());
  RunSlot(3, 2, 2, 0, 0);
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "工具を入力してください。\r\n計算を中止します。");
  EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());  // the old results are gone
  EXPECT_TRUE(wb.Cell(kResults, 4, 2).IsEmpty());
}

TEST(RoughingRun, ToolShapeFaultsStopWithTheirMessages) {
  struct Case {
    int32_t column, row;
    double value;
    const char* message;
  };
  const Case cases[] = {
      {3, 13, 0.0, "肩角（ash）が 0 のため形状が成立しません。\r\n描画を中止します。"},  // end-mill shoulder
      {5, 16, 0.0, "肩角（ash）が 0 のため形状が成立しません。\r\n描画を中止します。"},  // disk shoulder
      {3, 10, 0.3, "仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。"},
      {5, 10, 0.3, "仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。"},
      {3, 12, 0.1, "工具の刃丈に不整合が有ります\r\n描画を中止します。"},
  };
  for (const Case& c : cases) {
    RoughingWorkbook wb;
    wb.Input(kRough, c.row, c.column, Value(c.value));
    const int16_t toolColumn = static_cast<int16_t>(c.column);
    const int16_t resultColumn = toolColumn == 3 ? 2 : 8;
    const int16_t coordColumn = toolColumn == 3 ? 2 : 5;
    RunSlot(toolColumn, resultColumn, coordColumn, toolColumn == 3 ? 0 : 90, 0);
    ASSERT_FALSE(wb.Messages().empty()) << c.row;
    EXPECT_EQ(wb.Messages()[0], c.message) << c.row;
    EXPECT_TRUE(wb.Cell(kCoords, 8, coordColumn).IsEmpty()) << c.row;
    EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  }
}

TEST(RoughingRun, DiskFaultAndPassCountBothShowInOneRun) {
  RoughingWorkbook wb;
  wb.Input(kRough, "E10", Value(0.3));
  wb.Input(kRough, "B31", Value(1.0));
  RunSlot(5, 8, 5, 90, -1);
  ASSERT_EQ(wb.Messages().size(), 2u);
  EXPECT_EQ(wb.Messages()[0], "仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。");
  EXPECT_EQ(wb.Messages()[1], "パス配置分割数は 2 以上で入力してください。\r\n計算を中止します。");
}

TEST(RoughingRun, HostErrorStillRestoresSwitchesAndProtection) {
  RoughingWorkbook wb;
  wb.Input(kRough, "C12", Value("abc"));
  int16_t a = 3, b = 2, c = 2, h = 0, m = 0;
  EXPECT_THROW(RunRoughingCalculation(a, b, c, h, m), RuntimeError);
  for (const char* tab : {kRough, kResults, kCoords}) EXPECT_TRUE(wb.Sheet(tab).ProtectContents()) << tab;
  EXPECT_TRUE(wb.app.ScreenUpdating());
  EXPECT_TRUE(wb.app.EnableEvents());
}

}  // namespace
}  // namespace palvex::roughing
