// The transfer of a record form's tool into a tool slot of the active sheet, the marking of
// the roughing slots and the pickers, played on a real tool database.
#include <gtest/gtest.h>

#include <algorithm>

#include "headless/workbook/headless_worksheet.h"

#include "runtime/tests/failed_commands.h"

#include "runtime/runtime_error.h"
#include "tooldb/tests/tool_forms_scenario.h"
#include "tooldb/tool_slot_ui.h"

namespace palvex::tooldb::testing {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kRough = "粗加工";
constexpr const char* kNotServed = "このシートには転送できる工具欄がありません。\r\n処理を中止します。";

std::string CellText(ToolFormsScenario& sc, const std::string& tab, int32_t row, int32_t column) {
  return vb::CStr(sc.Sheet(tab).Cells(row, column)->GetValue());
}

// Column `column` of `tab`, rows first..last, as shown.
Strings ColumnText(ToolFormsScenario& sc, const std::string& tab, int32_t column, int32_t first, int32_t last) {
  Strings values;
  for (int32_t r = first; r <= last; ++r) values.push_back(CellText(sc, tab, r, column));
  return values;
}

// A protected sheet's cells written for a test's preparation, events off.
void Prepare(ToolFormsScenario& sc, const std::string& tab, const std::string& address, const Value& v) {
  host::Worksheet& sheet = sc.Sheet(tab);
  sc.App().SetEnableEvents(false);
  sheet.Unprotect();
  sheet.Range(address)->SetValue(v);
  sheet.Protect();
  sc.App().SetEnableEvents(true);
}

TEST(ToolTransfer, DiskCutterIntoTheSecondRoughingSlotWritesRows4To17AndMarksTheSlot) {
  ToolFormsScenario sc;
  const Played played = sc.Play(
      "select 粗加工\ncall PickDiskCutter\nform DiskCutterForm ComboBox1 DC-125-R1.5\n"
      "click DiskCutterForm CommandButton1\nform DiskCutterForm ComboBox18 粗_2\nclick DiskCutterForm CommandButton5\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(ColumnText(sc, kRough, 5, 4, 17),
            (Strings{"ディスクカッター", "ディスクカッター", "DC-125-R1.5", "700", "120", "1.5", "3", "25", "12", "125", "40",
                     "55", "90", "40"}));
  for (const char* cell : {"E15", "E16", "E17"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.Pattern"), Value(int32_t{1}));
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.PatternColorIndex"), Value(int32_t{-4105}));
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.ThemeColor"), Value(int32_t{6}));
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.TintAndShade"), Value(0.599993896298105));
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.PatternTintAndShade"), Value(0.0));
  }
  for (const char* cell : {"E17", "F17"}) EXPECT_EQ(sc.Format(kRough, cell, "Borders(5).LineStyle"), Value(int32_t{-4142}));
  EXPECT_TRUE(sc.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(sc.App().EnableEvents());
  EXPECT_EQ(CellText(sc, kRough, 4, 3), "エンドミル");  // the other slots untouched
  EXPECT_TRUE(sc.Prompts().empty());
}

TEST(ToolTransfer, EndMillIntoARoughingSlotWritesRows4To14AndStrikesOutRow17) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select 粗加工\n").code, 0);
  Prepare(sc, kRough, "E17:F17", Value("old"));
  const Played played = sc.PlayMore(
      "call PickEndMill\nform EndMillForm ComboBox1 EM-R1.0-T2.5\n"
      "click EndMillForm CommandButton1\nform EndMillForm ComboBox18 粗_2\nclick EndMillForm CommandButton5\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(ColumnText(sc, kRough, 5, 4, 17),
            (Strings{"エンドミル", "テーパーエンドミル", "EM-R1.0-T2.5", "5000", "300", "1", "2.5", "15", "20", "85", "10",
                     "10", "45", ""}));  // rows 15 and 16 keep their inputs
  EXPECT_EQ(CellText(sc, kRough, 17, 6), "");
  for (const char* cell : {"E15", "E16"}) {
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.ThemeColor"), Value(int32_t{6}));
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.TintAndShade"), Value(0.399975585192419));
    EXPECT_EQ(sc.Format(kRough, cell, "Interior.Pattern"), Value(int32_t{1}));
  }
  EXPECT_EQ(sc.Format(kRough, "E17", "Interior.ThemeColor"), Value(int32_t{1}));
  EXPECT_EQ(sc.Format(kRough, "E17", "Interior.TintAndShade"), Value(-0.149998474074526));
  EXPECT_EQ(sc.Format(kRough, "E17", "Interior.PatternColorIndex"), Value(int32_t{-4105}));
  EXPECT_EQ(sc.Format(kRough, "F17", "Interior.ThemeColor"), Value(int32_t{0}));  // the fill is the first column's alone
  for (const char* cell : {"E17", "F17"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(sc.Format(kRough, cell, "Borders(5).LineStyle"), Value(int32_t{1}));
    EXPECT_EQ(sc.Format(kRough, cell, "Borders(5).ColorIndex"), Value(int32_t{0}));
    EXPECT_EQ(sc.Format(kRough, cell, "Borders(5).TintAndShade"), Value(0.0));
    EXPECT_EQ(sc.Format(kRough, cell, "Borders(5).Weight"), Value(int32_t{2}));
  }
  EXPECT_TRUE(sc.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(sc.App().EnableEvents());
  EXPECT_TRUE(sc.Prompts().empty());
}

TEST(ToolTransfer, GenerationSheetsAndTheTipChamferSheetGetTheirOwnRows) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select ｴﾝﾄﾞﾐﾙ創成図\ncall PickEndMill\nform EndMillForm ComboBox1 EM-R0.3-T0.8\n"
                    "click EndMillForm CommandButton1\nform EndMillForm ComboBox18 工具2\nclick EndMillForm CommandButton5\n")
                .code, 0);
  const std::string endMillSheet = "ｴﾝﾄﾞﾐﾙ創成図";
  EXPECT_EQ(ColumnText(sc, endMillSheet, 4, 4, 7), (Strings{"ボールエンドミル", "EM-R0.3-T0.8", "12000", "250"}));
  EXPECT_EQ(ColumnText(sc, endMillSheet, 4, 34, 39), (Strings{"0.3", "0.8", "5", "8", "90", "4"}));
  EXPECT_TRUE(sc.Sheet(endMillSheet).ProtectContents());

  // The tip chamfer's single slot is column C, whatever the slot list shows.
  ASSERT_EQ(sc.PlayMore("select 歯先面取り\ncall PickEndMill\nform EndMillForm ComboBox1 EM-R0.5-T1.2\n"
                        "click EndMillForm CommandButton1\nclick EndMillForm CommandButton5\n")
                .code, 0);
  EXPECT_EQ(ColumnText(sc, "歯先面取り", 3, 5, 8), (Strings{"ラジアスエンドミル", "EM-R0.5-T1.2", "8000", "400"}));
  EXPECT_EQ(ColumnText(sc, "歯先面取り", 3, 24, 29), (Strings{"0.5", "1.2", "10", "12", "90", "6"}));

  ASSERT_EQ(sc.PlayMore("select ﾃﾞｨｽｸｶｯﾀｰ創成図\ncall PickDiskCutter\nform DiskCutterForm ComboBox1 DC-63-R0.5\n"
                        "click DiskCutterForm CommandButton1\nform DiskCutterForm ComboBox18 工具3\n"
                        "click DiskCutterForm CommandButton5\n")
                .code, 0);
  const std::string cutterSheet = "ﾃﾞｨｽｸｶｯﾀｰ創成図";
  EXPECT_EQ(ColumnText(sc, cutterSheet, 5, 4, 7), (Strings{"ディスクカッター", "DC-63-R0.5", "1500", "200"}));
  EXPECT_EQ(ColumnText(sc, cutterSheet, 5, 32, 40), (Strings{"0.5", "1.5", "20", "6", "63", "22", "40", "90", "25"}));
  EXPECT_TRUE(sc.Prompts().empty());
}

TEST(ToolTransfer, TheFourthEndMillSlotIsColumnF) {
  ToolFormsScenario sc;
  const std::string sheet = "ｴﾝﾄﾞﾐﾙ創成図";
  // The workbook as it comes: F3 names the fourth slot and its cells take the tool.
  const Played played = sc.Play(
      "select ｴﾝﾄﾞﾐﾙ創成図\ncall PickEndMill\nform EndMillForm ComboBox1 EM-R1.0-T2.0\nclick EndMillForm CommandButton1\n"
      "form EndMillForm ComboBox18 工具4\nclick EndMillForm CommandButton5\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_TRUE(sc.Prompts().empty()) << ::testing::PrintToString(sc.Prompts());
  EXPECT_EQ(ColumnText(sc, sheet, 6, 4, 7), (Strings{"ラジアスエンドミル", "EM-R1.0-T2.0", "6000", "350"}));
  EXPECT_EQ(ColumnText(sc, sheet, 6, 34, 39), (Strings{"1", "2", "10", "15", "90", "8"}));
  EXPECT_EQ(ColumnText(sc, sheet, 5, 34, 39), (Strings{"0.3", "0", "10", "5", "30", "6"}));  // the third slot as it was
  EXPECT_TRUE(sc.Sheet(sheet).ProtectContents());
}

// Every slot that a form offers on a sheet is named there, and a transfer with no slot chosen
// is told and writes nothing, on each sheet that has a slot list.
TEST(ToolTransfer, NoSlotChosenIsToldAndWritesNothing) {
  struct Case {
    const char* sheet;
    const char* picker;
    const char* form;
    const char* model;
    const char* cells;  // every slot column's rows
  };
  const Case cases[] = {
      {kRough, "PickEndMill", kEndMillForm, "EM-R0.5-T1.2", "C3:N17"},
      {kRough, "PickDiskCutter", kDiskCutterForm, "DC-63-R0.5", "C3:N17"},
      {"ｴﾝﾄﾞﾐﾙ創成図", "PickEndMill", kEndMillForm, "EM-R0.5-T1.2", "C3:F40"},
      {"ﾃﾞｨｽｸｶｯﾀｰ創成図", "PickDiskCutter", kDiskCutterForm, "DC-63-R0.5", "C3:E40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picker) + " on " + c.sheet);
    ToolFormsScenario sc;
    const std::string form = c.form;
    ASSERT_EQ(sc.Play(std::string("select ") + c.sheet + "\ncall " + c.picker + "\nform " + form + " ComboBox1 " +
                      c.model + "\nclick " + form + " CommandButton1\n")
                  .code,
              0);
    for (const std::string& name : sc.List(c.form, "ComboBox18")) EXPECT_FALSE(name.empty());
    const Value before = sc.Sheet(c.sheet).Range(c.cells)->GetValue();
    const Played played = sc.PlayMore("click " + form + " CommandButton5\n");
    ASSERT_EQ(played.code, 0) << played.report;
    EXPECT_EQ(sc.Prompts(), Strings{"転送先の工具欄が選択されていません。\r\n処理を中止します。"});
    EXPECT_EQ(sc.Sheet(c.sheet).Range(c.cells)->GetValue(), before);
    EXPECT_TRUE(sc.Sheet(c.sheet).ProtectContents());
    EXPECT_TRUE(sc.App().EnableEvents());
  }
}

TEST(ToolTransfer, EmptyBoxesEmptyTheirCellsAndTheFirstOfTwoEqualSlotNamesWins) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select 粗加工\n").code, 0);
  Prepare(sc, kRough, "G3", Value("粗_1"));  // slot 3 named like slot 1
  ASSERT_EQ(sc.PlayMore("call PickEndMill\nform EndMillForm ComboBox1 EM-ONLY\nform EndMillForm ComboBox18 粗_1\n"
                        "click EndMillForm CommandButton5\n")
                .code, 0);
  EXPECT_EQ(ColumnText(sc, kRough, 3, 4, 14), (Strings{"エンドミル", "", "EM-ONLY", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(CellText(sc, kRough, 9, 7), "");  // G9 never held a value, and column G was not written
  EXPECT_EQ(CellText(sc, kRough, 6, 7), "");
  EXPECT_EQ(CellText(sc, kRough, 4, 7), "");
}

TEST(ToolTransfer, AnUnservedSheetOrAMissingSlotIsToldAndNothingChanges) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select 粗加工\ncall PickEndMill\ncall PickDiskCutter\nform EndMillForm ComboBox1 EM-R0.5-T1.2\n"
                    "form DiskCutterForm ComboBox1 DC-63-R0.5\nform EndMillForm ComboBox18 粗_4\n")
                .code, 0);
  // The slot was renamed after the lists were filled; no slot chosen at all.
  Prepare(sc, kRough, "I3", Value("粗_4改"));
  const Value before = sc.Sheet(kRough).Range("C4:N17")->GetValue();
  const Value endMillBefore = sc.Sheet("ｴﾝﾄﾞﾐﾙ創成図").Range("C4:F40")->GetValue();
  const Value cutterBefore = sc.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").Range("C4:E40")->GetValue();
  const Played played = sc.PlayMore(
      "click EndMillForm CommandButton5\nclick DiskCutterForm CommandButton5\n"
      "select ｴﾝﾄﾞﾐﾙ創成図\nclick DiskCutterForm CommandButton5\n"
      "select ﾃﾞｨｽｸｶｯﾀｰ創成図\nclick EndMillForm CommandButton5\n"
      "select メニュー画面\nclick EndMillForm CommandButton5\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Prompts(), (Strings{"転送先の工具欄 「粗_4」 がこのシートにありません。\r\n処理を中止します。",
                                   "転送先の工具欄が選択されていません。\r\n処理を中止します。", kNotServed,
                                   kNotServed, kNotServed}));
  EXPECT_EQ(sc.Sheet(kRough).Range("C4:N17")->GetValue(), before);
  EXPECT_TRUE(sc.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(sc.App().EnableEvents());
  EXPECT_EQ(sc.Sheet("ｴﾝﾄﾞﾐﾙ創成図").Range("C4:F40")->GetValue(), endMillBefore);
  EXPECT_EQ(sc.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").Range("C4:E40")->GetValue(), cutterBefore);
}

TEST(ToolTransfer, AHostErrorDuringTheRoughingWritesStillRestoresProtectionAndEvents) {
  ToolFormsScenario sc;
  // A feed typed as a broken formula: the host refuses to write it into row 8.
  const Played played = sc.Play(
      "select 粗加工\ncall PickEndMill\nform EndMillForm ComboBox1 EM-BROKEN\nform EndMillForm TextBox7 7000\n"
      "form EndMillForm TextBox8 =(\nform EndMillForm ComboBox18 粗_3\nclick EndMillForm CommandButton5\n");
  ASSERT_EQ(played.code, 0) << played.report;
  // The entry ends the call with its frame's message naming the button.
  EXPECT_EQ(palvex::testing_support::FailedCommands(sc.Prompts()),
            std::vector<std::string>{"EndMillForm_CommandButton5_Click"});
  EXPECT_EQ(ColumnText(sc, kRough, 7, 4, 8), (Strings{"エンドミル", "", "EM-BROKEN", "7000", ""}));
  EXPECT_TRUE(sc.Sheet(kRough).ProtectContents());
  EXPECT_TRUE(sc.App().EnableEvents());
  EXPECT_EQ(sc.Format(kRough, "G17", "Borders(5).LineStyle"), Value(int32_t{-4142}));  // not marked
}

TEST(ToolTransfer, MarkingRefusesAPartnerColumnOrOneOutsideTheSlots) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select 粗加工\n").code, 0);
  sc.Sheet(kRough).Unprotect();
  for (int16_t column : {int16_t{1}, int16_t{2}, int16_t{4}, int16_t{12}, int16_t{14}, int16_t{15}}) {
    SCOPED_TRACE(column);
    for (auto mark : {&MarkEndMillSlot, &MarkDiskCutterSlot}) {
      try {
        mark(column);
        ADD_FAILURE() << "accepted";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrInvalidCall);
      }
    }
  }
  // The next slot's row 17 (E17, the disk cutter's shank) survived the refused calls.
  EXPECT_EQ(CellText(sc, kRough, 17, 5), "40");
  EXPECT_EQ(sc.Format(kRough, "E17", "Borders(5).LineStyle"), Value(int32_t{-4142}));
  sc.Sheet(kRough).Protect();
  // Through the entry the refusal ends with the frame's message naming it.
  ASSERT_EQ(sc.PlayMore("call MarkEndMillSlot 4\n").code, 0);
  EXPECT_EQ(palvex::testing_support::FailedCommands(sc.Prompts()), std::vector<std::string>{"MarkEndMillSlot"});
  EXPECT_EQ(CellText(sc, kRough, 17, 5), "40");
}

TEST(ToolTransfer, MarkingReachesTheRoughingSheetWhateverSheetIsActiveAndIsIdempotent) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select ｴﾝﾄﾞﾐﾙ創成図\n").code, 0);
  // As every caller does: unprotected, and events off so that the sheet's own change handler
  // does not run for the clearing of row 17.
  sc.Sheet(kRough).Unprotect();
  sc.App().SetEnableEvents(false);
  MarkEndMillSlot(13);
  MarkEndMillSlot(13);
  MarkDiskCutterSlot(13);
  EXPECT_EQ(sc.Format(kRough, "M17", "Interior.ThemeColor"), Value(int32_t{6}));
  EXPECT_EQ(sc.Format(kRough, "M15", "Interior.TintAndShade"), Value(0.599993896298105));
  EXPECT_EQ(sc.Format(kRough, "N17", "Borders(5).LineStyle"), Value(int32_t{-4142}));
  EXPECT_EQ(sc.Format("ｴﾝﾄﾞﾐﾙ創成図", "M17", "Interior.ThemeColor"), Value(int32_t{0}));
  sc.Sheet(kRough).Protect();
  sc.App().SetEnableEvents(true);
  // The marking needs its caller to unprotect the sheet: a protected sheet refuses the clearing.
  EXPECT_THROW(MarkEndMillSlot(13), RuntimeError);
}

// The user stands in a cell and presses the sheet's picker button; a sheet without the button
// of that kind is reached through the entry alone.
TEST(ToolTransfer, PickersPreselectTheModelOfTheActiveToolColumn) {
  struct Case {
    const char* sheet;
    const char* cell;  // the active cell
    const char* picker;
    const char* button;  // none where the sheet has no picker of that kind
    const char* form;
    std::string model;
  };
  constexpr const char* kEndMillPicker = "CommandButton_PickEndMill";
  constexpr const char* kDiskCutterPicker = "CommandButton_PickDiskCutter";
  const Case cases[] = {
      {"粗加工", "C10", "PickEndMill", kEndMillPicker, kEndMillForm, "EM-R0.2-T10"},
      {"粗加工", "E10", "PickEndMill", kEndMillPicker, kEndMillForm, ""},  // a disk-cutter slot
      {"粗加工", "D10", "PickEndMill", kEndMillPicker, kEndMillForm, ""},  // row 4 of the partner column is empty
      {"粗加工", "E10", "PickDiskCutter", kDiskCutterPicker, kDiskCutterForm, "DC-80-T15"},
      {"粗加工", "C10", "PickDiskCutter", kDiskCutterPicker, kDiskCutterForm, ""},
      {"ｴﾝﾄﾞﾐﾙ創成図", "C20", "PickEndMill", kEndMillPicker, kEndMillForm, "EM R0.3 T10"},
      {"ｴﾝﾄﾞﾐﾙ創成図", "C20", "PickDiskCutter", nullptr, kDiskCutterForm, ""},
      {"ﾃﾞｨｽｸｶｯﾀｰ創成図", "D12", "PickDiskCutter", kDiskCutterPicker, kDiskCutterForm, "DC D100 R0.3"},
      {"ﾃﾞｨｽｸｶｯﾀｰ創成図", "D12", "PickEndMill", nullptr, kEndMillForm, ""},
      // C6, the model row, whatever the column
      {"歯先面取り", "H30", "PickEndMill", kEndMillPicker, kEndMillForm, "EM R0.3 T20"},
      {"歯先面取り", "C6", "PickDiskCutter", nullptr, kDiskCutterForm, ""},
      {"メニュー画面", "C10", "PickEndMill", nullptr, kEndMillForm, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picker) + " on " + c.sheet + " " + c.cell);
    ToolFormsScenario sc;
    const std::string sheet = c.sheet;
    const std::string press = c.button ? "press " + sheet + " " + c.button : std::string("call ") + c.picker;
    const Played played = sc.Play("select " + sheet + "\nselect " + sheet + "!" + c.cell + "\n" + press + "\n");
    ASSERT_EQ(played.code, 0) << played.report;
    const auto& buttons = static_cast<headless::HeadlessWorksheet&>(sc.Sheet(c.sheet)).Buttons();
    const bool hasButton = std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) {
      return b->Name() == (std::string(c.form) == kEndMillForm ? kEndMillPicker : kDiskCutterPicker);
    });
    EXPECT_EQ(hasButton, c.button != nullptr);
    EXPECT_TRUE(sc.Session().Forms().IsShown(c.form));
    EXPECT_FALSE(sc.Control(c.form, "ComboBox1").ListCount() == 0);
    EXPECT_EQ(sc.Shown(c.form, "ComboBox1"), c.model);
    const bool singleSlot = std::string(c.sheet) == "歯先面取り" && std::string(c.form) == kEndMillForm;
    EXPECT_EQ(sc.Control(c.form, "ComboBox18").ListIndex(), singleSlot ? 0 : -1);
  }
}

}  // namespace
}  // namespace palvex::tooldb::testing
