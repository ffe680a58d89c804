// The line-writer of the program sheets: each line in the row below the last, a blank row
// passed over without a write, and no row beyond what the integrated copy's entry can count.
#include "nc/tests/nc_fixture.h"
#include "runtime/runtime_error.h"

namespace palvex::nc::testing {
namespace {

TEST_F(NcWorkbook, ProgramLinesFollowEachOtherAndABlankRowStaysUnwritten) {
  host::Worksheet& sheet = host.Sheet(kMainProgramTab);
  sheet.Unprotect();
  ProgramLines out(sheet, kProgramColumn, kMainProgramFirstRow - 1);
  out.Line("FIRST");
  out.Blank();
  out.Separator(nullptr);
  out.Separator(";");
  out.Line("");
  EXPECT_EQ(out.LastRow(), kMainProgramFirstRow + 4);
  auto cell = [&](int32_t row) { return sheet.Cells(row, kProgramColumn)->GetValue(); };
  EXPECT_EQ(vb::CStr(cell(3)), "FIRST");
  EXPECT_TRUE(cell(4).IsEmpty());
  EXPECT_TRUE(cell(5).IsEmpty());
  EXPECT_EQ(vb::CStr(cell(6)), ";");
  EXPECT_TRUE(cell(2).IsEmpty());
  EXPECT_TRUE(cell(8).IsEmpty());
}

TEST_F(NcWorkbook, ProgramLinesStopAtTheLastSixteenBitRowWithoutWritingBeyondIt) {
  host::Worksheet& sheet = host.Sheet(kMainProgramTab);
  sheet.Unprotect();
  ProgramLines out(sheet, kProgramColumn, INT16_MAX - 1);
  out.Line("LAST");
  EXPECT_EQ(vb::CStr(sheet.Cells(INT16_MAX, kProgramColumn)->GetValue()), "LAST");
  try {
    out.Line("BEYOND");
    ADD_FAILURE() << "a row beyond 32767 was written";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
  EXPECT_TRUE(sheet.Cells(INT16_MAX + 1, kProgramColumn)->GetValue().IsEmpty());
  EXPECT_EQ(out.LastRow(), INT16_MAX);
}

}  // namespace
}  // namespace palvex::nc::testing
