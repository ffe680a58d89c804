// Opening the workbook and the question before it closes, through the host's own events.
#include "workbook/workbook_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "workbook/tests/navigation_host.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

// Spelled out again because the handler's own copy sits in an unnamed namespace that a test cannot
// reach; a change of wording has to be made in both places.
constexpr const char* kQuestion = "データベースにも現在のデータを保存しますか？";

TEST(WorkbookOpen, ZoomsTheMenuAndOpensOnTheStoredJobSheet) {
  NavigationHost wb;
  // Starting on a third sheet shows that the handler itself moved to the menu and then to the
  // stored jobs.
  wb.Sheet(SheetId::wsHobGeneration).Select();
  wb.host.App().FireWorkbookOpen();
  ASSERT_EQ(wb.host.App().Zooms().size(), 1u);
  EXPECT_EQ(wb.host.App().Zooms()[0].sheet, "メニュー画面");
  EXPECT_EQ(wb.host.App().Zooms()[0].selection, "A1:AL32");
  // The zoom was recorded with A1:AL32 selected; the handler then selects A1, so the large
  // selection does not stay behind on the menu.
  EXPECT_EQ(wb.Selection(SheetId::wsMenu), "A1");
  EXPECT_EQ(wb.Active(), "wsStoredJobs");
  EXPECT_TRUE(wb.host.App().UnresolvedEntries().empty());
  EXPECT_TRUE(wb.host.Prompts().empty());
}

TEST(WorkbookOpen, WithTheStoredJobSheetHiddenItOpensOnTheZoomedMenu) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsStoredJobs).SetVisible(host::kSheetHidden);
  wb.host.App().FireWorkbookOpen();
  EXPECT_EQ(wb.host.App().Zooms().size(), 1u);
  EXPECT_EQ(wb.Active(), "wsMenu");
}

TEST(WorkbookOpen, WithTheMenuHiddenNothingIsZoomed) {
  NavigationHost wb;
  wb.Sheet(SheetId::wsHobGeneration).Select();
  // The stored-job sheet is still visible here, so the unchanged active sheet shows that the
  // handler got no further than selecting the menu.
  wb.Sheet(SheetId::wsMenu).SetVisible(host::kSheetHidden);
  wb.host.App().FireWorkbookOpen();
  EXPECT_TRUE(wb.host.App().Zooms().empty());
  EXPECT_EQ(wb.Active(), "wsHobGeneration");
}

struct CloseCase {
  const char* name;
  int32_t answer;
  bool closes;
};
inline void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class BeforeClose : public ::testing::TestWithParam<CloseCase> {};

// No closes without a save; Cancel (also the answer of the box's close button) keeps it open.
TEST_P(BeforeClose, AsksOnceAndClosesOnlyAsAnswered) {
  NavigationHost wb;
  wb.host.QueueAnswer(GetParam().answer);
  EXPECT_EQ(wb.host.App().RequestClose(), GetParam().closes);
  // Asserted, not just expected, because the lines below index the first box.
  ASSERT_EQ(wb.host.Boxes().size(), 1u) << ::testing::PrintToString(wb.host.Prompts());
  EXPECT_EQ(wb.host.Boxes()[0].prompt, kQuestion);
  // 35 is the sum of kMsgYesNoCancel and kMsgQuestion that the handler passes.
  EXPECT_EQ(wb.host.Boxes()[0].buttons, 35);
  EXPECT_EQ(wb.host.Boxes()[0].title, std::optional<std::string>("確認"));
}

INSTANTIATE_TEST_SUITE_P(Answers, BeforeClose,
                         ::testing::Values(CloseCase{"No", host::kAnswerNo, true},
                                           CloseCase{"Cancel", host::kAnswerCancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BeforeClose, ACancelTheHostAlreadySetIsLeftAsItCame) {
  NavigationHost wb;
  Value cancel(true);
  void* args[] = {&cancel};
  wb.host.QueueAnswer(host::kAnswerNo);
  // Going through the entry table instead of RequestClose lets the test choose the incoming flag
  // and inspect it afterwards. The answer No writes nothing to the flag, so true stays true.
  EntryTable::Find("OnWorkbookBeforeClose")->invoke(nullptr, args);
  EXPECT_EQ(cancel, Value(true));
  Value untouched;  // an empty flag stays empty when the workbook may close
  void* args2[] = {&untouched};
  wb.host.QueueAnswer(host::kAnswerNo);
  EntryTable::Find("OnWorkbookBeforeClose")->invoke(nullptr, args2);
  EXPECT_TRUE(untouched.IsEmpty());
}

}  // namespace
}  // namespace palvex::workbook
