#include "headless/charts/chart_svg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

#include "headless/headless_application.h"
#include "headless/test_host.h"

namespace palvex::headless {
namespace {


using Line = std::vector<std::pair<double, double>>;

// The polylines of a picture by series index, read back from their points.
std::map<int, std::vector<Line>> ReadPolylines(const std::string& svg) {
  std::map<int, std::vector<Line>> lines;
  const std::string head = "<polyline data-series=\"";
  for (size_t at = svg.find(head); at != std::string::npos; at = svg.find(head, at + 1)) {
    const int series = std::stoi(svg.substr(at + head.size(), 8));
    const size_t from = svg.find("data-points=\"", at) + 13;
    std::istringstream points(svg.substr(from, svg.find('"', from) - from));
    Line run;
    std::string pair;
    while (points >> pair) {
      const size_t comma = pair.find(',');
      run.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
    }
    lines[series].push_back(run);
  }
  return lines;
}

std::string Attribute(const std::string& svg, const std::string& name) {
  const std::regex attribute(name + "=\"([^\"]*)\"");
  std::smatch m;
  return std::regex_search(svg, m, attribute) ? m[1].str() : "";
}

std::vector<std::string> TickLabels(const std::string& svg, int axis) {
  std::vector<std::string> labels;
  const std::regex text("<text data-axis=\"" + std::to_string(axis) + "\"[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    labels.push_back((*it)[1].str());
  return labels;
}

class ChartSvgTest : public ::testing::Test {
 protected:
  ChartSvgTest() : sheet_(app_.Book().AddSheet("data", "wsData")), chart_(*sheet_.AddChart("グラフ 1", 4)) {
    for (int r = 1; r <= 5; ++r) {
      sheet_.Cells(r, 1)->SetValue(static_cast<double>(r));
      if (r != 3) sheet_.Cells(r, 2)->SetValue(10.0 * r);  // B3 stays empty: the line breaks there
    }
    sheet_.Range("C1")->SetValue(1.5);
    sheet_.Range("C2")->SetValue(2.5);
    sheet_.Range("C3")->SetValue(3.5);
    sheet_.Range("D1")->SetValue(15.0);
    sheet_.Range("D2")->SetFormula("=#N/A");  // passed over, the line goes on
    sheet_.Range("D3")->SetValue(35.0);
    Bind(1, "A1:A5", "B1:B5");
    Bind(2, "A1:A5", "B1:B5");
    chart_.FullSeries(2)->SetIsFiltered(true);
    Bind(3, "C1:C3", "D1:D3");
    chart_.FullSeries(1)->SetName("歯形 <1>");
  }

  void Bind(int32_t series, const char* x, const char* y) {
    chart_.FullSeries(series)->SetXValues(sheet_.Range(x));
    chart_.FullSeries(series)->SetValues(sheet_.Range(y));
  }

  HeadlessApplication app_;
  HeadlessWorksheet& sheet_;
  host::Chart& chart_;
};

TEST_F(ChartSvgTest, PolylinesReadBackAsTheBoundCellsWithABreakAtAnEmptyCell) {
  const std::string svg = DrawChartSvg(chart_);
  const auto lines = ReadPolylines(svg);
  ASSERT_EQ(lines.size(), 2u);  // series 2 is filtered, series 4 unbound
  EXPECT_EQ(lines.at(1), (std::vector<Line>{{{1, 10}, {2, 20}}, {{4, 40}, {5, 50}}}));
  EXPECT_EQ(lines.at(3), (std::vector<Line>{{{1.5, 15}, {3.5, 35}}}));
  EXPECT_EQ(lines.count(2), 0u);
  EXPECT_NE(svg.find("歯形 &lt;1&gt;"), std::string::npos);  // the legend shows the name, escaped
  EXPECT_NE(Attribute(svg, "<polyline data-series=\"1\" stroke"), Attribute(svg, "<polyline data-series=\"3\" stroke"));
}

TEST_F(ChartSvgTest, SeriesReadTheirRangesWhenDrawn) {
  sheet_.Range("B3")->SetValue(30.0);
  chart_.FullSeries(2)->SetIsFiltered(false);
  const auto lines = ReadPolylines(DrawChartSvg(chart_));
  EXPECT_EQ(lines.at(1), (std::vector<Line>{{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}}));
  EXPECT_EQ(lines.at(2), lines.at(1));
}

TEST_F(ChartSvgTest, ASeriesInAHiddenColumnIsNotPlotted) {
  sheet_.Range("D1:D3")->SetFormat("ColumnWidth", Value(0.0));
  const auto lines = ReadPolylines(DrawChartSvg(chart_));
  EXPECT_EQ(lines.count(3), 0u);
  EXPECT_EQ(lines.count(1), 1u);
  sheet_.Range("D1")->SetFormat("ColumnWidth", Value(8.22));
  EXPECT_EQ(ReadPolylines(DrawChartSvg(chart_)).count(3), 1u);
}

TEST_F(ChartSvgTest, AxesAtTheirSetScalesOrFittedToTheData) {
  chart_.Axes(1)->SetMinimumScale(0);
  chart_.Axes(1)->SetMaximumScale(10);
  chart_.Axes(1)->SetMajorUnit(2);
  std::string svg = DrawChartSvg(chart_);
  EXPECT_EQ(Attribute(svg, "data-x-minimum"), "0");
  EXPECT_EQ(Attribute(svg, "data-x-maximum"), "10");
  EXPECT_EQ(Attribute(svg, "data-x-major-unit"), "2");
  EXPECT_EQ(TickLabels(svg, 1), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
  // The y axis has no scale set: the data 10 .. 50 on a round unit.
  EXPECT_EQ(Attribute(svg, "data-y-minimum"), "10");
  EXPECT_EQ(Attribute(svg, "data-y-maximum"), "50");
  EXPECT_EQ(Attribute(svg, "data-y-major-unit"), "10");

  chart_.Axes(2)->SetMinimumScale(0);
  chart_.Axes(2)->SetMaximumScale(1);
  chart_.Axes(2)->SetMajorUnit(0.1);
  svg = DrawChartSvg(chart_);
  const auto labels = TickLabels(svg, 2);
  ASSERT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels[3], "0.3");
  EXPECT_EQ(labels[7], "0.7");
  EXPECT_EQ(labels[10], "1");

  // A minimum left above the maximum between two settings is drawn as fitted to the data 1 .. 5
  // on the unit still set.
  chart_.Axes(1)->SetMinimumScale(20);
  svg = DrawChartSvg(chart_);
  EXPECT_EQ(Attribute(svg, "data-x-minimum"), "0");
  EXPECT_EQ(Attribute(svg, "data-x-maximum"), "6");
  EXPECT_EQ(Attribute(svg, "data-x-major-unit"), "2");
}

// The drawn points themselves: x grows to the right, y upwards (the picture's y runs downwards).
TEST_F(ChartSvgTest, PointsAreDrawnWithTheValueAxisUpwards) {
  chart_.Axes(1)->SetMinimumScale(0);
  chart_.Axes(1)->SetMaximumScale(5);
  chart_.Axes(2)->SetMinimumScale(0);
  chart_.Axes(2)->SetMaximumScale(50);
  const std::string svg = DrawChartSvg(chart_);
  const std::string frame = svg.substr(svg.find("<rect class=\"plot-frame\""));
  const double left = std::stod(Attribute(frame, " x")), top = std::stod(Attribute(frame, " y"));
  const double width = std::stod(Attribute(frame, "width")), height = std::stod(Attribute(frame, "height"));
  const std::string line = svg.substr(svg.find("<polyline data-series=\"1\""));
  std::istringstream points(Attribute(line, "points"));
  std::vector<std::pair<double, double>> drawn;
  for (std::string pair; points >> pair;)
    drawn.emplace_back(std::stod(pair.substr(0, pair.find(','))), std::stod(pair.substr(pair.find(',') + 1)));
  ASSERT_EQ(drawn.size(), 2u);  // (1, 10) and (2, 20), before the break
  EXPECT_NEAR(drawn[0].first, left + width / 5, 0.01);
  EXPECT_NEAR(drawn[0].second, top + height - height / 5, 0.01);
  EXPECT_NEAR(drawn[1].second, top + height - 2 * height / 5, 0.01);
  EXPECT_LT(drawn[1].second, drawn[0].second);
}

TEST_F(ChartSvgTest, AWindowOfEqualSpansIsDrawnSquareAndNoTitleIsDrawn) {
  for (int32_t axis : {1, 2}) {
    chart_.Axes(axis)->SetMinimumScale(-5);
    chart_.Axes(axis)->SetMaximumScale(55);
  }
  std::string svg = DrawChartSvg(chart_);
  std::string frame = svg.substr(svg.find("<rect class=\"plot-frame\""));
  EXPECT_EQ(Attribute(frame, "width"), Attribute(frame, "height"));
  // The chart's name is the picture's title element only: no text above the plot area.
  EXPECT_NE(svg.find("<title>グラフ 1</title>"), std::string::npos);
  EXPECT_EQ(svg.substr(0, svg.find("<g class=\"grid\"")).find("<text"), std::string::npos);
  chart_.Axes(2)->SetMaximumScale(45);
  svg = DrawChartSvg(chart_);
  frame = svg.substr(svg.find("<rect class=\"plot-frame\""));
  EXPECT_NE(Attribute(frame, "width"), Attribute(frame, "height"));
}

TEST(ChartSvgSpeed, AHundredThousandPointsDrawWellUnderASecond) {
  HeadlessApplication app;
  HeadlessWorksheet& sheet = app.Book().AddSheet("data", "wsData");
  constexpr int kPoints = 100000;
  ValueArray block = ValueArray::TwoD(1, kPoints, 1, 2);
  for (int r = 1; r <= kPoints; ++r) {
    block.At(r, 1) = r * 0.001;
    block.At(r, 2) = (r % 1000) * 0.01;
  }
  sheet.Range("A4:B100003")->SetValue(Value(std::move(block)));
  host::Chart& chart = *sheet.AddChart("グラフ 1", 1);
  chart.FullSeries(1)->SetXValues(sheet.Range("A4:A100003"));
  chart.FullSeries(1)->SetValues(sheet.Range("B4:B100003"));
  const auto start = std::chrono::steady_clock::now();
  const std::string svg = DrawChartSvg(chart);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 0.5);
  const auto lines = ReadPolylines(svg);
  ASSERT_EQ(lines.at(1).size(), 1u);
  ASSERT_EQ(lines.at(1)[0].size(), static_cast<size_t>(kPoints));
  EXPECT_EQ(lines.at(1)[0][12344], std::make_pair(12345 * 0.001, 345 * 0.01));
}

TEST(TemplateCharts, EveryChartOfTheWorkbookDrawsWithItsBoundSeries) {
  TestHost host;
  int charts = 0;
  for (int32_t i = 1; i <= host.Book().SheetCount(); ++i) {
    host::Worksheet& sheet = host.Book().Sheet(i);
    for (int32_t c = 1; c <= sheet.ChartObjectCount(); ++c) {
      host::Chart& chart = *sheet.ChartObject(c);
      const std::string svg = DrawChartSvg(chart);
      ++charts;
      EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << sheet.Name();
      // Every polyline belongs to a series that is bound and not filtered.
      for (const auto& [index, lines] : ReadPolylines(svg)) {
        EXPECT_FALSE(chart.FullSeries(index)->IsFiltered()) << sheet.Name() << " " << index;
        EXPECT_TRUE(chart.FullSeries(index)->Values()) << sheet.Name() << " " << index;
      }
    }
  }
  EXPECT_GE(charts, 7);
}

}  // namespace
}  // namespace palvex::headless
