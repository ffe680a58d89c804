#include <gtest/gtest.h>

#include "generation/roughing_pass_table.h"
#include "generation/roughing_slots.h"
#include "runtime/runtime_error.h"

namespace palvex::roughing {
namespace {

std::vector<Value> Column(std::initializer_list<std::pair<int, Value>> cells) {
  std::vector<Value> column(kOffsetRowCount);
  for (const auto& [row, value] : cells) column[static_cast<size_t>(row - kOffsetFirstRow)] = value;
  return column;
}

TEST(RoughingPassTable, LongerColumnDecidesThePassCount) {
  // 13 radial and 15 lateral numbers: 15 passes, the two missing radial cells read 0.
  std::vector<Value> radial(kOffsetRowCount), lateral(kOffsetRowCount);
  for (int k = 0; k < 13; ++k) radial[k] = Value(0.5 * k);
  for (int k = 0; k < 15; ++k) lateral[k] = Value(-1.0 + k);
  const PassTable table = PassTableFromOffsets(radial, lateral);
  ASSERT_EQ(table.size(), 15u);
  for (const PassRow& row : table) EXPECT_EQ(row[0], 0.0);
  EXPECT_EQ(table[12][1], 6.0);
  EXPECT_EQ(table[13][1], 0.0);
  EXPECT_EQ(table[14][1], 0.0);
  EXPECT_EQ(table[14][2], 13.0);
}

TEST(RoughingPassTable, GapReadsZeroAndNumbersBelowTheCountAreLost) {
  // Numbers in rows 23..30 and 40: nine counted, so rows 23..31 are read; row 31 is (0, 0).
  std::vector<Value> radial(kOffsetRowCount), lateral(kOffsetRowCount);
  for (int row = 23; row <= 30; ++row) {
    radial[row - 23] = Value(static_cast<double>(row));
    lateral[row - 23] = Value(-static_cast<double>(row));
  }
  radial[40 - 23] = Value(99.0);
  lateral[40 - 23] = Value(-99.0);
  const PassTable table = PassTableFromOffsets(radial, lateral);
  ASSERT_EQ(table.size(), 9u);
  EXPECT_EQ(table[7][1], 30.0);
  EXPECT_EQ(table[7][2], -30.0);
  EXPECT_EQ(table[8][1], 0.0);
  EXPECT_EQ(table[8][2], 0.0);
}

TEST(RoughingPassTable, TextIsNotCountedButStillReadAsANumber) {
  const std::vector<Value> radial = Column({{23, Value(1.0)}, {24, Value("x")}, {25, Value(2.0)}});
  const std::vector<Value> lateral = Column({});
  EXPECT_THROW(PassTableFromOffsets(radial, lateral), RuntimeError);
}

TEST(RoughingPassTable, NoNumbersGiveNoPasses) {
  EXPECT_TRUE(PassTableFromOffsets(Column({}), Column({})).empty());
}

TEST(RoughingPassTable, TwoToothBottomPassesSitAtBothEnds) {
  const PassTable table = ToothBottomPassTable(3.0, 2.0, 50.0, 0.8);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0], (PassRow{-3.0, 0.0, -0.2}));
  EXPECT_EQ(table[1], (PassRow{3.0, 0.0, 0.2}));
}

TEST(RoughingPassTable, ToothBottomPassesRunEvenly) {
  // sa = 2 * 1.5 / 4 = 0.75, d = 1.2 * 80 / 100 = 0.96, sy = 0.24.
  const PassTable table = ToothBottomPassTable(1.5, 5.0, 80.0, 1.2);
  ASSERT_EQ(table.size(), 5u);
  const double d = 1.2 * 80.0 / 100;
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(table[k][0], -1.5 + 0.75 * k);
    EXPECT_EQ(table[k][1], 0.0);
    EXPECT_EQ(table[k][2], -d / 2 + (d / 4) * k);
  }
  EXPECT_EQ(table[2][0], 0.0);
}

TEST(RoughingPassTable, NoStraightTipOrNoAngleRangeGiveZeros) {
  for (const PassRow& row : ToothBottomPassTable(2.0, 3.0, 50.0, 0.0)) EXPECT_EQ(row[2], 0.0);
  for (const PassRow& row : ToothBottomPassTable(0.0, 3.0, 50.0, 1.0)) EXPECT_EQ(row[0], 0.0);
  for (const PassRow& row : ToothBottomPassTable(2.0, 3.0, 0.0, 1.0)) EXPECT_EQ(row[2], 0.0);
}

// The run refuses a fractional count (RoughingRun.ToothBottomCountThatIsNoWholeNumberIsRefused):
// a whole count gives that many passes, the outer two on -B30, +B30 and -d/2, +d/2.
TEST(RoughingPassTable, WholePassCountEndsOnBothBoundsOfRangeAndWidth) {
  for (double count : {2.0, 3.0, 4.0, 7.0}) {
    SCOPED_TRACE(count);
    const PassTable table = ToothBottomPassTable(2.0, count, 50.0, 0.8);
    ASSERT_EQ(table.size(), static_cast<size_t>(count));
    EXPECT_EQ(table.front()[0], -2.0);
    EXPECT_EQ(table.front()[2], -0.2);
    EXPECT_NEAR(table.back()[0], 2.0, 1e-15);
    EXPECT_NEAR(table.back()[2], 0.2, 1e-15);
  }
}

TEST(RoughSlots, ColumnsFollowTheSlotNumber) {
  const RoughSlot third = SlotByNumber(3);
  EXPECT_EQ(third.toolColumn, 7);
  EXPECT_EQ(third.resultColumn, 14);
  EXPECT_EQ(third.coordColumn, 8);
  EXPECT_EQ(third.process, "粗_3");
  EXPECT_EQ(SlotByToolColumn(13)->number, 6);
  EXPECT_FALSE(SlotByToolColumn(4).has_value());
  EXPECT_EQ(SlotByProcess("粗_5")->toolColumn, 11);
  EXPECT_FALSE(SlotByProcess("なし").has_value());
  EXPECT_THROW(SlotByNumber(7), RuntimeError);
}

}  // namespace
}  // namespace palvex::roughing
