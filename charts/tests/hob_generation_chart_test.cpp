// The hob generation diagram on the template workbook: the worked helical gear and a spur gear
// measured over balls. Row counts and result cells are worked out from the gear formulas.
#include "charts/hob_generation_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "charts/chart_sheets.h"
#include "charts/chart_windows.h"
#include "headless/charts/chart_svg.h"
#include "headless/test_host.h"
#include "runtime/entry_table.h"

namespace palvex::charts {
namespace {

constexpr const char* kHob = "ホブ創成図";
constexpr const char* kData = "グラフデータ";
constexpr double kDeg = 3.14159265358979 / 180;

struct HobDiagram : ::testing::Test {
  headless::TestHost host;

  void Type(const char* address, const Value& v) {
    auto& sheet = host.Sheet(kHob);
    sheet.Unprotect();
    sheet.Range(address)->SetValue(v);
    sheet.Protect();
  }
  void Refresh() { EntryTable::Find("RefreshHobGenerationDiagram")->invoke(nullptr, nullptr); }
  // The last filled row of a column of the chart-data sheet (3 when the column is empty).
  int32_t LastRow(int32_t column) {
    auto& data = host.Sheet(kData);
    for (int32_t row = 10000; row >= 4; --row)
      if (!data.Cells(row, column)->GetValue().IsEmpty()) return row;
    return 3;
  }
  int32_t SeriesLastRow(int32_t series) {
    auto x = host.Sheet(kHob).ChartObject(kChartName)->FullSeries(series)->XValues();
    return x->Row() + x->RowCount() - 1;
  }
  double S(const char* address) { return host.Cell(kHob, address).AsDouble(); }
  bool ButtonShown() { return host.Sheet(kHob).Button("CommandButton_obdOnOff")->Visible(); }
  void UseSpurOverBallGear() {
    // z = 20, m = 3, 20 degrees, x = 0.2 given as its over-ball diameter over 5.25 mm balls.
    Type("C5", Value(20.0));
    Type("C6", Value(3.0));
    Type("C8", Value(0.0));
    Type("C9", Value(std::string("OBD")));
    Type("C10", Value(68.3377430710659));
    Type("C11", Value(68.3377430710659));
    Type("C12", Value(5.25));
    Type("C13", Value(67.2));
    Type("C19", Value(3.75));
    Type("C20", Value(4.71238898038469));
    Type("C21", Value(6.75));
    Type("C22", Value(1.14));
  }
};

TEST_F(HobDiagram, WorkedHelicalGear) {
  Refresh();
  EXPECT_TRUE(host.Boxes().empty());
  // Outline of 2m + 14 = 40 points (m = 13 arc steps of 5 degrees), in both sections.
  EXPECT_EQ(LastRow(2), 43);
  EXPECT_EQ(LastRow(4), 43);
  // 63 positions (K = 31) of 40 points with an empty row between them.
  EXPECT_EQ(LastRow(6), 2585);
  EXPECT_EQ(SeriesLastRow(1), 2591);
  for (int32_t circle : {8, 10, 12, 14, 16}) EXPECT_EQ(LastRow(circle), 274) << circle;
  EXPECT_GT(LastRow(22), 100);
  EXPECT_EQ(SeriesLastRow(2), LastRow(22) + 7);
  // Two flanks of 156 roll steps each, and the empty row between them.
  EXPECT_EQ(LastRow(24), 316);
  EXPECT_EQ(SeriesLastRow(7), 323);
  EXPECT_EQ(LastRow(26), 8);
  for (int32_t overBall : {28, 30, 32, 34}) EXPECT_EQ(LastRow(overBall), 3) << overBall;
  EXPECT_FALSE(ButtonShown());

  // No tip chamfer: the chamfer starts at the tip and has no size.
  EXPECT_DOUBLE_EQ(S("S5"), 66.117);
  EXPECT_NEAR(S("S6"), 1.552636509476539, 1e-12);
  EXPECT_EQ(S("S7"), 0);
  EXPECT_EQ(S("S8"), 0);
  EXPECT_EQ(host.Cell(kHob, "S9").AsString(), "なし");
  EXPECT_NEAR(S("S10"), 58.97437812127251, 1e-10);
  EXPECT_NEAR(S("S11"), 57.116570824604985, 1e-12);

  // Both sheets protected, the data hidden (not very hidden), events and updating back on.
  EXPECT_TRUE(host.Sheet(kHob).ProtectContents());
  EXPECT_TRUE(host.Sheet(kData).ProtectContents());
  EXPECT_EQ(host.Sheet(kData).Visible(), host::kSheetHidden);
  EXPECT_TRUE(host.App().EnableEvents());
  EXPECT_TRUE(host.App().ScreenUpdating());
  EXPECT_FALSE(host.Cell(kHob, "C31").AsString().empty());  // the footer
}

// Each circle table lies wholly at its own radius: a circle drawn at another circle's diameter
// has all its 271 points off by the difference of the two.
TEST_F(HobDiagram, EveryCircleLiesAtItsOwnRadius) {
  Type("S17", Value(40.0));
  Type("S18", Value(50.0));
  Refresh();
  ASSERT_TRUE(host.Boxes().empty());
  // The worked gear: z = 30, mn = 2, an = 20, beta = 15 degrees, tip diameter 66.117.
  const double pitch = 30 * 2 / std::cos(15 * kDeg);
  const double transverseAngle = std::atan(std::tan(20 * kDeg) / std::cos(15 * kDeg));
  const struct {
    const char* name;
    int32_t column;
    double diameter;
  } circles[] = {
      {"tip", 8, 66.117},
      {"pitch", 10, pitch},
      {"base", 12, pitch * std::cos(transverseAngle)},
      {"root", 14, 57.116570824604985},  // the worked gear's generated root and form diameters
      {"form", 16, 58.97437812127251},
      {"optional 1", 18, 40},
      {"optional 2", 20, 50},
  };
  auto& data = host.Sheet(kData);
  for (const auto& c : circles) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LastRow(c.column), 274);
    for (int32_t row = 4; row <= 274; ++row) {
      const double x = data.Cells(row, c.column)->GetValue().AsDouble();
      const double y = data.Cells(row, c.column + 1)->GetValue().AsDouble();
      ASSERT_NEAR(std::hypot(x, y), c.diameter / 2, 1e-9) << "row " << row;
    }
  }
}

TEST_F(HobDiagram, ATipChamferStartsBelowTheTipAndThinsTheTip) {
  Refresh();
  const double fullTip = S("S6");
  Type("C23", Value(std::string("あり")));
  Type("C24", Value(4.0));
  Type("C25", Value(40.0));
  Refresh();
  ASSERT_TRUE(host.Boxes().empty());
  EXPECT_GT(S("S5"), S("S11"));
  EXPECT_LT(S("S5"), 66.117);
  EXPECT_LT(S("S6"), fullTip);
  EXPECT_DOUBLE_EQ(S("S7"), (66.117 - S("S5")) / 2);
  EXPECT_DOUBLE_EQ(S("S8"), (fullTip - S("S6")) / 2);
}

TEST_F(HobDiagram, SpurGearOverBalls) {
  UseSpurOverBallGear();
  Refresh();
  EXPECT_TRUE(host.Boxes().empty());
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(LastRow(6), 2257);  // K = 27
  EXPECT_EQ(SeriesLastRow(1), 2263);
  EXPECT_EQ(LastRow(24), 376);
  EXPECT_EQ(LastRow(28), 124);
  EXPECT_EQ(LastRow(30), 124);
  EXPECT_EQ(LastRow(32), 274);
  EXPECT_EQ(LastRow(34), 376);
  EXPECT_NEAR(S("S11"), 53.7, 1e-9);
  EXPECT_NEAR(S("S10"), 56.75357122977469, 1e-8);

  // Back to a profile-shift kind: the button goes, the full refresh empties AB:AI.
  Type("C9", Value(std::string("歯直転位係数")));
  Type("C10", Value(0.2));
  Type("C11", Value(0.2));
  Refresh();
  EXPECT_FALSE(ButtonShown());
  for (int32_t overBall : {28, 30, 32, 34}) EXPECT_EQ(LastRow(overBall), 3) << overBall;
}

TEST_F(HobDiagram, FinishedFlanksOfTheArcThicknessKindUseItsOwnConversion) {
  // x = 0 at cutting, the finished arc thickness of x = 0.1: s = mt (pi / 2 + 2 x tan an).
  Type("C9", Value(std::string("ﾋﾟｯﾁ円上円弧歯厚")));
  const double mt = 2 / 0.965925826289068;
  Type("C10", Value(mt * 3.14159265358979 / 2));
  Type("C11", Value(mt * (3.14159265358979 / 2 + 2 * 0.1 * 0.363970234266202)));
  Refresh();
  ASSERT_TRUE(host.Boxes().empty());
  auto& data = host.Sheet(kData);
  // The first flank point lies on the base circle at half the finished space angle from the y
  // axis; a thicker finished tooth narrows the space, so it lies nearer the axis than at x = 0.
  const double xFinished = data.Cells(4, 24)->GetValue().AsDouble();
  Type("C11", Value(mt * 3.14159265358979 / 2));
  Refresh();
  const double xCut = data.Cells(4, 24)->GetValue().AsDouble();
  EXPECT_LT(xFinished, xCut - 0.05);
}

TEST_F(HobDiagram, AFailedHobCheckBindsTheEmptyRowsAndKeepsTheResults) {
  Refresh();
  const double rootBefore = S("S11");
  Type("C22", Value(5.0));  // a tip radius far beyond the largest the rack allows
  Refresh();
  EXPECT_FALSE(host.Prompts().empty());
  for (int32_t series : {1, 2, 7}) EXPECT_EQ(SeriesLastRow(series), 10) << series;
  EXPECT_EQ(LastRow(6), 3);
  EXPECT_EQ(S("S11"), rootBefore);
  EXPECT_TRUE(host.Sheet(kHob).ProtectContents());
  EXPECT_TRUE(host.Sheet(kData).ProtectContents());
}

TEST_F(HobDiagram, AnUnknownThicknessKindRestoresSheetsAndEvents) {
  Refresh();
  const double rootBefore = S("S11");
  Type("C9", Value(std::string("歯厚")));
  Refresh();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0], "歯厚入力選択が正しく有りません。\r\n処理を中止します。");
  EXPECT_EQ(LastRow(2), 43);  // the hob outline was written before the kind was needed
  for (int32_t column = 4; column <= 34; column += 2) EXPECT_EQ(LastRow(column), 3) << column;
  EXPECT_EQ(S("S11"), rootBefore);
  EXPECT_TRUE(host.Sheet(kHob).ProtectContents());
  EXPECT_TRUE(host.Sheet(kData).ProtectContents());
  EXPECT_TRUE(host.App().EnableEvents());
  EXPECT_TRUE(host.App().ScreenUpdating());
}

// A profile shift no gear has is refused before the tables that grow with it are built (1e5
// kept the refresh busy for seconds and then overran a table); the bound itself still draws.
TEST_F(HobDiagram, AProfileShiftBeyondTenIsRefusedBeforeItsTables) {
  Type("C9", Value(std::string("歯直転位係数")));
  Refresh();
  const double rootBefore = S("S11");
  for (double shift : {1e6, 1e5, -1e5, 10.001, -10.5}) {
    const size_t shown = host.Prompts().size();
    Type("C10", Value(shift));
    Refresh();
    ASSERT_EQ(host.Prompts().size(), shown + 1) << shift;
    EXPECT_EQ(host.Prompts().back(), "転位係数が大きすぎます（-10～10）。\r\n描画を中止します。");
    EXPECT_EQ(LastRow(2), 43) << shift;  // the hob outline does not depend on the shift
    for (int32_t column = 4; column <= 34; column += 2) EXPECT_EQ(LastRow(column), 3) << shift << " " << column;
    for (int32_t series : {1, 2, 7}) EXPECT_EQ(SeriesLastRow(series), 10) << series;
    EXPECT_EQ(S("S11"), rootBefore);
    EXPECT_TRUE(host.Sheet(kHob).ProtectContents());
    EXPECT_TRUE(host.Sheet(kData).ProtectContents());
  }
  for (double shift : {10.0, -10.0}) {
    const size_t shown = host.Prompts().size();
    Type("C10", Value(shift));
    Refresh();
    EXPECT_EQ(host.Prompts().size(), shown) << shift;
    EXPECT_GT(LastRow(6), 3) << shift;
    EXPECT_NE(S("S11"), rootBefore) << shift;
  }
}

TEST_F(HobDiagram, OptionalCirclesAndThePartialRefresh) {
  Type("S17", Value(40.0));
  Refresh();
  auto& data = host.Sheet(kData);
  EXPECT_EQ(data.Range("R3")->GetFormat("ColumnWidth").AsDouble(), 8.22);
  EXPECT_EQ(data.Range("T3")->GetFormat("ColumnWidth").AsDouble(), 0);
  EXPECT_EQ(LastRow(18), 274);
  EXPECT_DOUBLE_EQ(data.Cells(4, 18)->GetValue().AsDouble(), 20);

  // The gear changes, then only the circles are redrawn.
  const Value rackBefore = data.Range("F4:G2585")->GetValue();
  const double rootBefore = S("S11");
  Type("C5", Value(31.0));
  Type("S17", Value(0.0));
  Type("S18", Value(50.0));
  EntryTable::Find("ReloadGearInputs")->invoke(nullptr, nullptr);
  EXPECT_EQ(data.Range("R3")->GetFormat("ColumnWidth").AsDouble(), 0);
  EXPECT_EQ(LastRow(18), 274);  // kept, hidden with its columns
  EXPECT_EQ(data.Range("T3")->GetFormat("ColumnWidth").AsDouble(), 8.22);
  EXPECT_DOUBLE_EQ(data.Cells(4, 20)->GetValue().AsDouble(), 25);
  EXPECT_EQ(data.Range("F4:G2585")->GetValue().AsArray().At(1, 1).AsDouble(),
            rackBefore.AsArray().At(1, 1).AsDouble());
  EXPECT_EQ(LastRow(6), 2585);
  EXPECT_EQ(S("S11"), rootBefore);
  EXPECT_EQ(SeriesLastRow(1), 2591);
  EXPECT_TRUE(host.Sheet(kData).ProtectContents());
}

TEST_F(HobDiagram, ThePictureShowsTheDiagramInTheFittedWindow) {
  Refresh();
  host.Sheet(kHob).Select();
  FitUprightWindow1();  // E = 16 on this gear: radius 17 to 49, sideways -16 to 16
  const std::string svg = headless::DrawChartSvg(*host.Sheet(kHob).ChartObject(kChartName));
  for (const char* scale : {"data-x-minimum=\"-16\"", "data-x-maximum=\"16\"", "data-y-minimum=\"17\"",
                            "data-y-maximum=\"49\"", "data-y-major-unit=\"5\""})
    EXPECT_NE(svg.find(scale), std::string::npos) << scale;
  // Rack positions, generated space, hob outline, tip circle, finished flanks, root circle.
  for (int series : {1, 2, 3, 5, 7, 9})
    EXPECT_NE(svg.find("data-series=\"" + std::to_string(series) + "\""), std::string::npos) << series;
  EXPECT_NE(svg.find("完成歯形"), std::string::npos);
}

TEST_F(HobDiagram, ReadsTheHobSheetWhicheverSheetIsActive) {
  host.Sheet("ｴﾝﾄﾞﾐﾙ創成図").Select();
  Refresh();
  EXPECT_NEAR(S("S11"), 57.116570824604985, 1e-12);
  EXPECT_EQ(host.App().ActiveSheet().Name(), "ｴﾝﾄﾞﾐﾙ創成図");
}

}  // namespace
}  // namespace palvex::charts
