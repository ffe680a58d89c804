// The twelve navigation commands: the sheet each brings forward, the range its window is fitted
// to, the captions it leaves for the buttons of the zoom and feed checks, and A1 at the end.
#include "workbook/result_navigation.h"

#include <gtest/gtest.h>

#include <ostream>

#include "workbook/navigation_captions.h"
#include "workbook/tests/navigation_host.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

struct Case {
  const char* entry;
  SheetId sheet;
  const char* range;
  const char* captions[3];  // nullptr: the button is left as it was
};
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.entry; }

// The captions as the workbook's users read them, written out here rather than built.
const Case kCases[] = {
    {"ShowFeedCheckForCutter", SheetId::wsFeedCheck, "A1:I22", {nullptr, "ﾃﾞｨｽｸｶｯﾀｰ創成図へ戻る", nullptr}},
    {"ShowFeedCheckForEndmil", SheetId::wsFeedCheck, "A1:I22", {nullptr, "ｴﾝﾄﾞﾐﾙ創成図へ戻る", nullptr}},
    {"ShowCutterCoordinates", SheetId::wsCutterCoordinates, "A1:AO54", {}},
    {"ShowEndmilCoordinates", SheetId::wsEndmilCoordinates, "A1:AO54", {}},
    {"ShowRoughCoordinates", SheetId::wsRoughCoordinates, "A1:AO54", {}},
    {"ShowSemitopCoordinates", SheetId::wsSemitopCoordinates, "A1:W37", {}},
    {"ShowZoomCheckForCutter", SheetId::wsZoom, "A1:U43", {"ﾃﾞｨｽｸｶｯﾀｰ創成図へ戻る", "粗加工の呼出", "ｴﾝﾄﾞﾐﾙ創成図の呼出"}},
    {"ShowZoomCheckForEndmil", SheetId::wsZoom, "A1:U43", {"ｴﾝﾄﾞﾐﾙ創成図へ戻る", "粗加工の呼出", "ﾃﾞｨｽｸｶｯﾀｰ創成図の呼出"}},
    {"ShowZoomCheckForRough", SheetId::wsZoom, "A1:U43", {"粗加工へ戻る", "ｴﾝﾄﾞﾐﾙ創成図の呼出", "ﾃﾞｨｽｸｶｯﾀｰ創成図の呼出"}},
    {"ShowZoomCheckForSemitop", SheetId::wsZoom, "A1:U43", {"歯先面取りへ戻る", "ｴﾝﾄﾞﾐﾙ創成図の呼出", "ﾃﾞｨｽｸｶｯﾀｰ創成図の呼出"}},
};

constexpr const char* kButtons[3] = {"CommandButton", "CommandButton1", "CommandButton2"};

class ShowCommands : public ::testing::TestWithParam<Case> {};

TEST_P(ShowCommands, BringTheirSheetForwardZoomedWithItsCaptionsAndA1) {
  const Case& c = GetParam();
  NavigationHost wb;
  wb.Sheet(SheetId::wsRoughGeneration).Select();
  ASSERT_FALSE(wb.Visible(c.sheet));  // hidden in the template: made visible before it is selected
  std::string before[3];
  for (int i = 0; i < 3; ++i)
    if (wb.HasButton(c.sheet, kButtons[i])) before[i] = wb.Caption(c.sheet, kButtons[i]);

  wb.Call(c.entry);

  EXPECT_TRUE(wb.Visible(c.sheet));
  EXPECT_EQ(wb.Active(), layout::CodeName(c.sheet));
  ASSERT_EQ(wb.host.App().Zooms().size(), 1u);
  EXPECT_EQ(wb.host.App().Zooms()[0].sheet, layout::TabName(c.sheet));
  EXPECT_EQ(wb.host.App().Zooms()[0].selection, c.range);
  EXPECT_EQ(wb.Selection(c.sheet), "A1");
  for (int i = 0; i < 3; ++i) {
    if (!wb.HasButton(c.sheet, kButtons[i])) continue;
    EXPECT_EQ(wb.Caption(c.sheet, kButtons[i]), c.captions[i] ? c.captions[i] : before[i]) << kButtons[i];
  }
  EXPECT_TRUE(wb.Visible(SheetId::wsRoughGeneration));  // nothing else is hidden
  EXPECT_TRUE(wb.host.Prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(Ten, ShowCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.entry); });

TEST(ShowCommands, TheTableBuildsTheCaptionsTheButtonsCompare) {
  EXPECT_EQ(BackCaption(SheetId::wsCutterGeneration), "ﾃﾞｨｽｸｶｯﾀｰ創成図へ戻る");
  EXPECT_EQ(CallUpCaption(SheetId::wsRoughGeneration), "粗加工の呼出");
  for (const Case& c : kCases) {
    const NavigationTarget* found = nullptr;
    for (int i = 0; i < kNavigationCommandCount; ++i)
      if (std::string(TargetOf(static_cast<NavigationCommand>(i)).name) == c.entry)
        found = &TargetOf(static_cast<NavigationCommand>(i));
    ASSERT_TRUE(found) << c.entry;
    EXPECT_EQ(found->sheet, c.sheet);
  }
}

TEST(ShowCommands, TheLastCommandForASheetDecidesItsCaptions) {
  NavigationHost wb;
  wb.Call("ShowZoomCheckForRough");
  wb.Call("ShowZoomCheckForSemitop");
  EXPECT_EQ(wb.Caption(SheetId::wsZoom, "CommandButton"), "歯先面取りへ戻る");
  EXPECT_EQ(wb.Caption(SheetId::wsZoom, "CommandButton1"), "ｴﾝﾄﾞﾐﾙ創成図の呼出");
  EXPECT_EQ(wb.Caption(SheetId::wsZoom, "CommandButton2"), "ﾃﾞｨｽｸｶｯﾀｰ創成図の呼出");
  wb.Call("ShowFeedCheckForCutter");
  wb.Call("ShowFeedCheckForEndmil");
  EXPECT_EQ(wb.Caption(SheetId::wsFeedCheck, "CommandButton1"), "ｴﾝﾄﾞﾐﾙ創成図へ戻る");
}

TEST(MenuReturns, HideSheetShowMenuHidesTheSheetLeftAndKeepsTheZoom) {
  NavigationHost wb;
  wb.Call("ShowEndmilCoordinates");
  wb.Call("HideSheetShowMenu");
  EXPECT_FALSE(wb.Visible(SheetId::wsEndmilCoordinates));
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_EQ(wb.Selection(SheetId::wsMenu), "A1");
  EXPECT_EQ(wb.host.App().Zooms().size(), 1u);  // only the coordinate sheet's
}

TEST(MenuReturns, ShowMenuSheetLeavesTheResultSheetVisible) {
  NavigationHost wb;
  wb.Call("ShowRoughCoordinates");
  wb.Call("ShowMenuSheet");
  EXPECT_TRUE(wb.Visible(SheetId::wsRoughCoordinates));
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_EQ(wb.Selection(SheetId::wsMenu), "A1");
}

TEST(MenuReturns, TheCoordinateSheetsButtonLeadsBackToTheMenu) {
  NavigationHost wb;
  wb.Press(SheetId::wsSemitopGeneration, "CommandButton_Coordinates");
  EXPECT_EQ(wb.Active(), "wsSemitopCoordinates");
  wb.host.App().PressButton(layout::TabName(SheetId::wsSemitopCoordinates), "CommandButton_Menu");
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_FALSE(wb.Visible(SheetId::wsSemitopCoordinates));
}

}  // namespace
}  // namespace palvex::workbook
