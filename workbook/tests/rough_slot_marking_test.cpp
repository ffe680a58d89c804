// The change handler of "粗加工" marks exactly the slots a change touches, each by the kind in
// its own row 4: after Enter or Tab, for a paste over several slots, and for a write into a
// partner column from another sheet.
#include <gtest/gtest.h>

#include <string>

#include "runtime/conversions.h"

#include "workbook/generation_sheet_commands.h"
#include "workbook/tests/navigation_host.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

constexpr double kDiskCutterFill = 0.599993896298105;
constexpr double kEndMillFill = 0.399975585192419;

struct RoughSheet : NavigationHost {
  headless::HeadlessWorksheet& rough = Sheet(SheetId::wsRoughGeneration);
  RoughSheet() {
    // Every slot's rows 15 and 16 start without a fill of either kind.
    rough.Unprotect();
    host.App().SetEnableEvents(false);
    rough.Range("C15:N16")->SetFormat("Interior.TintAndShade", Value(0.0));
    host.App().SetEnableEvents(true);
    rough.Protect();
    rough.Select();
  }
  // A slot's kind as a loaded job leaves it: written with events off, so that nothing is marked.
  void SetKindQuietly(const char* cell, const char* kind) {
    rough.Unprotect();
    host.App().SetEnableEvents(false);
    rough.Range(cell)->SetValue(Value(kind));
    host.App().SetEnableEvents(true);
    rough.Protect();
    rough.Select();
  }
  double Fill(const char* cell) { return vb::CDbl(rough.Range(cell)->GetFormat("Interior.TintAndShade")); }
  // The fill of rows 15 of the six slots C, E, G, I, K, M.
  std::string Marks() {
    std::string marks;
    for (const char* cell : {"C15", "E15", "G15", "I15", "K15", "M15"}) {
      const double fill = Fill(cell);
      marks += fill == kEndMillFill ? 'E' : fill == kDiskCutterFill ? 'D' : '-';
    }
    return marks;
  }
};

TEST(RoughSlotMarking, TypingAKindAndPressingTabMarksTheTypedSlot) {
  RoughSheet wb;
  wb.host.App().TypeInto("粗加工", "G4", "ディスクカッター", headless::HeadlessApplication::TypedKey::Tab);
  EXPECT_EQ(wb.rough.ActiveCellRect().column1, 8);  // the cursor stands in the partner column H
  EXPECT_EQ(wb.Marks(), "--D---");
  wb.host.App().TypeInto("粗加工", "G4", "エンドミル", headless::HeadlessApplication::TypedKey::Enter);
  EXPECT_EQ(wb.Marks(), "--E---");
  EXPECT_TRUE(wb.rough.Range("G17")->GetValue().IsEmpty());  // the end mill's row 17 is emptied
  EXPECT_TRUE(wb.rough.ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
  EXPECT_TRUE(wb.host.Prompts().empty()) << ::testing::PrintToString(wb.host.Prompts());
}

TEST(RoughSlotMarking, APasteOverTwoSlotsMarksEachByItsOwnKind) {
  RoughSheet wb;
  wb.rough.Range("A1")->Select();  // the active cell lies outside the slots
  ValueArray kinds = ValueArray::TwoD(1, 1, 1, 4);
  kinds.At(1, 1) = Value("エンドミル");
  kinds.At(1, 3) = Value("ディスクカッター");
  wb.rough.Range("E4:H4")->SetValue(Value(kinds));
  EXPECT_EQ(wb.Marks(), "-ED---");
  EXPECT_TRUE(wb.host.Prompts().empty()) << ::testing::PrintToString(wb.host.Prompts());
}

TEST(RoughSlotMarking, AWriteIntoAPartnerColumnFromAnotherSheetMarksThatSlot) {
  RoughSheet wb;
  wb.SetKindQuietly("I4", "ディスクカッター");
  wb.SetKindQuietly("K4", "エンドミル");            // the next slot, which the write must not reach
  wb.Sheet(SheetId::wsMenu).Select();
  wb.Sheet(SheetId::wsMenu).Range("M4")->Select();  // an active cell of another sheet decides nothing
  wb.rough.Range("J4")->SetValue(Value("x"));      // partner of slot I, whose kind is in I4
  EXPECT_EQ(wb.Marks(), "---D--");
  EXPECT_EQ(wb.Active(), "wsMenu");
  EXPECT_TRUE(wb.rough.ProtectContents());
  EXPECT_TRUE(wb.host.Prompts().empty()) << ::testing::PrintToString(wb.host.Prompts());
}

// Typing into the partner column marks the slot on its left alone, the last one (N) included.
TEST(RoughSlotMarking, TypingIntoAPartnerColumnMarksOnlyItsOwnSlot) {
  RoughSheet wb;
  wb.SetKindQuietly("M4", "ディスクカッター");
  // C4 holds the end mill and E4 the disk cutter of the template.
  wb.host.App().TypeInto("粗加工", "D4", "x");
  EXPECT_EQ(wb.Marks(), "E-----");
  wb.host.App().TypeInto("粗加工", "N4", "x", headless::HeadlessApplication::TypedKey::Tab);
  EXPECT_EQ(wb.Marks(), "E----D");
  EXPECT_TRUE(wb.host.Prompts().empty()) << ::testing::PrintToString(wb.host.Prompts());
  EXPECT_TRUE(wb.rough.ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
}

TEST(RoughSlotMarking, AnotherKindTextMarksNothing) {
  RoughSheet wb;
  wb.host.App().TypeInto("粗加工", "K4", "ｴﾝﾄﾞﾐﾙ");  // half-width: not the kind text
  EXPECT_EQ(wb.Marks(), "------");
}

}  // namespace
}  // namespace palvex::workbook
