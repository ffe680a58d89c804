// The protection rule applied by sheet: the stored-job sheet gets its four options back after a
// writer unprotected it, every other sheet none.
#include <gtest/gtest.h>

#include "geometry/geometry_helpers.h"
#include "headless/test_host.h"
#include "layout/sheet_access.h"

namespace palvex::layout {
namespace {

bool AllFour(const host::ProtectOptions& o) {
  return o.allowFiltering && o.allowSorting && o.allowFormattingColumns && o.allowFormattingRows;
}
bool None(const host::ProtectOptions& o) {
  return !o.allowFiltering && !o.allowSorting && !o.allowFormattingColumns && !o.allowFormattingRows &&
         !o.allowFormattingCells && !o.allowUsingPivotTables;
}

TEST(ProtectionRule, EachSheetIsProtectedAgainUnderItsOwnOptions) {
  headless::TestHost host;
  headless::HeadlessWorksheet& jobs = host.SheetByCode(CodeName(SheetId::wsStoredJobs));
  headless::HeadlessWorksheet& hob = host.SheetByCode(CodeName(SheetId::wsHobGeneration));
  { SheetUnprotected a(jobs), b(hob); EXPECT_FALSE(jobs.ProtectContents()); }
  EXPECT_TRUE(jobs.ProtectContents());
  EXPECT_TRUE(AllFour(jobs.ProtectionOptions()));
  EXPECT_TRUE(None(hob.ProtectionOptions()));

  jobs.Unprotect();
  Protect(jobs);
  EXPECT_TRUE(AllFour(jobs.ProtectionOptions()));
}

TEST(ProtectionRule, TheNoticeStampLeavesTheStoredJobSheetOpenToSortingAndFiltering) {
  headless::TestHost host;
  headless::HeadlessWorksheet& jobs = host.SheetByCode(CodeName(SheetId::wsStoredJobs));
  GeometryHelpers::StampNoticeAtCell(TabName(SheetId::wsStoredJobs), 20, 2);
  EXPECT_TRUE(jobs.ProtectContents());
  EXPECT_TRUE(AllFour(jobs.ProtectionOptions()));
}

}  // namespace
}  // namespace palvex::layout
