// The series toggles of the generation sheets, the back and call-up buttons of the zoom and feed
// checks (by their captions), and the change handler of "粗加工" on what it must leave alone.
#include "workbook/generation_sheet_commands.h"

#include <gtest/gtest.h>

#include <ostream>

#include "runtime/runtime_error.h"
#include "workbook/tests/navigation_host.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

bool Hidden(NavigationHost& wb, SheetId sheet, int32_t series) {
  return wb.Sheet(sheet).ChartObject("グラフ 1")->FullSeries(series)->IsFiltered();
}

struct SingleToggle {
  const char* button;
  SheetId sheet;
  int32_t series;
};
inline void PrintTo(const SingleToggle& t, std::ostream* os) { *os << layout::CodeName(t.sheet); }

class SingleSeriesToggles : public ::testing::TestWithParam<SingleToggle> {};

TEST_P(SingleSeriesToggles, HideThenShowTheirSeriesAndLeaveTheSheetProtected) {
  const SingleToggle& t = GetParam();
  NavigationHost wb;
  ASSERT_FALSE(Hidden(wb, t.sheet, t.series));
  wb.Press(t.sheet, t.button);
  EXPECT_TRUE(Hidden(wb, t.sheet, t.series));
  EXPECT_FALSE(Hidden(wb, t.sheet, t.series == 1 ? 2 : 1));  // no other series
  EXPECT_TRUE(wb.Sheet(t.sheet).ProtectContents());
  wb.Press(t.sheet, t.button);
  EXPECT_FALSE(Hidden(wb, t.sheet, t.series));
  EXPECT_TRUE(wb.Sheet(t.sheet).ProtectContents());
  EXPECT_TRUE(wb.host.Prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Five, SingleSeriesToggles,
    ::testing::Values(SingleToggle{"CommandButton_Series", SheetId::wsCutterGeneration, 16},
                      SingleToggle{"CommandButton_Series", SheetId::wsEndmilGeneration, 16},
                      SingleToggle{"CommandButton_Series", SheetId::wsRoughGeneration, 1},
                      SingleToggle{"CommandButton_Series", SheetId::wsSemitopGeneration, 14},
                      SingleToggle{"CommandButton_Series", SheetId::wsZoom, 30},
                      SingleToggle{"CommandButton_SeriesFinished", SheetId::wsHobGeneration, 7}),
    [](const auto& info) { return std::string(layout::CodeName(info.param.sheet)); });

// The members that switch several series decide by the one they read; the others end as listed.
TEST(SeveralSeriesToggles, EndExactlyAsTheirRowListsWhateverTheOthersShowed) {
  NavigationHost wb;
  auto chart = wb.Sheet(SheetId::wsHobGeneration).ChartObject("グラフ 1");
  wb.Sheet(SheetId::wsHobGeneration).Unprotect();
  chart->FullSeries(2)->SetIsFiltered(false);  // both 1 and 2 shown
  chart->FullSeries(12)->SetIsFiltered(true);  // the balls mixed
  wb.Sheet(SheetId::wsHobGeneration).Protect();

  wb.Press(SheetId::wsHobGeneration, "CommandButton_SeriesPositions");  // 1 shown: hide 1, show 2
  EXPECT_TRUE(Hidden(wb, SheetId::wsHobGeneration, 1));
  EXPECT_FALSE(Hidden(wb, SheetId::wsHobGeneration, 2));
  wb.Press(SheetId::wsHobGeneration, "CommandButton_SeriesPositions");  // 1 hidden: show 1, hide 2
  EXPECT_FALSE(Hidden(wb, SheetId::wsHobGeneration, 1));
  EXPECT_TRUE(Hidden(wb, SheetId::wsHobGeneration, 2));

  // The over-ball switch is there only while the thickness is given over balls.
  const std::string hob = layout::TabName(SheetId::wsHobGeneration);
  EXPECT_THROW(wb.host.App().PressButton(hob, "CommandButton_obdOnOff"), RuntimeError);
  wb.host.App().TypeInto(hob, "C9", "OBD");
  wb.host.App().PressButton(hob, "CommandButton_obdOnOff");  // 10 shown: hide 10..13, show 1, hide 2
  for (int32_t n : {10, 11, 12, 13}) EXPECT_TRUE(Hidden(wb, SheetId::wsHobGeneration, n)) << n;
  EXPECT_FALSE(Hidden(wb, SheetId::wsHobGeneration, 1));
  EXPECT_TRUE(Hidden(wb, SheetId::wsHobGeneration, 2));
  wb.host.App().PressButton(hob, "CommandButton_obdOnOff");  // 10 hidden: show 10..13, hide 1, show 2
  for (int32_t n : {10, 11, 12, 13}) EXPECT_FALSE(Hidden(wb, SheetId::wsHobGeneration, n)) << n;
  EXPECT_TRUE(Hidden(wb, SheetId::wsHobGeneration, 1));
  EXPECT_FALSE(Hidden(wb, SheetId::wsHobGeneration, 2));
  EXPECT_TRUE(wb.Sheet(SheetId::wsHobGeneration).ProtectContents());
}

TEST(SeriesToggle, OnASheetWithoutTheChartFailsAndLeavesTheSheetProtected) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsMenu).Select();
  wb.Call("ToggleCutterSeries16");
  EXPECT_TRUE(wb.Sheet(SheetId::wsMenu).ProtectContents());
  ASSERT_EQ(wb.host.Prompts().size(), 1u);  // the command's failure is told, not passed over
}

TEST(SeriesToggle, BeyondTheChartsSeriesFailsAndLeavesTheSheetProtected) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsRoughGeneration).Select();
  wb.Call("ToggleCutterSeries16");  // the roughing chart has six series
  EXPECT_TRUE(wb.Sheet(SheetId::wsRoughGeneration).ProtectContents());
  EXPECT_EQ(wb.host.Prompts().size(), 1u);
}

// The zoom check opened from each generation sheet leads back there, and its call-up buttons
// on to the two sheets its captions name; the zoom check stays open for a call-up.
TEST(ZoomCheckButtons, LeadWhereTheCaptionsOfTheLastOpeningSay) {
  NavigationHost wb;
  wb.Press(SheetId::wsCutterGeneration, "CommandButton_ZoomCheck");
  EXPECT_EQ(wb.Active(), "wsZoom");
  wb.host.App().PressButton("拡大確認", "CommandButton1");
  EXPECT_EQ(wb.Active(), "wsRoughGeneration");
  EXPECT_TRUE(wb.Visible(SheetId::wsZoom));
  wb.Press(SheetId::wsZoom, "CommandButton2");
  EXPECT_EQ(wb.Active(), "wsEndmilGeneration");
  wb.Press(SheetId::wsZoom, "CommandButton");
  EXPECT_EQ(wb.Active(), "wsCutterGeneration");
  EXPECT_FALSE(wb.Visible(SheetId::wsZoom));
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(ZoomCheckButtons, BackToAHiddenSheetShowsItFirst) {
  NavigationHost wb;
  wb.Press(SheetId::wsSemitopGeneration, "CommandButton_ZoomCheck");
  wb.Sheet(SheetId::wsSemitopGeneration).SetVisible(host::kSheetHidden);
  wb.host.App().PressButton("拡大確認", "CommandButton");
  EXPECT_EQ(wb.Active(), "wsSemitopGeneration");
  EXPECT_FALSE(wb.Visible(SheetId::wsZoom));
}

TEST(ZoomCheckButtons, AnUnexpectedCaptionSelectsNothingButTheZoomCheckIsHidden) {
  NavigationHost wb;
  wb.Call("ShowZoomCheckForEndmil");
  // Full-width katakana, and a trailing blank: neither is the caption the buttons know.
  wb.SetCaption(SheetId::wsZoom, "CommandButton", "エンドミル創成図へ戻る");
  wb.SetCaption(SheetId::wsZoom, "CommandButton1", "粗加工の呼出 ");
  wb.host.App().PressButton("拡大確認", "CommandButton1");
  EXPECT_EQ(wb.Active(), "wsZoom");
  EXPECT_EQ(wb.Caption(SheetId::wsZoom, "CommandButton1"), "粗加工の呼出 ");
  wb.host.App().PressButton("拡大確認", "CommandButton");
  EXPECT_FALSE(wb.Visible(SheetId::wsZoom));
  EXPECT_NE(wb.Active(), "wsEndmilGeneration");
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(FeedCheckButton, ReturnsToTheEndMillOnlyWhenItsCaptionSaysSo) {
  NavigationHost wb;
  wb.Press(SheetId::wsEndmilGeneration, "CommandButton_FeedCheck");
  EXPECT_EQ(wb.Active(), "wsFeedCheck");
  wb.host.App().PressButton("切削速度・送り量の確認", "CommandButton1");
  EXPECT_EQ(wb.Active(), "wsEndmilGeneration");
  EXPECT_FALSE(wb.Visible(SheetId::wsFeedCheck));

  wb.Call("ShowFeedCheckForEndmil");
  wb.SetCaption(SheetId::wsFeedCheck, "CommandButton1", "");
  wb.Sheet(SheetId::wsCutterGeneration).SetVisible(host::kSheetHidden);
  wb.host.App().PressButton("切削速度・送り量の確認", "CommandButton1");
  EXPECT_EQ(wb.Active(), "wsCutterGeneration");
  EXPECT_FALSE(wb.Visible(SheetId::wsFeedCheck));
}

TEST(RoughChangeHandler, AChangeOutsideTheKindCellsFormatsNothingAndRestoresTheSheet) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsRoughGeneration).Select();
  const Value fill = wb.Sheet(SheetId::wsRoughGeneration).Range("C15")->GetFormat("Interior.TintAndShade");
  wb.host.App().TypeInto("粗加工", "C5", "5");
  EXPECT_TRUE(wb.Sheet(SheetId::wsRoughGeneration).ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
  EXPECT_EQ(wb.Sheet(SheetId::wsRoughGeneration).Range("C15")->GetFormat("Interior.TintAndShade"), fill);
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(RoughChangeHandler, AKindCellThatIsNoTextEndsItWithTheSheetProtectedAndEventsOn) {
  NavigationHost wb;
  auto& rough = wb.Sheet(SheetId::wsRoughGeneration);
  rough.Unprotect();
  wb.host.App().SetEnableEvents(false);
  rough.Range("E4")->SetValue(Value::Error(2042));
  wb.host.App().SetEnableEvents(true);
  rough.Protect();
  rough.Select();
  Value target(std::shared_ptr<HostObject>(rough.Range("E4")));
  void* args[] = {&target};
  EntryTable::Find("FormatRoughPassColumn")->invoke(nullptr, args);
  EXPECT_EQ(wb.host.Prompts().size(), 1u);
  EXPECT_TRUE(rough.ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
}

}  // namespace
}  // namespace palvex::workbook

namespace palvex::workbook {
namespace {

struct ChartButtons {
  layout::SheetId sheet;
  const char* clear;  // nullptr: the sheet has no clear button
  const char* toggle;
  const char* fit;
};
inline void PrintTo(const ChartButtons& b, std::ostream* os) { *os << layout::CodeName(b.sheet); }

class GenerationSheetButtons : public ::testing::TestWithParam<ChartButtons> {};

// Each sheet's chart buttons are bound to the commands of its kind, and the fit and zoom
// buttons run on the sheet's own chart without a failure.
TEST_P(GenerationSheetButtons, AreBoundToTheirSheetsCommandsAndRun) {
  const ChartButtons& b = GetParam();
  NavigationHost wb;
  auto entryOf = [&](const char* button) {
    return std::static_pointer_cast<headless::HeadlessButton>(wb.Sheet(b.sheet).Button(button))->Entry();
  };
  if (b.clear) {
    EXPECT_EQ(entryOf("CommandButton_Clear"), b.clear);
  }
  EXPECT_EQ(entryOf("CommandButton_Series"), b.toggle);
  EXPECT_EQ(entryOf("CommandButton_Fit"), b.fit);
  EXPECT_EQ(entryOf("CommandButton_ChartZoom"), "ShowChartZoom1");
  wb.Press(b.sheet, "CommandButton_Fit");
  EXPECT_TRUE(wb.host.Prompts().empty()) << ::testing::PrintToString(wb.host.Prompts());
  EXPECT_TRUE(wb.Sheet(b.sheet).ProtectContents());
}

INSTANTIATE_TEST_SUITE_P(
    Five, GenerationSheetButtons,
    ::testing::Values(
        ChartButtons{layout::SheetId::wsCutterGeneration, "ClearCutterResults", "ToggleCutterSeries16", "FitGenerationChart"},
        ChartButtons{layout::SheetId::wsEndmilGeneration, "ClearEndMillResults", "ToggleEndmilSeries16", "FitGenerationChart"},
        ChartButtons{layout::SheetId::wsRoughGeneration, "ClearRoughResults", "ToggleRoughSeries1", "FitGenerationChart"},
        ChartButtons{layout::SheetId::wsSemitopGeneration, "ClearChamferResults", "ToggleSemitopSeries14", "FitGenerationChart"},
        ChartButtons{layout::SheetId::wsZoom, nullptr, "ToggleZoomSeries30", "FitOverlayChart"}),
    [](const auto& info) { return std::string(layout::CodeName(info.param.sheet)); });

}  // namespace
}  // namespace palvex::workbook
