#include <gtest/gtest.h>

#include <cstring>

#include "generation/rough_commands.h"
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
  uint64_t digest = 1469598103934665603ull;
  int32_t numbers = 0;
  const auto fold = [&](const Value& block) {
    for (const Value& v : block.AsArray().Items()) {
      if (!v.IsNumber()) continue;
      const double d = v.AsDouble();
      uint64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      for (int byte = 0; byte < 8; ++byte) digest = (digest ^ ((bits >> (8 * byte)) & 0xff)) * 1099511628211ull;
      ++numbers;
    }
  };
  fold(wb.Sheet("粗加工加工座標").Range("B5:G20")->GetValue());
  fold(wb.Sheet("計算結果（粗加工）").Range("B4:M20000")->GetValue());
  EXPECT_GT(numbers, 10000);
  EXPECT_EQ(digest, 0x9ff00524d2c7e00eull) << std::hex << digest << " over " << std::dec << numbers << " numbers";
}

}  // namespace
}  // namespace palvex::roughing
