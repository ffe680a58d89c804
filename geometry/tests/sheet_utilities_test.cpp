/*
 * Checks two helpers that work on live sheets of a TestHost workbook: one finds the end of a
 * filled block, the other stamps a notice with a link. Both fixtures own a fresh host, take their
 * sheet from it and write through the protection. The stamp is driven through its command entry,
 * which swallows failures, so those tests judge it by the state of the sheet afterwards.
 */
#include <gtest/gtest.h>

#include "geometry/deployment_settings.h"
#include "geometry/geometry_helpers.h"
#include "geometry/tests/entry_call.h"
#include "headless/test_host.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

namespace GH = GeometryHelpers;
using testing::CallEntry;
using testing::ExpectCellError;

class LastFilledRowTest : public ::testing::Test {
 protected:
  headless::TestHost host;
  // Initialized from host, so it must stay declared after it.
  std::string tab = host.SheetByCode("wsRoughResult").Name();
  void Fill(int32_t row, int32_t column, const Value& v) {
    host::Worksheet& sheet = host.SheetByCode("wsRoughResult");
    sheet.Unprotect();
    sheet.Cells(row, column)->SetValue(v);
    sheet.Protect();
  }
};

TEST_F(LastFilledRowTest, EndsAtTheFirstEmptyRowOfTheBlock) {
  // Each row gets one cell, moving through C to E (row 8 in E, row 9 in C, row 10 in D), so a
  // single filled cell anywhere in the block is enough to count the row.
  for (int32_t row = 8; row <= 20; ++row) Fill(row, 3 + row % 3, Value(static_cast<double>(row)));
  Fill(22, 3, Value(1.0));  // beyond the gap: not part of the run
  EXPECT_EQ(GH::LastFilledRow(tab, 8, 3, 3), 20);
  EXPECT_EQ(GH::LastFilledRow(tab, 12, 3, 3), 20);
  // Only the block's own columns count: column 6 lies outside C:E.
  Fill(21, 6, Value(1.0));
  EXPECT_EQ(GH::LastFilledRow(tab, 8, 3, 3), 20);
  // A width of 4 takes in column F, so row 21 closes the gap and the run reaches row 22.
  EXPECT_EQ(GH::LastFilledRow(tab, 8, 3, 4), 22);
}

// The result is the first row minus one, so starting at row 1 gives 0, which is no valid row;
// callers have to allow for that.
TEST_F(LastFilledRowTest, EmptyFirstRowGivesTheRowAboveIt) {
  EXPECT_EQ(GH::LastFilledRow(tab, 8, 3, 3), 7);
  EXPECT_EQ(GH::LastFilledRow(tab, 1, 30, 1), 0);
}

TEST_F(LastFilledRowTest, FormulaShowingAnEmptyTextCountsAsFilled) {
  Fill(8, 3, Value(1.0));
  host::Worksheet& sheet = host.SheetByCode("wsRoughResult");
  sheet.Unprotect();
  // The formula shows nothing, yet the cell is not empty, so row 9 belongs to the run.
  sheet.Range("D9")->SetFormula("=\"\"");
  sheet.Protect();
  ASSERT_EQ(sheet.Range("D9")->GetValue(), Value(""));
  EXPECT_EQ(GH::LastFilledRow(tab, 8, 3, 3), 9);
}

TEST_F(LastFilledRowTest, EntryTakesIntegersAndFailsForAnUnknownSheet) {
  Fill(5, 2, Value("x"));
  Value name(tab);
  int16_t firstRow = 5, firstColumn = 2, count = 1;
  EXPECT_EQ(CallEntry("LastFilledRow", {&name, &firstRow, &firstColumn, &count}), Value(int16_t{5}));
  Value unknown("no such sheet");
  ExpectCellError(CallEntry("LastFilledRow", {&unknown, &firstRow, &firstColumn, &count}));
  // Columns count from 1, so column 0 names no cell and the entry gives a cell error.
  firstColumn = 0;
  ExpectCellError(CallEntry("LastFilledRow", {&name, &firstRow, &firstColumn, &count}));
}

// To find the end, the search has to step past the last filled row. With row 32767 filled, that
// step exceeds the 16-bit range and raises; once it is empty, the search stops there and returns
// 32766.
TEST_F(LastFilledRowTest, RunReachingTheLastIntegerRowOverflows) {
  Fill(32766, 1, Value(1.0));
  Fill(32767, 1, Value(1.0));
  EXPECT_THROW(GH::LastFilledRow(tab, 32766, 1, 1), RuntimeError);
  Fill(32767, 1, Value());
  EXPECT_EQ(GH::LastFilledRow(tab, 32766, 1, 1), 32766);
}

class StampNoticeAtCellTest : public ::testing::Test {
 protected:
  headless::TestHost host;
  headless::HeadlessWorksheet& sheet = host.SheetByCode("wsEquivalentGear");
  Value Format(const char* address, const char* property) { return sheet.Range(address)->GetFormat(property); }
  // The order is column before row, and the forms text "vii" stands for one Value and two 16-bit
  // integers, so the types of these arguments must match it. A failing ASSERT returns only from
  // this helper.
  void Stamp(const std::string& name, int16_t column, int16_t row) {
    Value nameValue(name);
    const EntryDescriptor* entry = EntryTable::Find("StampNoticeAtCell");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->kind, EntryKind::Command);
    ASSERT_STREQ(entry->forms, "vii");
    void* args[] = {&nameValue, &column, &row};
    entry->invoke(nullptr, args);
  }
};

TEST_F(StampNoticeAtCellTest, WritesTheFooterOnTheNamedSheetWhicheverIsActive) {
  // These conditions give the test its meaning: the target is not the active sheet, it starts
  // protected, and neither setting is empty.
  ASSERT_NE(host.App().ActiveSheet().Name(), sheet.Name());
  ASSERT_TRUE(sheet.ProtectContents());
  const std::string notice = DeploymentSettings::NoticeText();
  const std::string address = DeploymentSettings::HomepageAddress();
  ASSERT_FALSE(notice.empty());
  ASSERT_FALSE(address.empty());

  // The notice goes to the given cell, and the row below takes the label two columns to its left
  // (E) and the link over the merged cells F and G.
  Stamp(sheet.Name(), 7, 18);  // column G, row 18

  EXPECT_EQ(sheet.Range("G18")->GetValue(), Value("©" + notice));
  EXPECT_EQ(Format("G18", "HorizontalAlignment"), Value(host::kAlignRight));
  EXPECT_EQ(Format("G18", "Locked"), Value(true));
  EXPECT_EQ(sheet.Range("E19")->GetValue(), Value("ホームページ ⇒"));
  EXPECT_EQ(Format("E19", "HorizontalAlignment"), Value(host::kAlignRight));
  EXPECT_EQ(Format("E19", "Locked"), Value(true));
  EXPECT_TRUE(sheet.Range("F19:G19")->MergeCells());
  EXPECT_EQ(sheet.Range("F19")->GetValue(), Value(address));
  EXPECT_TRUE(sheet.Range("G19")->GetValue().IsEmpty());  // the merged link shows one text
  EXPECT_EQ(Format("F19:G19", "HorizontalAlignment"), Value(host::kAlignCenter));
  // The link cells are unlocked, unlike the notice and its label, and this stays so under the
  // protection checked at the end.
  EXPECT_EQ(Format("F19:G19", "Locked"), Value(false));
  ASSERT_EQ(sheet.Hyperlinks().size(), 1u);
  EXPECT_EQ(sheet.Hyperlinks()[0].anchor.row1, 19);
  EXPECT_EQ(sheet.Hyperlinks()[0].anchor.column1, 6);
  EXPECT_EQ(sheet.Hyperlinks()[0].anchor.column2, 7);
  EXPECT_EQ(sheet.Hyperlinks()[0].address, address);
  EXPECT_EQ(sheet.Hyperlinks()[0].text, address);
  EXPECT_TRUE(sheet.ProtectContents());
}

TEST_F(StampNoticeAtCellTest, SettingsComeFromTheWorkbook) {
  // Changing the two settings cells must change the next stamp, so the texts are read from the
  // workbook and are not fixed in the code.
  host::Worksheet& settings = host.SheetByCode(DeploymentSettings::kSheetCodeName);
  settings.Unprotect();
  settings.Range(DeploymentSettings::kNoticeTextCell)->SetValue(Value("Other notice"));
  settings.Range(DeploymentSettings::kHomepageAddressCell)->SetValue(Value("https://example.org/"));
  settings.Protect();
  Stamp(sheet.Name(), 7, 18);
  EXPECT_EQ(sheet.Range("G18")->GetValue(), Value("©Other notice"));
  EXPECT_EQ(sheet.Range("F19")->GetValue(), Value("https://example.org/"));
}

TEST_F(StampNoticeAtCellTest, RefusedStepEndsQuietlyWithTheSheetProtectedAgain) {
  // Column 2 has no label cell two columns to the left: the notice stays written, the rest not.
  Stamp(sheet.Name(), 2, 18);
  // Searching from position 0 backwards finds the sign only at the very start, so this tests the
  // prefix. For column 2 the label would need column 0, which does not exist, and the work stops
  // after the notice.
  EXPECT_EQ(vb::CStr(sheet.Range("B18")->GetValue()).rfind("©", 0), 0u);
  EXPECT_TRUE(sheet.Range("A19")->GetValue().IsEmpty());
  EXPECT_TRUE(sheet.Hyperlinks().empty());
  EXPECT_TRUE(sheet.ProtectContents());
}

// The entry ends without an exception, while the direct call raises for the same name.
TEST_F(StampNoticeAtCellTest, UnknownSheetChangesNothing) {
  Stamp("no such sheet", 7, 18);
  EXPECT_TRUE(sheet.Range("G18")->GetValue().IsEmpty());
  EXPECT_THROW(GH::StampNoticeAtCell("no such sheet", 7, 18), RuntimeError);
}

}  // namespace
}  // namespace palvex
