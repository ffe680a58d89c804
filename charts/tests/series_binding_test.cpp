// Chart series binding on a small headless workbook.
#include "charts/series_binding.h"

#include <gtest/gtest.h>

#include "charts/chart_sheets.h"
#include "headless/headless_application.h"
#include "runtime/entry_table.h"

namespace palvex::charts {
namespace {

// A workbook with just the seven sheets the binders need, built in code and left unprotected. The
// tests bind a series, then compare the address of its source range as text.
struct SeriesBinding : ::testing::Test {
  headless::HeadlessApplication app;
  void SetUp() override {
    // The binders are not handed a workbook; they reach it through the bound application, so this
    // must be set before any bind call.
    host::BoundApplication() = &app;
    app.Book().AddSheet(kEndmilGenerationTab, "wsEndmilGeneration").AddChart(kChartName, 16);
    app.Book().AddSheet(kCutterGenerationTab, "wsCutterGeneration").AddChart(kChartName, 16);
    // The chart sizes matter to the failure tests: six series here make series 7 an error, and
    // sixteen on the end mill chart make 17 one.
    app.Book().AddSheet(kRoughGenerationTab, "wsRoughGeneration").AddChart(kChartName, 6);
    app.Book().AddSheet(kZoomTab, "wsZoom").AddChart(kChartName, 30);
    app.Book().AddSheet(kEndmilResultTab, "wsEndmilResult");
    app.Book().AddSheet(kCutterResultTab, "wsCutterResult");
    app.Book().AddSheet(kRoughResultTab, "wsRoughResult");
  }
  // Dereferences the chart object, so it is only for the four sheets that were given a chart in
  // SetUp.
  host::Chart& ChartOn(const char* tab) { return *app.Book().Sheet(tab).ChartObject(kChartName); }
  // "sheet!$K$7:$K$10" of a series' x or y values, "" when unbound.
  static std::string Source(const host::RangePtr& r) { return r ? r->Sheet().Name() + "!" + r->Address() : ""; }
  std::string X(const char* tab, int32_t n) { return Source(ChartOn(tab).FullSeries(n)->XValues()); }
  std::string Y(const char* tab, int32_t n) { return Source(ChartOn(tab).FullSeries(n)->Values()); }
};

TEST_F(SeriesBinding, BothFlanksOfTool2OnTheEndMillChart) {
  // Column 15 starts the tool's block. The L flank takes x and y from 9 and 10 columns further on
  // (24 and 25, X and Y), the R flank from 11 and 12 further on (26 and 27, Z and AA). R goes to
  // the series after the given one, so 3 and 4 are bound and their neighbours stay empty.
  BindEndMillChart(3, 15, 476, kFlankBoth);
  const std::string sheet = std::string(kEndmilResultTab) + "!";
  EXPECT_EQ(X(kEndmilGenerationTab, 3), sheet + "$X$7:$X$476");
  EXPECT_EQ(Y(kEndmilGenerationTab, 3), sheet + "$Y$7:$Y$476");
  EXPECT_EQ(X(kEndmilGenerationTab, 4), sheet + "$Z$7:$Z$476");
  EXPECT_EQ(Y(kEndmilGenerationTab, 4), sheet + "$AA$7:$AA$476");
  EXPECT_EQ(X(kEndmilGenerationTab, 2), "");
  EXPECT_EQ(X(kEndmilGenerationTab, 5), "");
}

TEST_F(SeriesBinding, FlankRAloneBindsTheSecondSeriesOnly) {
  // The series number passed is still that of the L flank. R alone goes to 3 + 1 = 4 and leaves 3
  // unbound, instead of moving down into its place.
  BindCutterChart(3, 15, 10, kFlankRight);
  EXPECT_EQ(X(kCutterGenerationTab, 3), "");
  EXPECT_EQ(X(kCutterGenerationTab, 4), std::string(kCutterResultTab) + "!$Z$7:$Z$10");
}

TEST_F(SeriesBinding, FlankTextsOutsideTheVocabularySetNothing) {
  // The flank text is compared as it stands: lower case, a leading blank or an empty text match
  // nothing. The call then ends without an error or a message box.
  for (const char* flank : {"l", "lr", " L", ""}) {
    BindEndMillChart(1, 2, 10, flank);
    EXPECT_EQ(X(kEndmilGenerationTab, 1), "") << flank;
    EXPECT_EQ(X(kEndmilGenerationTab, 2), "") << flank;
  }
  EXPECT_TRUE(app.Dialogs().Boxes().empty());
}

TEST_F(SeriesBinding, RowsBeyond32767AreBound) {
  BindEndMillChart(5, 28, 40010, kFlankLeft);
  EXPECT_EQ(X(kEndmilGenerationTab, 5), std::string(kEndmilResultTab) + "!$AK$7:$AK$40010");
  EXPECT_EQ(Y(kEndmilGenerationTab, 5), std::string(kEndmilResultTab) + "!$AL$7:$AL$40010");
}

TEST_F(SeriesBinding, OverlayOfARoughingSlotIgnoresTheFlank) {
  // Slot 2 starts at column 8, so x is column 12 (L) and y column 13 (M). A flank of L changes
  // nothing, as a slot has only one series.
  BindOverlayChart(kOverlayRough, 2, 8, 10, kFlankLeft);
  EXPECT_EQ(X(kZoomTab, 2), std::string(kRoughResultTab) + "!$L$4:$L$10");
  EXPECT_EQ(Y(kZoomTab, 2), std::string(kRoughResultTab) + "!$M$4:$M$10");
  EXPECT_EQ(X(kZoomTab, 3), "");
}

TEST_F(SeriesBinding, OverlayOfDiskTool2) {
  BindOverlayChart(kOverlayDisk, 15, 15, 10, kFlankBoth);
  const std::string sheet = std::string(kCutterResultTab) + "!";
  EXPECT_EQ(X(kZoomTab, 15), sheet + "$X$7:$X$10");
  EXPECT_EQ(Y(kZoomTab, 15), sheet + "$Y$7:$Y$10");
  EXPECT_EQ(X(kZoomTab, 16), sheet + "$Z$7:$Z$10");
  EXPECT_EQ(Y(kZoomTab, 16), sheet + "$AA$7:$AA$10");
}

TEST_F(SeriesBinding, OverlayOfEndMillTool3AndAnUnknownKind) {
  BindOverlayChart(kOverlayEndMill, 11, 28, 20, kFlankBoth);
  // Column 28 gives x of the L flank at 37 (AK) and y of the R flank at 40 (AN). Looking at one
  // value of each flank shows that both series were bound.
  EXPECT_EQ(X(kZoomTab, 11), std::string(kEndmilResultTab) + "!$AK$7:$AK$20");
  EXPECT_EQ(Y(kZoomTab, 12), std::string(kEndmilResultTab) + "!$AN$7:$AN$20");
  // The kind is matched exactly too, so "Disk" with a capital is not taken for kOverlayDisk and
  // binds nothing.
  BindOverlayChart("Disk", 13, 2, 20, kFlankBoth);
  EXPECT_EQ(X(kZoomTab, 13), "");
}

TEST_F(SeriesBinding, RoughChartOfSlot6) {
  BindRoughChart(6, 32, 99);
  EXPECT_EQ(X(kRoughGenerationTab, 6), std::string(kRoughResultTab) + "!$AJ$4:$AJ$99");
  EXPECT_EQ(Y(kRoughGenerationTab, 6), std::string(kRoughResultTab) + "!$AK$4:$AK$99");
}

TEST_F(SeriesBinding, ASeriesTheChartLacksFailsAfterTheBindingsBeforeIt) {
  EXPECT_THROW(BindRoughChart(7, 2, 10), RuntimeError);
  // The chart has 16 series. The L flank is bound to 16 before the R flank asks for 17 and fails,
  // and nothing is rolled back, so the next line still finds the first binding.
  EXPECT_THROW(BindEndMillChart(16, 2, 10, kFlankBoth), RuntimeError);
  EXPECT_EQ(X(kEndmilGenerationTab, 16), std::string(kEndmilResultTab) + "!$K$7:$K$10");
}

TEST_F(SeriesBinding, AnUnknownOverlayKindStillNeedsTheChart) {
  // Here the zoom sheet exists but has no chart. The error shows that the chart is fetched before
  // the kind is looked at.
  headless::HeadlessApplication bare;
  host::BoundApplication() = &bare;
  bare.Book().AddSheet(kZoomTab, "wsZoom");
  bare.Book().AddSheet(kRoughResultTab, "wsRoughResult");
  EXPECT_THROW(BindOverlayChart("none", 1, 2, 10, kFlankBoth), RuntimeError);
  // The local application ends with this test, so the binding goes back to the fixture's before
  // that.
  host::BoundApplication() = &app;
}

TEST_F(SeriesBinding, EntriesTakeTheTextsAsHostValuesAndSwallowErrors) {
  const EntryDescriptor* e = EntryTable::Find("BindOverlayChart");
  ASSERT_NE(e, nullptr);
  // One letter per argument, in order: v for a Value, i for a 16-bit and l for a 32-bit integer.
  // It must agree with the types whose addresses are put into args below.
  EXPECT_STREQ(e->forms, "viilv");
  Value kind("endmil"), flank("LR");
  int16_t series = 7, column = 2;
  int32_t last = 476;
  // The array holds addresses, so the new series number set further down reaches the second call
  // without rebuilding it.
  void* args[] = {&kind, &series, &column, &last, &flank};
  e->invoke(nullptr, args);
  EXPECT_EQ(X(kZoomTab, 7), std::string(kEndmilResultTab) + "!$K$7:$K$476");
  series = 40;  // beyond the chart: the entry returns quietly
  e->invoke(nullptr, args);
  // Arguments go by address, so this checks that the failed call did not write into the caller's
  // variable.
  EXPECT_EQ(series, 40);
}

}  // namespace
}  // namespace palvex::charts
