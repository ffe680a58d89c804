// The position of a catalogued address: the job store lays its rows out by these positions.
#include <gtest/gtest.h>

#include "layout/cell_position.h"

namespace palvex::layout {
namespace {

struct PositionCase {
  const char* address;
  int32_t row;
  int32_t column;
};

TEST(CellPosition, ReadsTheColumnLettersAndTheRowOfAnAddressOrOfARangesFirstCell) {
  const PositionCase cases[] = {
      {"C5", 5, 3}, {"S17", 17, 19}, {"Z9", 9, 26}, {"AA4", 4, 27}, {"AB24", 24, 28}, {"J28:O39", 28, 10}, {"AW10000", 10000, 49},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.address);
    const CellPosition at = PositionOf(c.address);
    EXPECT_EQ(at.row, c.row);
    EXPECT_EQ(at.column, c.column);
  }
}

}  // namespace
}  // namespace palvex::layout
