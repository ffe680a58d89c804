/*
 * Binds roughing series on the full test workbook and reads back the ranges the chart then holds.
 * A slot's x and y values come from its fifth and sixth columns, from row 4 down to the given last
 * row.
 */
#include <gtest/gtest.h>

#include "charts/series_binding.h"
#include "headless/test_host.h"

namespace palvex::charts {
namespace {

std::string Address(host::RangePtr range) { return range ? range->Address() : std::string("(none)"); }

TEST(RoughSeriesBinding, RoughChartTakesTheSectionColumnsOfTheSlot) {
  headless::TestHost host;
  host.Sheet("粗加工").Unprotect();
  BindRoughChart(3, 14, 40);
  auto series = host.Sheet("粗加工").ChartObject("グラフ 1")->FullSeries(3);
  // The slot starts at column 14, so x is column 18 (R) and y column 19 (S).
  EXPECT_EQ(Address(series->XValues()), "$R$4:$R$40");
  EXPECT_EQ(Address(series->Values()), "$S$4:$S$40");
  EXPECT_EQ(&series->XValues()->Sheet(), &host.Sheet("計算結果（粗加工）"));
  EXPECT_FALSE(host.Sheet("粗加工").ChartObject("グラフ 1")->FullSeries(2)->XValues());
}

TEST(RoughSeriesBinding, RoughOverlayIgnoresTheFlankText) {
  for (const char* flank : {"L", "LR", "x", ""}) {
    // A new workbook for each flank text, so a binding left by the previous one cannot pass for
    // this one's.
    headless::TestHost host;
    host.Sheet("拡大確認").Unprotect();
    BindOverlayChart("rough", 2, 8, 10, flank);
    auto chart = host.Sheet("拡大確認").ChartObject("グラフ 1");
    EXPECT_EQ(Address(chart->FullSeries(2)->XValues()), "$L$4:$L$10") << flank;
    EXPECT_EQ(Address(chart->FullSeries(2)->Values()), "$M$4:$M$10") << flank;
    EXPECT_FALSE(chart->FullSeries(3)->XValues()) << flank;
  }
}

TEST(RoughSeriesBinding, SixthSlotReachesPastRow32767) {
  headless::TestHost host;
  host.Sheet("粗加工").Unprotect();
  // 40010 does not fit a signed 16-bit row, so the last row must stay 32-bit throughout.
  BindRoughChart(6, 32, 40010);
  auto series = host.Sheet("粗加工").ChartObject("グラフ 1")->FullSeries(6);
  EXPECT_EQ(Address(series->XValues()), "$AJ$4:$AJ$40010");
  EXPECT_EQ(Address(series->Values()), "$AK$4:$AK$40010");
}

TEST(RoughSeriesBinding, ASeriesBeyondTheChartFails) {
  headless::TestHost host;
  host.Sheet("粗加工").Unprotect();
  EXPECT_THROW(BindRoughChart(7, 2, 10), RuntimeError);
}

}  // namespace
}  // namespace palvex::charts
