// The 24 result clear commands on a workbook whose result and coordinate sheets are filled around
// every range a command names: exactly those ranges are emptied, the emptied tools' series point
// at empty rows, and the generation sheet ends active with A1 selected.
#include "charts/result_clear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart_sheets.h"
#include "charts/series_binding.h"
#include "headless/cells/cell_address.h"
#include "headless/test_host.h"
#include "runtime/entry_table.h"

namespace palvex::charts {
namespace {

// What each command must do, written from the command tables, not from the code's table.
struct ClearCase {
  // Looked up in the entry table and also used as the test's name, so it must be unique and hold
  // only letters, digits and underscores, as gtest requires.
  const char* entry;
  const char* resultTab;
  // One flank can need two ranges because the columns of both flanks alternate: L has G:H and K:L,
  // R has I:J and M:N between and after them.
  std::vector<const char*> resultRanges;
  const char* coordinateTab;
  const char* coordinateRange;
  const char* generationTab;
  std::vector<int32_t> generationSeries;  // series bound to the emptied rows
  // The same tools on the zoom sheet's chart, where roughing slots use series 1 to 6, end mills 7
  // to 12 and disk cutters 13 to 18. End mill series 3 is thus overlay series 9, disk series 3 is
  // 15.
  std::vector<int32_t> overlaySeries;
};

// Sheets are looked up by these names, so the half-width katakana and full-width brackets must
// match the workbook's tabs character for character.
constexpr const char* kDiskResult = "計算結果（ﾃﾞｨｽｸｶｯﾀｰ歯面）";
constexpr const char* kDiskCoords = "ﾃﾞｨｽｸｶｯﾀｰ加工座標";
constexpr const char* kDiskGen = "ﾃﾞｨｽｸｶｯﾀｰ創成図";
constexpr const char* kMillResult = "計算結果（ｴﾝﾄﾞﾐﾙ歯面）";
constexpr const char* kMillCoords = "ｴﾝﾄﾞﾐﾙ加工座標";
constexpr const char* kMillGen = "ｴﾝﾄﾞﾐﾙ創成図";
constexpr const char* kRoughResult = "計算結果（粗加工）";
constexpr const char* kRoughCoords = "粗加工加工座標";
constexpr const char* kRoughGen = "粗加工";
constexpr const char* kChamferResult = "計算結果（歯先面取り）";
constexpr const char* kChamferCoords = "歯先面取り加工座標";
constexpr const char* kChamferGen = "歯先面取り";
constexpr const char* kZoom = "拡大確認";

// The table follows fixed column steps. A tool's result block starts 13 columns after the previous
// one (G, T, AG), a roughing slot's 6 columns (B, H, N), and a coordinate block 3 columns (B, E,
// H). The chamfer commands have no series. The roughing command for all slots empties coordinates
// down to row 10000, those for a single slot down to row 500.
const std::vector<ClearCase>& Cases() {
  static const std::vector<ClearCase> cases = {
      {"ClearCutterResults", kDiskResult, {"B7:BA10000"}, kDiskCoords, "B8:Y500", kDiskGen, {1, 2, 3, 4, 5, 6},
       {13, 14, 15, 16, 17, 18}},
      {"ClearEndMillResults", kMillResult, {"B7:BA10000"}, kMillCoords, "B8:Y500", kMillGen, {1, 2, 3, 4, 5, 6},
       {7, 8, 9, 10, 11, 12}},
      {"ClearRoughResults", kRoughResult, {"B4:AK1000000"}, kRoughCoords, "B8:S10000", kRoughGen, {1, 2, 3, 4, 5, 6},
       {1, 2, 3, 4, 5, 6}},
      {"ClearChamferResults", kChamferResult, {"B7:R10000"}, kChamferCoords, "B8:R500", kChamferGen, {}, {}},
      {"ClearCutterFlankResults1L", kDiskResult, {"G7:H10000", "K7:L10000"}, kDiskCoords, "B8:D500", kDiskGen, {1}, {13}},
      {"ClearCutterFlankResults1R", kDiskResult, {"I7:J10000", "M7:N10000"}, kDiskCoords, "E8:G500", kDiskGen, {2}, {14}},
      {"ClearCutterFlankResults2L", kDiskResult, {"T7:U10000", "X7:Y10000"}, kDiskCoords, "H8:J500", kDiskGen, {3}, {15}},
      {"ClearCutterFlankResults2R", kDiskResult, {"V7:W10000", "Z7:AA10000"}, kDiskCoords, "K8:M500", kDiskGen, {4}, {16}},
      {"ClearCutterFlankResults3L", kDiskResult, {"AG7:AH10000", "AK7:AL10000"}, kDiskCoords, "N8:P500", kDiskGen, {5},
       {17}},
      {"ClearCutterFlankResults3R", kDiskResult, {"AI7:AJ10000", "AM7:AN10000"}, kDiskCoords, "Q8:S500", kDiskGen, {6},
       {18}},
      {"ClearEndMillFlankResults1L", kMillResult, {"G7:H10000", "K7:L10000"}, kMillCoords, "B8:D500", kMillGen, {1}, {7}},
      {"ClearEndMillFlankResults1R", kMillResult, {"I7:J10000", "M7:N10000"}, kMillCoords, "E8:G500", kMillGen, {2}, {8}},
      {"ClearEndMillFlankResults2L", kMillResult, {"T7:U10000", "X7:Y10000"}, kMillCoords, "H8:J500", kMillGen, {3}, {9}},
      {"ClearEndMillFlankResults2R", kMillResult, {"V7:W10000", "Z7:AA10000"}, kMillCoords, "K8:M500", kMillGen, {4},
       {10}},
      {"ClearEndMillFlankResults3L", kMillResult, {"AG7:AH10000", "AK7:AL10000"}, kMillCoords, "N8:P500", kMillGen, {5},
       {11}},
      {"ClearEndMillFlankResults3R", kMillResult, {"AI7:AJ10000", "AM7:AN10000"}, kMillCoords, "Q8:S500", kMillGen, {6},
       {12}},
      {"ClearRoughSlotResults1", kRoughResult, {"B4:G1000000"}, kRoughCoords, "B8:D500", kRoughGen, {1}, {1}},
      {"ClearRoughSlotResults2", kRoughResult, {"H4:M1000000"}, kRoughCoords, "E8:G500", kRoughGen, {2}, {2}},
      {"ClearRoughSlotResults3", kRoughResult, {"N4:S1000000"}, kRoughCoords, "H8:J500", kRoughGen, {3}, {3}},
      {"ClearRoughSlotResults4", kRoughResult, {"T4:Y1000000"}, kRoughCoords, "K8:M500", kRoughGen, {4}, {4}},
      {"ClearRoughSlotResults5", kRoughResult, {"Z4:AE1000000"}, kRoughCoords, "N8:P500", kRoughGen, {5}, {5}},
      {"ClearRoughSlotResults6", kRoughResult, {"AF4:AK1000000"}, kRoughCoords, "Q8:S500", kRoughGen, {6}, {6}},
      {"ClearChamferFlankResultsL", kChamferResult, {"G7:H10000", "K7:L10000"}, kChamferCoords, "B8:D500", kChamferGen,
       {}, {}},
      {"ClearChamferFlankResultsR", kChamferResult, {"I7:J10000", "M7:N10000"}, kChamferCoords, "E8:G500", kChamferGen,
       {}, {}},
  };
  return cases;
}

struct Probe {
  int32_t row, column;
};

// The corners of every range and the cells just outside each side, and a few fixed neighbours
// (row 5 of the coordinate blocks, the rough stock profile in AM:AN).
std::vector<Probe> ProbesAround(const std::vector<const char*>& ranges, std::vector<Probe> extra) {
  std::vector<Probe> probes = std::move(extra);
  for (const char* address : ranges) {
    // For G7:H10000 this gives the four corners in rows 7 and 10000, then G6 above, H10001 below,
    // F7 to the left and I10000 to the right. A range cleared one row or column too far or too
    // short fails at one of them.
    const headless::CellRect r = *headless::ParseAddress(address);
    for (Probe p : {Probe{r.row1, r.column1}, {r.row2, r.column2}, {r.row1, r.column2}, {r.row2, r.column1},
                    {r.row1 - 1, r.column1}, {r.row2 + 1, r.column2}, {r.row1, r.column1 - 1},
                    {r.row2, r.column2 + 1}})
      probes.push_back(p);
  }
  return probes;
}

// Membership is decided against all ranges of the command, not by how a probe was made. B10001,
// for one, is a fixed extra probe that lies below B7:BA10000 but inside B4:AK1000000.
bool InsideAny(const std::vector<const char*>& ranges, const Probe& p) {
  for (const char* address : ranges)
    if (headless::ParseAddress(address)->Contains(p.row, p.column)) return true;
  return false;
}

// gtest builds a new fixture for each case, so every command starts on a fresh workbook and no
// case sees the cells another one emptied.
struct ResultClear : ::testing::TestWithParam<ClearCase> {
  headless::TestHost host;

  // Puts a value in every probe, so that an empty cell later can only mean it was cleared. The
  // sheet is left protected, and the command has to open it itself.
  void Fill(const char* tab, const std::vector<Probe>& probes) {
    host::Worksheet& sheet = host.Sheet(tab);
    sheet.Unprotect();
    for (const Probe& p : probes) sheet.Cells(p.row, p.column)->SetValue(Value(1.5));
    sheet.Protect();
  }
  // Every series of the charts the command touches points at a long, filled polyline first.
  void BindEverySeriesLong() {
    for (const char* tab : {kDiskGen, kMillGen, kRoughGen, kZoom}) host.Sheet(tab).Unprotect();
    // Tool t has series 2t-1 and 2t and starts at column 13t-11, which gives 2, 15 and 28. Binding
    // both flanks sets two series per call, so three rounds cover 1 to 6 on each generation chart,
    // 13 to 18 for the disk overlay and 7 to 12 for the end mill overlay.
    for (int16_t t = 1; t <= 3; ++t) {
      BindCutterChart(2 * t - 1, 13 * t - 11, 476, kFlankBoth);
      BindEndMillChart(2 * t - 1, 13 * t - 11, 476, kFlankBoth);
      BindOverlayChart(kOverlayDisk, 2 * t + 11, 13 * t - 11, 476, kFlankBoth);
      BindOverlayChart(kOverlayEndMill, 2 * t + 5, 13 * t - 11, 476, kFlankBoth);
    }
    // A roughing slot has one series and six columns, so slot s starts at column 6s-4: 2 for the
    // first, 32 for the sixth.
    for (int16_t s = 1; s <= 6; ++s) {
      BindRoughChart(s, 6 * s - 4, 476);
      BindOverlayChart(kOverlayRough, s, 6 * s - 4, 476, kFlankBoth);
    }
    for (const char* tab : {kDiskGen, kMillGen, kRoughGen, kZoom}) host.Sheet(tab).Protect();
  }
  // Gives the sheet row where a series ends. A range over rows 7 to 476 has 470 rows, and 7 + 470
  // - 1 = 476.
  int32_t LastRowOf(const char* tab, int32_t series) {
    host::RangePtr x = host.Sheet(tab).ChartObject(kChartName)->FullSeries(series)->XValues();
    return x->Row() + x->RowCount() - 1;
  }
  void ExpectSeriesLastRows(const char* tab, const std::vector<int32_t>& emptied, int32_t count) {
    for (int32_t n = 1; n <= count; ++n) {
      const bool isEmptied = std::find(emptied.begin(), emptied.end(), n) != emptied.end();
      // An emptied series shrinks to a range ending at row 10, whatever its first row; an
      // untouched one keeps the 476 set beforehand. Checking both kinds shows that a command for
      // one flank leaves the other series alone.
      EXPECT_EQ(LastRowOf(tab, n), isEmptied ? 10 : 476) << tab << " series " << n;
    }
  }
};

TEST_P(ResultClear, EmptiesExactlyItsRangesAndRebindsTheEmptiedTools) {
  const ClearCase& c = GetParam();
  // R4C39 and R4C40 are AM4 and AN4, beside the roughing columns, which end at AK. No command may
  // empty them.
  const std::vector<Probe> resultProbes = ProbesAround(c.resultRanges, {{4, 39}, {4, 40}, {10001, 2}});
  const std::vector<Probe> coordProbes = ProbesAround({c.coordinateRange}, {{5, 2}, {5, 8}, {5, 14}});
  Fill(c.resultTab, resultProbes);
  Fill(c.coordinateTab, coordProbes);
  BindEverySeriesLong();
  // Started from the result sheet itself, as a user who looked at it would.
  host.Sheet(c.resultTab).SetVisible(host::kSheetVisible);
  // A hidden sheet cannot be selected, so it was made visible first. The command must then hide
  // the very sheet that is in front, which means another has to be activated.
  host.Sheet(c.resultTab).Select();

  EntryTable::Find(c.entry)->invoke(nullptr, nullptr);
  // An error inside an entry can end in a message box instead of an exception, so the list of
  // boxes is checked as well.
  EXPECT_TRUE(host.Boxes().empty());

  // Emptiness is compared with membership, so one check catches both a cell left full inside a
  // range and a cell emptied outside it.
  for (const Probe& p : resultProbes)
    EXPECT_EQ(host.Sheet(c.resultTab).Cells(p.row, p.column)->GetValue().IsEmpty(), InsideAny(c.resultRanges, p))
        << c.entry << " result R" << p.row << "C" << p.column;
  for (const Probe& p : coordProbes)
    EXPECT_EQ(host.Sheet(c.coordinateTab).Cells(p.row, p.column)->GetValue().IsEmpty(),
              InsideAny({c.coordinateRange}, p))
        << c.entry << " coordinates R" << p.row << "C" << p.column;

  // The chamfer commands bind no series, and their sheet's chart was not bound above, so there is
  // no range whose last row could be read.
  if (std::string(c.generationTab) != kChamferGen) {
    ExpectSeriesLastRows(c.generationTab, c.generationSeries, 6);
    ExpectSeriesLastRows(kZoom, c.overlaySeries, 18);
    // Roughing results start at row 4, the others at row 7. Together with the last row of 10 this
    // fixes an emptied series to rows 4 to 10 or 7 to 10.
    const int32_t firstRow = std::string(c.generationTab) == kRoughGen ? 4 : 7;
    for (int32_t n : c.generationSeries)
      EXPECT_EQ(host.Sheet(c.generationTab).ChartObject(kChartName)->FullSeries(n)->Values()->Row(), firstRow);
  }

  // Checked before the second run. The active cell further down says something about the
  // generation sheet only because that sheet has just been shown to be active.
  EXPECT_EQ(host.Sheet(c.resultTab).Visible(), host::kSheetHidden);
  EXPECT_EQ(host.App().ActiveSheet().Name(), c.generationTab);
  EXPECT_EQ(host.App().ActiveCell()->Address(), "$A$1");
  for (const char* tab : {c.resultTab, c.coordinateTab, c.generationTab, kZoom})
    EXPECT_TRUE(host.Sheet(tab).ProtectContents()) << tab;

  // A second run leaves the same sheets.
  EntryTable::Find(c.entry)->invoke(nullptr, nullptr);
  for (const Probe& p : resultProbes)
    EXPECT_EQ(host.Sheet(c.resultTab).Cells(p.row, p.column)->GetValue().IsEmpty(), InsideAny(c.resultRanges, p));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, ResultClear, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.entry); });

// A zoom-check sheet without its chart: the command stops at the overlay binding, after the
// clears and the generation chart, and every sheet it opened is protected again.
TEST(ResultClearFailure, AMissingOverlayChartStopsTheCommandWithEverySheetProtected) {
  headless::HeadlessApplication app;
  // The bound application is global, so the old one is remembered here and put back at the end,
  // before the local one is destroyed.
  host::Application* previous = host::BoundApplication();
  host::BoundApplication() = &app;
  auto& book = app.Book();
  book.AddSheet(kMillGen, "wsEndmilGeneration").AddChart(kChartName, 16);
  book.AddSheet(kMillResult, "wsEndmilResult");
  book.AddSheet(kMillCoords, "wsEndmilCoordinates");
  // Unlike the generation sheet, this one gets no chart. That alone makes the overlay binding
  // fail; all sheets the command needs are there.
  book.AddSheet(kZoom, "wsZoom");
  // K7 is the first cell of K7:L10000, the second range of this command, so finding it empty later
  // shows the clearing went past the first range.
  book.Sheet(kMillResult).Range("K7")->SetValue(Value(2.0));
  for (const char* tab : {kMillGen, kMillResult, kMillCoords, kZoom}) book.Sheet(tab).Protect();

  // Called directly and not through the entry table, so that the RuntimeError itself reaches the
  // test.
  EXPECT_THROW(RunClearCommand(ClearCommand::ClearEndMillFlankResults1L), RuntimeError);
  EXPECT_TRUE(book.Sheet(kMillResult).Range("K7")->GetValue().IsEmpty());
  // Series 1 was unbound in this new workbook, so a range here proves that the generation chart
  // was bound before the overlay failed.
  EXPECT_NE(book.Sheet(kMillGen).ChartObject(kChartName)->FullSeries(1)->XValues(), nullptr);
  for (const char* tab : {kMillGen, kMillResult, kMillCoords, kZoom})
    EXPECT_TRUE(book.Sheet(tab).ProtectContents()) << tab;
  // Stopped before the end: the result sheet is not hidden, nothing selected.
  EXPECT_EQ(book.Sheet(kMillResult).Visible(), host::kSheetVisible);
  // The checks above are EXPECTs, which go on after a failed comparison, so a failed check does
  // not skip this line.
  host::BoundApplication() = previous;
}

}  // namespace
}  // namespace palvex::charts
