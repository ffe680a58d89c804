// The menu's commands through its buttons: which sheets each leaves visible, where the footers
// land, the protection it leaves, and the host switches it restores.
#include "workbook/menu_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "geometry/deployment_settings.h"
#include "workbook/tests/navigation_host.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

const std::vector<std::string> kMainTabs = {"wsMenu",           "wsStoredJobs",       "wsHobGeneration",
                                            "wsRoughGeneration", "wsEndmilGeneration", "wsCutterGeneration",
                                            "wsSemitopGeneration", "wsAdjustment"};

// The three merged ranges of a notice footer: the notice row, then the label and the link cell
// side by side in the row below.
struct FooterPlace {
  const char* notice;
  const char* label;
  const char* link;
};

constexpr FooterPlace kMenuFooter{"AE30:AK30", "AE31:AG31", "AH31:AK31"};

// Each of the three shows its own text in its first cell; only the link cell stays unlocked.
bool FooterStamped(NavigationHost& wb, SheetId id, const FooterPlace& place) {
  headless::HeadlessWorksheet& sheet = wb.Sheet(id);
  const host::RangePtr notice = sheet.Range(place.notice), label = sheet.Range(place.label), link = sheet.Range(place.link);
  const auto merged = [](const host::RangePtr& r) { return (r->RowCount() == 1 && r->ColumnCount() == 1) || r->MergeCells(); };
  return merged(notice) && merged(label) && merged(link) && !notice->Cells(1, 1)->GetValue().IsEmpty() &&
         label->Cells(1, 1)->GetValue() == Value("ホームページ ⇒") &&
         link->Cells(1, 1)->GetValue() == Value(DeploymentSettings::HomepageAddress()) &&
         link->GetFormat("Locked") == Value(false) && label->GetFormat("Locked") == Value(true) &&
         sheet.Hyperlinks().size() == 1u;
}

TEST(MenuOnly, FromAnotherSheetLeavesTheMenuAloneActiveWithItsFooterAndEventsOn) {
  NavigationHost wb;
  wb.Call("ShowAllSheets");
  wb.Sheet(SheetId::wsZoom).Select();
  wb.host.App().SetEnableEvents(false);  // as a run that stopped halfway leaves it
  wb.Call("ShowMenuOnly");
  EXPECT_EQ(wb.VisibleSheets(), std::vector<std::string>{"wsMenu"});
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_TRUE(FooterStamped(wb, SheetId::wsMenu, kMenuFooter));
  EXPECT_TRUE(wb.Sheet(SheetId::wsMenu).ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
  EXPECT_FALSE(FooterStamped(wb, SheetId::wsZoom, kMenuFooter));
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(MenuOnly, AHiddenMenuIsBroughtBackBeforeTheOthersAreHidden) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsStoredJobs).Select();
  wb.Sheet(SheetId::wsMenu).SetVisible(host::kSheetHidden);
  wb.Call("ShowMenuOnly");
  EXPECT_EQ(wb.VisibleSheets(), std::vector<std::string>{"wsMenu"});
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(MainTabs, ShowTheEightMainTabsAndNothingElse) {
  NavigationHost wb;
  wb.Press(SheetId::wsMenu, "CommandButton_MenuOnly");
  wb.host.App().PressButton(layout::TabName(SheetId::wsMenu), "CommandButton_MainTabs");
  EXPECT_EQ(wb.VisibleSheets(), kMainTabs);
  EXPECT_EQ(wb.Active(), "wsMenu");
  wb.host.App().PressButton(layout::TabName(SheetId::wsMenu), "CommandButton_AllSheets");
  wb.host.App().PressButton(layout::TabName(SheetId::wsMenu), "CommandButton_MenuAndMainTabs");
  EXPECT_EQ(wb.VisibleSheets(), kMainTabs);
}

TEST(AllSheets, AfterMenuOnlyShowEverySheetButTheStoredJobsAndTheHobSheet) {
  NavigationHost wb;
  wb.Call("ShowMenuOnly");
  wb.Call("ShowAllSheets");
  for (const auto& entry : layout::kSheets) {
    const bool expected = entry.id == SheetId::wsMenu ||
                          (entry.menuOrder > 0 && entry.id != SheetId::wsStoredJobs && entry.id != SheetId::wsHobGeneration);
    EXPECT_EQ(wb.Visible(entry.id), expected) << entry.codeName;
  }
  EXPECT_TRUE(wb.Visible(SheetId::wsChartData));
  EXPECT_TRUE(wb.Visible(SheetId::wsDbSettings));
}

struct GoTo {
  const char* button;
  SheetId target;
  FooterPlace footer;
};
inline void PrintTo(const GoTo& g, std::ostream* os) { *os << g.button; }

class MainTabButtons : public ::testing::TestWithParam<GoTo> {};

TEST_P(MainTabButtons, HideTheRestShowTheMainTabsAndStampBothFooters) {
  const GoTo& g = GetParam();
  NavigationHost wb;
  wb.Call("ShowAllSheets");
  wb.Sheet(g.target).Unprotect();
  wb.Sheet(SheetId::wsMenu).Select();
  wb.Sheet(SheetId::wsMenu).Range("K24")->Select();
  wb.host.App().PressButton(layout::TabName(SheetId::wsMenu), g.button);
  EXPECT_EQ(wb.VisibleSheets(), kMainTabs);
  EXPECT_EQ(wb.Active(), layout::CodeName(g.target));
  EXPECT_EQ(wb.Selection(g.target), "A1");
  EXPECT_TRUE(FooterStamped(wb, SheetId::wsMenu, kMenuFooter));
  EXPECT_TRUE(FooterStamped(wb, g.target, g.footer));
  EXPECT_TRUE(wb.Sheet(g.target).ProtectContents());
  EXPECT_TRUE(wb.host.Prompts().empty()) << ::testing::PrintToString(wb.host.Prompts());
}

INSTANTIATE_TEST_SUITE_P(
    Seven, MainTabButtons,
    ::testing::Values(
        GoTo{"CommandButton_StoredJobs", SheetId::wsStoredJobs, {"K10:N10", "K11:L11", "M11:N11"}},
        GoTo{"CommandButton_HobGeneration", SheetId::wsHobGeneration, {"C31:F31", "C32:D32", "E32:F32"}},
        GoTo{"CommandButton_RoughGeneration", SheetId::wsRoughGeneration, {"Q35:W35", "Q36:S36", "T36:W36"}},
        GoTo{"CommandButton_EndmilGeneration", SheetId::wsEndmilGeneration, {"G36:K36", "G37:H37", "I37:K37"}},
        GoTo{"CommandButton_CutterGeneration", SheetId::wsCutterGeneration, {"G36:K36", "G37:H37", "I37:K37"}},
        GoTo{"CommandButton_SemitopGeneration", SheetId::wsSemitopGeneration, {"E35:I35", "E36:F36", "G36:I36"}},
        GoTo{"CommandButton_Adjustment", SheetId::wsAdjustment, {"H29:N29", "H30:M30", "N30"}}),
    [](const auto& info) { return std::string(info.param.button).substr(std::string("CommandButton_").size()); });

TEST(MainTabButtons, TheStoredJobSheetKeepsFilteringAndSortingOpen) {
  NavigationHost wb;
  wb.Press(SheetId::wsMenu, "CommandButton_StoredJobs");
  const host::ProtectOptions& options = wb.Sheet(SheetId::wsStoredJobs).ProtectionOptions();
  EXPECT_TRUE(wb.Sheet(SheetId::wsStoredJobs).ProtectContents());
  EXPECT_TRUE(options.allowFiltering);
  EXPECT_TRUE(options.allowSorting);
  EXPECT_TRUE(options.allowFormattingColumns);
  EXPECT_TRUE(options.allowFormattingRows);
}

TEST(OpenBeside, ShowsSelectsAndProtectsTheSheetAndChangesNoOther) {
  NavigationHost wb;
  const auto before = wb.VisibleSheets();
  wb.Sheet(SheetId::wsHobData).Unprotect();
  wb.Press(SheetId::wsMenu, "CommandButton_HobData");
  EXPECT_EQ(wb.Active(), "wsHobData");
  EXPECT_EQ(wb.Selection(SheetId::wsHobData), "A1");
  EXPECT_TRUE(wb.Sheet(SheetId::wsHobData).ProtectContents());
  auto expected = before;
  expected.push_back("wsHobData");
  auto visible = wb.VisibleSheets();
  std::sort(expected.begin(), expected.end());
  std::sort(visible.begin(), visible.end());
  EXPECT_EQ(visible, expected);
}

TEST(OpenBeside, TheNcProgramSheetsKeepTheirProtectionAsItIs) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsMainProgram).Unprotect();
  wb.Press(SheetId::wsMenu, "CommandButton_MainProgram");
  EXPECT_EQ(wb.Active(), "wsMainProgram");
  EXPECT_FALSE(wb.Sheet(SheetId::wsMainProgram).ProtectContents());
  wb.Press(SheetId::wsMenu, "CommandButton_CoordinatePrograms");
  EXPECT_EQ(wb.Active(), "wsCoordinatePrograms");
  EXPECT_TRUE(wb.Sheet(SheetId::wsCoordinatePrograms).ProtectContents());  // as the template has it
}

TEST(OpenBeside, EveryAuxiliaryButtonOpensItsSheet) {
  const std::pair<const char*, SheetId> buttons[] = {
      {"CommandButton_EndmilCoordinates", SheetId::wsEndmilCoordinates},
      {"CommandButton_CutterCoordinates", SheetId::wsCutterCoordinates},
      {"CommandButton_SemitopCoordinates", SheetId::wsSemitopCoordinates},
      {"CommandButton_ThicknessConversion", SheetId::wsThicknessConversion},
      {"CommandButton_EquivalentGear", SheetId::wsEquivalentGear},
      {"CommandButton_FeedCheck", SheetId::wsFeedCheck},
      {"CommandButton_AuxSheetA", SheetId::wsAuxSheetA},
      {"CommandButton_AuxSheetB", SheetId::wsAuxSheetB},
  };
  NavigationHost wb;
  for (const auto& [button, sheet] : buttons) {
    wb.Press(SheetId::wsMenu, button);
    EXPECT_EQ(wb.Active(), layout::CodeName(sheet)) << button;
    EXPECT_TRUE(wb.Sheet(sheet).ProtectContents()) << button;
  }
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(StoredJobList, DoesNothingWhileTheStoredJobSheetIsHidden) {
  NavigationHost wb;
  wb.Call("ShowMenuOnly");
  wb.Call("RefreshStoredJobList");
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_FALSE(wb.Visible(SheetId::wsStoredJobs));
}

}  // namespace
}  // namespace palvex::workbook

namespace palvex::workbook {
namespace {

TEST(PathPickers, PutTheChosenFileIntoK24OrK27AndCancelKeepsThePath) {
  NavigationHost wb;
  wb.host.App().Dialogs().QueuePick(std::string("/data/tools.db"));
  wb.Press(layout::SheetId::wsMenu, "CommandButton_ToolDatabase");
  EXPECT_EQ(wb.host.Cell("メニュー画面", "K24"), Value("/data/tools.db"));
  EXPECT_EQ(wb.Selection(layout::SheetId::wsMenu), "A1");
  wb.host.App().Dialogs().QueuePick(std::string("/data/jobs.db"));
  wb.host.App().PressButton("メニュー画面", "CommandButton_JobDatabase");
  EXPECT_EQ(wb.host.Cell("メニュー画面", "K27"), Value("/data/jobs.db"));

  wb.host.App().Dialogs().QueuePick(std::nullopt);
  wb.host.App().PressButton("メニュー画面", "CommandButton_JobDatabase");
  EXPECT_EQ(wb.host.Cell("メニュー画面", "K27"), Value("/data/jobs.db"));
  EXPECT_EQ(wb.host.Prompts(), std::vector<std::string>{"キャンセルされました。"});
  EXPECT_TRUE(wb.Sheet(layout::SheetId::wsMenu).ProtectContents());
}

}  // namespace
}  // namespace palvex::workbook
