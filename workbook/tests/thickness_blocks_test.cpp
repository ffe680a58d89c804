// The three thickness blocks relabelled through their sheets' real change events: captions byte
// for byte, the parameter's colours and diagonal lines, the OBD button of "ホブ創成図".
#include <gtest/gtest.h>

#include <ostream>

#include "workbook/tests/workbook_host.h"

namespace palvex::workbook {
namespace {

constexpr int32_t kGrey = 166 + 256 * 166 + 65536 * 166;
constexpr int32_t kPink = 230 + 256 * 184 + 65536 * 183;

struct BlockCase {
  const char* name;
  const char* tab;
  const char* kindCell;
  const char* captionCells[3];
  const char* parameterCell;
  const char* kind;
  const char* captions[3];  // "" an emptied caption; nullptr past the block
  bool measured;
};
inline void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

const BlockCase kCases[] = {
    {"HobNormal", kHob, "C9", {"B10", "B11", "B12"}, "C12", "歯直転位係数",
     {"\x20歯直転位係数（歯切時）", "\x20歯直転位係数（完成）", ""}, false},
    {"HobTransverse", kHob, "C9", {"B10", "B11", "B12"}, "C12", "軸直転位係数",
     {" 軸直転位係数（歯切時）", " 軸直転位係数（完成）", ""}, false},
    {"HobOverBall", kHob, "C9", {"B10", "B11", "B12"}, "C12", "OBD",
     {"OBD（歯切時）", "OBD（完成）", "\xEF\xBE\x8E\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x99径"}, true},
    {"HobSpan", kHob, "C9", {"B10", "B11", "B12"}, "C12", "ﾏﾀｷﾞ歯厚",
     {" ﾏﾀｷﾞ歯厚  （歯切時）", " ﾏﾀｷﾞ歯厚  （完成）", "\u3000\u3000 ﾏﾀｷﾞ枚数"}, true},
    {"AdjustmentNormal", kAdjustment, "C11", {"B12", "B13", "B14"}, "C14", "歯直転位係数",
     {" 現在の歯直転位係数", " 狙いの歯直転位係数", ""}, false},
    {"AdjustmentTransverse", kAdjustment, "C11", {"B12", "B13", "B14"}, "C14", "軸直転位係数",
     {" 現在の軸直転位係数", " 狙いの軸直転位係数", ""}, false},
    {"AdjustmentOverBall", kAdjustment, "C11", {"B12", "B13", "B14"}, "C14", "OBD",
     {" 現在のOBD", " 狙いのOBD", "\u3000 \u3000ﾎﾞｰﾙ径"}, true},
    {"AdjustmentSpan", kAdjustment, "C11", {"B12", "B13", "B14"}, "C14", "ﾏﾀｷﾞ歯厚",
     {" 現在のﾏﾀｷﾞ歯厚", " 狙いのﾏﾀｷﾞ歯厚", "\u3000\u3000 ﾏﾀｷﾞ枚数"}, true},
    {"ConversionNormal", kConversion, "C12", {"B13", "B14", nullptr}, "C14", "歯直転位係数",
     {"   歯直転位係数", "", nullptr}, false},
    {"ConversionTransverse", kConversion, "C12", {"B13", "B14", nullptr}, "C14", "軸直転位係数",
     {"   軸直転位係数", "", nullptr}, false},
    {"ConversionOverBall", kConversion, "C12", {"B13", "B14", nullptr}, "C14", "OBD",
     {"     OBD", "\u3000 \u3000ﾎﾞｰﾙ径", nullptr}, true},
    {"ConversionSpan", kConversion, "C12", {"B13", "B14", nullptr}, "C14", "ﾏﾀｷﾞ歯厚",
     {"     ﾏﾀｷﾞ歯厚", "\u3000\u3000 ﾏﾀｷﾞ枚数", nullptr}, true},
};

class ThicknessBlocks : public ::testing::TestWithParam<BlockCase> {
 protected:
  WorkbookHost wb;

  int Rows(const BlockCase& c) { return c.captionCells[2] ? 3 : 2; }
  void ExpectLook(const BlockCase& c, const char* why) {
    SCOPED_TRACE(why);
    for (int i = 0; i < Rows(c); ++i) EXPECT_EQ(wb.Text(c.tab, c.captionCells[i]), c.captions[i]) << c.captionCells[i];
    if (*c.captions[Rows(c) - 1] == '\0') {
      EXPECT_TRUE(wb.Cell(c.tab, c.captionCells[Rows(c) - 1]).IsEmpty());
    }
    EXPECT_EQ(wb.Format(c.tab, c.parameterCell, "Interior.Color"), c.measured ? kPink : kGrey);
    EXPECT_EQ(wb.Format(c.tab, c.parameterCell, "Font.Color"), c.measured ? 0 : kGrey);
    const int32_t line = c.measured ? -4142 : 1;
    EXPECT_EQ(wb.Format(c.tab, c.parameterCell, "Borders(5).LineStyle"), line);
    EXPECT_EQ(wb.Format(c.tab, c.captionCells[Rows(c) - 1], "Borders(5).LineStyle"), line);
    if (c.tab == std::string(kHob)) {
      EXPECT_EQ(wb.Sheet(kHob).Button("CommandButton_obdOnOff")->Visible(), c.kind == std::string("OBD"));
    }
    EXPECT_TRUE(wb.Sheet(c.tab).ProtectContents() || c.tab == std::string(kAdjustment));
    EXPECT_TRUE(wb.host.App().EnableEvents());
  }
};

TEST_P(ThicknessBlocks, TheKindRelabelsItsBlockAndOtherTextsLeaveIt) {
  const BlockCase& c = GetParam();
  // Another sheet active: the block follows its own kind cell.
  wb.Sheet("メニュー画面").Select();
  // From the opposite look first, so that every property has to change.
  wb.Type(c.tab, c.kindCell, Value(c.measured ? "歯直転位係数" : "OBD"));
  wb.Type(c.tab, c.kindCell, Value(c.kind));
  ExpectLook(c, "the kind chosen");
  wb.Type(c.tab, c.kindCell, Value("ﾋﾟｯﾁ円上円弧歯厚"));
  ExpectLook(c, "the fifth kind");
  wb.Type(c.tab, c.kindCell, Value());
  ExpectLook(c, "an emptied kind cell");
  // A value row changes nothing of the look either.
  wb.Type(c.tab, c.parameterCell, Value(3.5));
  ExpectLook(c, "another cell");
  EXPECT_EQ(wb.Number(c.tab, c.parameterCell), 3.5);  // a greyed parameter keeps its value
}

INSTANTIATE_TEST_SUITE_P(ThreeSheets, ThicknessBlocks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HobSheetChange, AnyChangeLeavesTheSheetProtectedAndEventsOn) {
  WorkbookHost wb;
  wb.Sheet(kHob).Unprotect();
  wb.Type(kHob, "C19", Value(2.4));
  EXPECT_TRUE(wb.Sheet(kHob).ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
  EXPECT_EQ(wb.Text(kHob, "B10"), " 歯直転位係数（歯切時）");
}

TEST(AdjustmentSheet, CopiesTheHobBlockThroughItsChangeHandler) {
  WorkbookHost wb;
  wb.Type(kHob, "C9", Value("OBD"));
  wb.Type(kHob, "C10", Value(67.1234567));
  wb.Type(kHob, "C12", Value(3.5));
  wb.Press(kAdjustment, "CommandButton_CopyThickness");
  EXPECT_EQ(wb.Text(kAdjustment, "C11"), "OBD");
  EXPECT_EQ(wb.Text(kAdjustment, "B12"), " 現在のOBD");
  EXPECT_EQ(wb.Text(kAdjustment, "B13"), " 狙いのOBD");
  EXPECT_EQ(wb.Text(kAdjustment, "B14"), "\u3000 \u3000ﾎﾞｰﾙ径");
  EXPECT_EQ(wb.Number(kAdjustment, "C12"), 67.1234567);
  EXPECT_EQ(wb.Number(kAdjustment, "C13"), 67.1234567);
  EXPECT_EQ(wb.Number(kAdjustment, "C14"), 3.5);
  EXPECT_EQ(wb.Format(kAdjustment, "C14", "Interior.Color"), kPink);
  EXPECT_EQ(wb.Format(kAdjustment, "C14", "Borders(5).LineStyle"), -4142);
  // The handler leaves the sheet open until it is activated again.
  EXPECT_FALSE(wb.Sheet(kAdjustment).ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
}

TEST(AdjustmentSheet, ActivationRestoresTheAlphaShiftFormula) {
  WorkbookHost wb;
  headless::HeadlessWorksheet& adjustment = wb.Sheet(kAdjustment);
  adjustment.Unprotect();
  adjustment.Range("O20")->SetValue(Value("typed over"));
  wb.Sheet(kHob).Select();
  adjustment.Select();
  EXPECT_EQ(adjustment.Range("O20")->GetFormula(), "=checkAlphaShift(F4)");
  EXPECT_EQ(wb.Text(kAdjustment, "O20"), "あり");
  EXPECT_TRUE(adjustment.ProtectContents());
  EXPECT_TRUE(wb.host.App().EnableEvents());
}

}  // namespace
}  // namespace palvex::workbook

namespace palvex::workbook {
namespace {

TEST(RangesIntersectFunction, AnswersForBlocksAndFailsForAValue) {
  WorkbookHost wb;
  headless::HeadlessWorksheet& sheet = wb.Sheet(kHob);
  sheet.Range("AA4")->SetFormula("=RangesIntersect(A1:B2,B2:C3)");
  sheet.Range("AA5")->SetFormula("=RangesIntersect(A1:B2,C3:D4)");
  // A single cell reaches a function as its value, which is no range.
  sheet.Range("AA6")->SetFormula("=RangesIntersect(C9,C9:C12)");
  EXPECT_EQ(wb.Cell(kHob, "AA4"), Value(true));
  EXPECT_EQ(wb.Cell(kHob, "AA5"), Value(false));
  EXPECT_EQ(wb.Cell(kHob, "AA6"), Value::Error(kCellErrorValue));
}

}  // namespace
}  // namespace palvex::workbook
