#include <gtest/gtest.h>

#include "generation/rough_commands.h"
#include "generation/tests/block_digest.h"
#include "generation/tests/roughing_workbook.h"

namespace palvex::roughing {
namespace {

// Every number of the coordinate and result blocks of the worked example's two slots, swept
// sections included, folded into one digest: both libraries must give the same bits.
TEST(RoughingWordSizes, BothBuildsGiveTheSameBits) {
  testing::RoughingWorkbook wb;
  for (int16_t slot : {1, 2}) {
    wb.Input("粗加工", "B36", Value("あり"));
    RunRoughSlot(slot);
  }
  ASSERT_TRUE(wb.Messages().empty());
  palvex::testing::BlockDigest digest;
  digest.Fold(wb.Sheet("粗加工加工座標").Range("B5:G20")->GetValue());
  digest.Fold(wb.Sheet("計算結果（粗加工）").Range("B4:M20000")->GetValue());
  EXPECT_GT(digest.Numbers(), 10000);
  EXPECT_EQ(digest.Digest(), 0x9ff00524d2c7e00eull) << std::hex << digest.Digest() << " over " << std::dec << digest.Numbers() << " numbers";
}

}  // namespace
}  // namespace palvex::roughing
