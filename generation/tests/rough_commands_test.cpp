#include <gtest/gtest.h>

#include <cmath>

#include "runtime/tests/failed_commands.h"

#include <map>

#include "generation/calc_commands.h"
#include "generation/rough_commands.h"
#include "generation/tests/roughing_workbook.h"
#include "host/forms.h"
#include "runtime/entry_table.h"

namespace palvex::roughing {
namespace {

using palvex::testing_support::FailedCommands;

using testing::RoughingWorkbook;

constexpr const char* kCoords = "粗加工加工座標";
constexpr const char* kRough = "粗加工";

// Forms that only record how often each was shown and in which mode.
class RecordedForm : public host::Form {
 public:
  explicit RecordedForm(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  std::string Caption() const override { return name_; }
  void SetCaption(const std::string&) override {}
  int32_t BackColor() const override { return 0; }
  void SetBackColor(int32_t) override {}
  host::Control& Controls(const std::string&) override { RaiseError(kErrHost); }
  void Show(std::optional<bool> modal) override { shows.push_back(modal); }
  void Hide() override {}
  bool Visible() const override { return !shows.empty(); }
  std::vector<std::optional<bool>> shows;

 private:
  std::string name_;
};

class RecordedForms : public host::Forms {
 public:
  host::Form& Get(const std::string& name) override {
    auto& form = forms[name];
    if (!form) form = std::make_unique<RecordedForm>(name);
    return *form;
  }
  bool IsLoaded(const std::string& name) const override { return forms.count(name) > 0; }
  void Unload(const std::string& name) override { forms.erase(name); }
  void EndAll() override { forms.clear(); }
  bool HasDesign(const std::string&) const override { return true; }
  std::string DesignedControlType(const std::string&, const std::string&) const override { return {}; }
  std::map<std::string, std::unique_ptr<RecordedForm>> forms;
};

struct CommandWorkbook : RoughingWorkbook {
  RecordedForms* forms;
  CommandWorkbook() {
    auto owned = std::make_unique<RecordedForms>();
    forms = owned.get();
    app.InstallForms(std::move(owned));
    CopySlot(3, 7);  // slot 3 holds the end mill of slot 1
  }
  size_t RootFormShows() { return forms->forms.count("RootPassForm") ? forms->forms["RootPassForm"]->shows.size() : 0; }
};

TEST(RoughCommands, SlotCommandSetsItsColumnsAndRuns) {
  CommandWorkbook wb;
  RunRoughSlot(3);
  const generation::CalcCommandsState& cc = generation::CalcCommands();
  EXPECT_EQ(cc.toolColumn, 7);
  EXPECT_EQ(cc.resultColumn, 14);
  EXPECT_EQ(cc.coordColumn, 8);
  EXPECT_EQ(cc.headAngle, 0);
  EXPECT_EQ(cc.bottomMode, 0);
  EXPECT_EQ(cc.toolKindText, "エンドミル");
  EXPECT_FALSE(wb.Cell(kCoords, 8, 8).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  EXPECT_EQ(wb.RootFormShows(), 0u);
}

TEST(RoughCommands, ToothBottomProcessOfTheSlotOpensTheFormInstead) {
  CommandWorkbook wb;
  wb.Input(kRough, "B29", Value("粗_3"));
  RunRoughSlot(3);
  ASSERT_EQ(wb.RootFormShows(), 1u);
  EXPECT_EQ(wb.forms->forms["RootPassForm"]->shows[0], std::optional<bool>(false));  // modeless
  EXPECT_TRUE(wb.Cell(kCoords, 8, 8).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  // Another slot's process runs the calculation.
  wb.Input(kRough, "B29", Value("粗_2"));
  RunRoughSlot(3);
  EXPECT_EQ(wb.RootFormShows(), 1u);
  EXPECT_FALSE(wb.Cell(kCoords, 8, 8).IsEmpty());
}

TEST(RoughCommands, DiskCutterSlotHandsNinetyWhateverCameBefore) {
  CommandWorkbook wb;
  generation::CalcCommands().headAngle = 0;
  RunRoughSlot(2);
  EXPECT_EQ(generation::CalcCommands().headAngle, 90);
  EXPECT_FALSE(wb.Cell(kCoords, 8, 5).IsEmpty());
  EXPECT_EQ(wb.Cell(kCoords, 5, 5), Value(15.0));
}

TEST(RoughCommands, EmptyToolKindKeepsTheLastHeadAngle) {
  CommandWorkbook wb;
  wb.Input(kRough, "I9:I16", Value(1.0));
  wb.Input(kRough, "I23", Value(1.0));
  // Right after loading (head angle 0) rows 9..16 are counted: complete; the run then stops at
  // its own tool-kind test.
  RunRoughSlot(4);
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "工具を入力してください。\r\n計算を中止します。");
  // After a disk-cutter command (head angle 90) rows 9..17 are counted: incomplete.
  generation::CalcCommands().headAngle = 90;
  RunRoughSlot(4);
  ASSERT_EQ(wb.Messages().size(), 2u);
  EXPECT_EQ(wb.Messages()[1], "工具諸元を全て入力してください。\r\n計算を中止します。");
  EXPECT_EQ(generation::CalcCommands().headAngle, 90);
}

TEST(RoughCommands, ChecksStopBeforeAnySheetIsTouched) {
  struct Case {
    const char* address;
    const char* message;
  };
  const Case cases[] = {
      {"E17", "工具諸元を全て入力してください。\r\n計算を中止します。"},  // disk cutter, row 17 empty
      {"C16", "工具諸元を全て入力してください。\r\n計算を中止します。"},  // end mill, seven of eight
  };
  for (const Case& c : cases) {
    CommandWorkbook wb;
    wb.Input(kRough, c.address, Value());
    RunRoughSlot(c.address[0] == 'E' ? 2 : 1);
    ASSERT_EQ(wb.Messages().size(), 1u) << c.address;
    EXPECT_EQ(wb.Messages()[0], c.message);
    EXPECT_EQ(generation::CalcCommands().abortFlag, -1);
    EXPECT_TRUE(wb.Cell(kCoords, 8, c.address[0] == 'E' ? 5 : 2).IsEmpty());
  }
}

TEST(RoughCommands, OffsetRowsBelowThirtyFiveDoNotCount) {
  CommandWorkbook wb;
  wb.Input(kRough, "C23:D226", Value());
  wb.Input(kRough, "C36", Value(1.0));
  RunRoughSlot(1);
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "歯底オフセット座標を入力してください。\r\n計算を中止します。");
  EXPECT_EQ(generation::CalcCommands().abortFlag, -1);
}

TEST(RoughCommands, OffsetTableWithoutNumbersStopsTheRun) {
  // Text in the first rows passes the command's check but leaves no pass to compute.
  CommandWorkbook wb;
  wb.Input(kRough, "C23:D226", Value());
  wb.Input(kRough, "C23", Value("-"));
  RunRoughSlot(1);
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "歯底オフセット座標を入力してください。\r\n計算を中止します。");
}

TEST(RoughCommands, ToothBottomFormChecksProcessAndTipWidth) {
  CommandWorkbook wb;
  OpenToothBottomPassForm();  // B29 = "なし"
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "歯底パス工程を選択して下さい。");
  // r = 1, a = 20: a fully rounded tip is 2 tan 35 = 1.4004 wide.
  wb.Input(kRough, "B29", Value("粗_3"));
  wb.Input(kRough, "G9", Value(1.0));
  wb.Input(kRough, "G11", Value(20.0));
  wb.Input(kRough, "G10", Value(1.4));
  OpenToothBottomPassForm();
  ASSERT_EQ(wb.Messages().size(), 2u);
  EXPECT_EQ(wb.Messages()[1], "仮想刃先幅が刃先フル時より小さいです。\r\n計算を中止します。");
  EXPECT_EQ(wb.RootFormShows(), 0u);
  for (double b : {0.0, 1.5}) {
    wb.Input(kRough, "G10", Value(b));
    OpenToothBottomPassForm();
  }
  EXPECT_EQ(wb.RootFormShows(), 2u);
  EXPECT_EQ(wb.Messages().size(), 2u);
  // A text that names no slot: no message, no form.
  wb.Input(kRough, "B29", Value("粗_7"));
  OpenToothBottomPassForm();
  EXPECT_EQ(wb.RootFormShows(), 2u);
  EXPECT_EQ(wb.Messages().size(), 2u);
}

TEST(RoughCommands, HeadAngleOfNoToolKindIsIncomplete) {
  CommandWorkbook wb;
  generation::CalcCommands().toolColumn = 3;
  generation::CalcCommands().headAngle = 45;
  CheckRoughToolData();
  ASSERT_EQ(wb.Messages().size(), 1u);
  EXPECT_EQ(wb.Messages()[0], "工具諸元を全て入力してください。\r\n計算を中止します。");
  EXPECT_EQ(generation::CalcCommands().abortFlag, -1);
}

TEST(RoughCommands, PassDivisionFormIsShownModelessOnEveryCall) {
  CommandWorkbook wb;
  OpenRoughPassForm();
  OpenRoughPassForm();
  ASSERT_EQ(wb.forms->forms.count("PassDivisionForm"), 1u);
  EXPECT_EQ(wb.forms->forms["PassDivisionForm"]->shows,
            (std::vector<std::optional<bool>>{false, false}));
  EXPECT_TRUE(wb.Messages().empty());
}

TEST(RoughCommands, EveryCommandIsAnEntryWithoutArguments) {
  for (const char* name : {"RunRoughSlot1", "RunRoughSlot2", "RunRoughSlot3", "RunRoughSlot4", "RunRoughSlot5",
                           "RunRoughSlot6", "CheckRoughToolData", "OpenToothBottomPassForm", "OpenRoughPassForm"}) {
    const EntryDescriptor* entry = EntryTable::Find(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry->kind, EntryKind::Command) << name;
    EXPECT_STREQ(entry->forms, "") << name;
  }
}

// Hob values of 1e308 overflow the coordinates: the host refuses to store a value that is not
// finite, so the run ends with its message and no -NAN or INF reaches the coordinate sheet.
TEST(RoughCommands, ACoordinateThatIsNotFiniteNeverReachesTheSheet) {
  for (const char* cell : {"C5", "C19", "C20"}) {
    SCOPED_TRACE(cell);
    CommandWorkbook wb;
    wb.Input("ホブ創成図", cell, Value(1e308));
    EntryTable::Find("RunRoughSlot1")->invoke(nullptr, nullptr);
    auto& coordinates = wb.Sheet(kCoords);
    for (int32_t row = 1; row <= 400; ++row)
      for (int32_t column = 1; column <= 12; ++column) {
        const Value v = coordinates.Cells(row, column)->GetValue();
        ASSERT_TRUE(!v.IsNumber() || std::isfinite(v.AsDouble())) << row << "," << column;
      }
    ASSERT_EQ(FailedCommands(wb.Messages()).size(), 1u) << (wb.Messages().empty() ? "" : wb.Messages()[0]);
  }
}

TEST(RoughCommands, AnErrorInsideACommandEndsItWithItsMessage) {
  CommandWorkbook wb;
  wb.Input(kRough, "C12", Value("abc"));
  EntryTable::Find("RunRoughSlot1")->invoke(nullptr, nullptr);
  EXPECT_EQ(FailedCommands(wb.Messages()), std::vector<std::string>{"RunRoughSlot1"});
  EXPECT_TRUE(wb.Cell(kCoords, 8, 2).IsEmpty());
  EXPECT_TRUE(wb.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(wb.app.ScreenUpdating());
  EXPECT_TRUE(wb.app.EnableEvents());
}

TEST(RoughCommands, TheSheetsButtonsRunTheirSlots) {
  CommandWorkbook wb;
  wb.app.SetEntryResolver(EntryTable::Find);
  wb.app.Book().MakeActive(static_cast<headless::HeadlessWorksheet&>(wb.Sheet(kRough)));
  for (int slot = 1; slot <= 6; ++slot) {
    auto button = wb.Sheet(kRough).Button("CommandButton_Rough" + std::to_string(slot));
    ASSERT_TRUE(button) << slot;
    EXPECT_TRUE(EntryTable::Find("RunRoughSlot" + std::to_string(slot))) << slot;
  }
  wb.app.PressButton(kRough, "CommandButton_Rough1");
  wb.app.PressButton(kRough, "CommandButton_Rough2");
  EXPECT_TRUE(wb.Messages().empty());
  EXPECT_FALSE(wb.Cell(kCoords, 11, 2).IsEmpty());  // four passes of the end mill
  EXPECT_FALSE(wb.Cell(kCoords, 11, 5).IsEmpty());  // and of the disk cutter
  EXPECT_EQ(wb.Cell(kCoords, 5, 5), Value(15.0));
  EXPECT_TRUE(wb.Cell(kCoords, 8, 8).IsEmpty());
}

}  // namespace
}  // namespace palvex::roughing
