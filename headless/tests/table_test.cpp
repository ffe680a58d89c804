/*
 * Exercises a worksheet table: sorting its rows, sheet protection, structured references and the
 * growth and shrinking of its body. The fixture lays out headers in B13:D13 and four records below
 * them, and the tests then act through the table object or through ranges that name it. Results
 * are read back from the cells or from range addresses.
 */
#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

class Table : public ::testing::Test {
 protected:
  // The sheet reference comes from app, so app must stay declared before sheet.
  Table() : sheet(app.Book().AddSheet("Jobs", "wsStoredJobs")) {
    const char* headers[] = {"ID", "作成日", "更新日時"};
    for (int32_t c = 0; c < 3; ++c) sheet.Cells(13, 2 + c)->SetValue(Value(headers[c]));
    table = sheet.AddTable("保管データ", {13, 2, 13, 4}, 4);
    // A 0 stands for no date: the record with ID 2 keeps its last cell blank.
    const double updated[] = {45001.5, 0, 45003.25, 45002.0};
    for (int32_t r = 0; r < 4; ++r) {
      sheet.Cells(14 + r, 2)->SetValue(Value(static_cast<double>(r + 1)));
      if (updated[r] != 0) sheet.Cells(14 + r, 4)->SetValue(Value::Date(updated[r]));
    }
    sheet.Range("保管データ")->SetFormat("Locked", Value(false));
  }
  HeadlessApplication app;
  HeadlessWorksheet& sheet;
  std::shared_ptr<HeadlessListObject> table;
};

// The IDs were written as 1 to 4 from the top, so their order after a sort tells where each record
// went.
std::vector<double> Ids(HeadlessWorksheet& sheet) {
  std::vector<double> ids;
  for (int32_t r = 14; r <= 17; ++r) ids.push_back(sheet.Cells(r, 2)->GetValue().AsDouble());
  return ids;
}

TEST_F(Table, SortsDescendingWithBlankRowsLast) {
  host::ProtectOptions options;
  options.allowSorting = true;
  options.allowFiltering = true;
  sheet.Protect(options);
  // Order 2 is descending: 45003.25 (ID 3), 45002.0 (ID 4), 45001.5 (ID 1). Order 1 below reverses
  // these three, yet the blank of ID 2 stays last both times.
  table->Sort({{sheet.Range("保管データ[更新日時]"), 2}});
  EXPECT_EQ(Ids(sheet), (std::vector<double>{3, 4, 1, 2}));
  table->Sort({{sheet.Range("保管データ[更新日時]"), 1}});
  EXPECT_EQ(Ids(sheet), (std::vector<double>{1, 4, 3, 2}));
}

TEST_F(Table, SortingIsRefusedWhereProtectionForbidsIt) {
  sheet.Protect();
  EXPECT_THROW(table->Sort({{sheet.Range("保管データ[更新日時]"), 2}}), RuntimeError);
  sheet.Unprotect();
  // Protection is off here, so the refusal comes from the key: column F lies outside the table's
  // B:D.
  EXPECT_THROW(table->Sort({{sheet.Range("F14:F17"), 2}}), RuntimeError);
}

TEST_F(Table, BodyHeaderResizeAndExpansion) {
  EXPECT_EQ(table->DataBodyRange()->Address(), "$B$14:$D$17");
  EXPECT_EQ(table->WholeRange()->Address(), "$B$13:$D$17");
  EXPECT_EQ(sheet.Range("保管データ[作成日]")->Address(), "$C$14:$C$17");
  table->DataBodyRange()->Clear();
  EXPECT_EQ(table->DataBodyRange()->RowCount(), 4);
  // Writing three rows past the table's last row, 17, extends the body from 4 rows to 7.
  sheet.Range("B14:D20")->SetValue(Value(1.0));
  EXPECT_EQ(table->DataBodyRange()->RowCount(), 7);
  table->ResizeRows(0);
  // A table without rows has a null body range, so callers must test it before use.
  EXPECT_EQ(table->DataBodyRange(), nullptr);
  EXPECT_THROW(sheet.Range("保管データ[無い列]"), RuntimeError);
}

}  // namespace
}  // namespace palvex::headless
