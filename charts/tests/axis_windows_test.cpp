// The tooth-space windows and the chart fits, on the worked cases of the window rules.
#include "charts/axis_windows.h"

#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include "charts/chart_axes.h"
#include "charts/chart_windows.h"
#include "headless/charts/headless_chart.h"
#include "headless/test_host.h"
#include "runtime/entry_table.h"

namespace palvex::charts {
namespace {

struct SpanCase {
  int32_t min, max, unit;
};

TEST(MajorUnit, ComesFromTheValueSpanAlone) {
  for (const SpanCase& c : {SpanCase{0, 4, 1}, {10, 15, 2}, {0, 19, 2}, {-10, 10, 5}, {5, 0, 1}, {22, 70, 5}})
    EXPECT_EQ(MajorUnitForSpan(c.min, c.max), c.unit) << c.min << ".." << c.max;
}

struct ToothSpaceCase {
  double da, dfg;
  AxisWindow upright, sideways;
};

TEST(ToothSpaceWindow, WorkedCases) {
  const ToothSpaceCase cases[] = {
      // E = 24: the square grows to 48 and moves down by E - 15.
      {96, 82.5, {22, 70, -24, 24}, {-24, 24, -70, -22}},
      // E = 10: the least square, 30, with no correction.
      {60, 56, {18, 48, -15, 15}, {-15, 15, -48, -18}},
      // E = 15 exactly: no correction either.
      {60, 51.9, {15, 45, -15, 15}, {-15, 15, -45, -15}},
  };
  for (const ToothSpaceCase& c : cases) {
    EXPECT_EQ(UprightToothSpaceWindow(c.da, c.dfg), c.upright) << c.da << " " << c.dfg;
    EXPECT_EQ(SidewaysToothSpaceWindow(c.da, c.dfg), c.sideways) << c.da << " " << c.dfg;
  }
}

struct GenerationCase {
  int32_t z;
  double da, dfg;
  AxisWindow window;
};

TEST(GenerationChartWindow, WorkedCases) {
  const GenerationCase cases[] = {
      {30, 96, 82.5, {40, 52, -6, 6}},    // h1 5, h2 6; d = 3 moves nothing
      {10, 60, 40, {17, 37, -10, 10}},    // d = 8: down by 2
      {100, 200, 181, {89, 101, -6, 6}},  // h1 from 6.5 is 6 (half to even)
      {100, 200, 179, {88, 102, -7, 7}},  // Int(10.5) / 2 + 2 = 7, no fraction
  };
  for (const GenerationCase& c : cases) EXPECT_EQ(GenerationChartWindow(c.z, c.da, c.dfg), c.window) << c.z;
}

TEST(GenerationChartWindow, HalfwayDepthsGoToTheEvenNeighbour) {
  // Int((da - dfg) / 2) = 11: 5.5 + 2 = 7.5 gives 8; 13: 6.5 + 2 = 8.5 gives 8.
  EXPECT_EQ(GenerationChartWindow(200, 200, 177).categoryMax, 8);
  EXPECT_EQ(GenerationChartWindow(200, 200, 173).categoryMax, 8);
}

TEST(OverlayChartWindow, WorkedCase) {
  EXPECT_EQ(OverlayChartWindow(96, 82.5), (AxisWindow{41, 51, -5, 5}));
}

TEST(AxisWindows, ImpossibleGearsRaiseTheHostErrors) {
  auto code = [](auto f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(code([] { UprightToothSpaceWindow(60, 80); }), kErrInvalidCall);  // da < dfg
  EXPECT_EQ(code([] { GenerationChartWindow(0, 60, 40); }), kErrDivisionByZero);
  EXPECT_EQ(code([] { SidewaysToothSpaceWindow(1e6, 0); }), kErrOverflow);  // E beyond 16 bits
}

// The fits on the template workbook: chart 1 and chart 2 of the active sheet.
struct ChartFits : ::testing::Test {
  headless::TestHost host;
  headless::HeadlessWorksheet* sheet = nullptr;
  void SetUp() override {
    sheet = &host.Sheet("ｴﾝﾄﾞﾐﾙ創成図");
    sheet->Select();
    SetGear(30, 96, 82.5, 82.5);
  }
  void SetGear(double z, double da, double df, double dfg) {
    auto& hob = host.Sheet("ホブ創成図");
    // Written as a program writes locked cells: events off, or the sheet's change handler
    // protects it again after the first write.
    host.App().SetEnableEvents(false);
    hob.Unprotect();
    hob.Range("C5")->SetValue(Value(z));
    hob.Range("C13")->SetValue(Value(da));
    hob.Range("C14")->SetValue(Value(df));
    hob.Range("S11")->SetValue(Value(dfg));
    hob.Protect();
    host.App().SetEnableEvents(true);
  }
  static std::vector<double> Scales(host::Chart& chart) {
    auto v = chart.Axes(host::kValueAxis), c = chart.Axes(host::kCategoryAxis);
    return {v->MinimumScale(), v->MaximumScale(), v->MajorUnit(),
            c->MinimumScale(), c->MaximumScale(), c->MajorUnit()};
  }
  std::vector<double> Chart1() { return Scales(*sheet->ChartObject(1)); }
};

TEST_F(ChartFits, GenerationChartAndTheProtectionAfterIt) {
  FitGenerationChart();
  EXPECT_EQ(Chart1(), (std::vector<double>{40, 52, 2, -6, 6, 2}));
  EXPECT_TRUE(sheet->ProtectContents());
}

TEST_F(ChartFits, ToothSpaceWindowsOfChart1) {
  FitUprightWindow1();
  EXPECT_EQ(Chart1(), (std::vector<double>{22, 70, 5, -24, 24, 5}));
  FitSidewaysWindow1();
  EXPECT_EQ(Chart1(), (std::vector<double>{-24, 24, 5, -70, -22, 5}));
  FitUprightWindow1Alt();
  EXPECT_EQ(Chart1(), (std::vector<double>{22, 70, 5, -24, 24, 5}));
}

TEST_F(ChartFits, OverlayChartReadsTheRootDiameter) {
  SetGear(30, 96, 82.5, 70);  // S11 plays no part here
  FitOverlayChart();
  EXPECT_EQ(Chart1(), (std::vector<double>{41, 51, 2, -5, 5, 2}));
}

TEST_F(ChartFits, ASecondChartTheSheetLacksChangesNothingFromTheWorkbook) {
  FitGenerationChart();
  const std::vector<double> before = Chart1();
  EXPECT_THROW(FitUprightWindow2(), RuntimeError);
  EntryTable::Find("FitSidewaysWindow2")->invoke(nullptr, nullptr);
  EXPECT_EQ(Chart1(), before);
  EXPECT_TRUE(sheet->ProtectContents());
  EXPECT_EQ(palvex::testing_support::FailedCommands(host.Prompts()), std::vector<std::string>{"FitSidewaysWindow2"});
}

TEST_F(ChartFits, AnInputThatIsNoNumberStopsBeforeAnyAxis) {
  FitGenerationChart();
  auto& hob = host.Sheet("ホブ創成図");
  hob.Unprotect();
  hob.Range("S11")->SetValue(Value(std::string("abc")));
  hob.Protect();
  EXPECT_THROW(FitUprightWindow1(), RuntimeError);
  EXPECT_EQ(Chart1(), (std::vector<double>{40, 52, 2, -6, 6, 2}));
}

TEST_F(ChartFits, SetChartAxesEntryTakesItsLimitsByReference) {
  int32_t chart = 1, vmin = 0, vmax = 19, cmin = -3, cmax = 3;
  void* args[] = {&chart, &vmin, &vmax, &cmin, &cmax};
  EntryTable::Find("SetChartAxes")->invoke(nullptr, args);
  EXPECT_EQ(Chart1(), (std::vector<double>{0, 19, 2, -3, 3, 2}));
  EXPECT_EQ(vmax, 19);
}

}  // namespace
}  // namespace palvex::charts
