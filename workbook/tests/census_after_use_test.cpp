// The start-up census runs on the workbook the user saved, not only on the template: what the
// library itself changes in a sheet must not make a later start refuse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/workbook_census.h"
#include "workbook/menu_sheet.h"
#include "workbook/tests/workbook_host.h"

namespace palvex::workbook {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(CensusAfterUse, ARelabelledThicknessBlockAndAStampedMenuFooterStillPass) {
  WorkbookHost wb;
  for (const char* kind : {"OBD", "ﾏﾀｷﾞ歯厚", "軸直転位係数"}) {
    SCOPED_TRACE(kind);
    wb.Type(kHob, "C9", Value(kind));
    ShowMenuOnly();
    // The labels beside the thickness cells follow the kind, and the footer's link is unlocked.
    ASSERT_EQ(wb.Text(kHob, "B10").find("歯直転位係数"), std::string::npos);
    ASSERT_EQ(wb.Sheet("メニュー画面").Range("AH31")->GetFormat("Locked"), Value(false));
    const std::vector<std::string> missing = layout::MissingFromWorkbook(wb.host.Book());
    EXPECT_TRUE(missing.empty()) << Joined(missing);
  }
}

}  // namespace
}  // namespace palvex::workbook
