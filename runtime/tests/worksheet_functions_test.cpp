#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "runtime/worksheet_functions.h"

namespace palvex {
namespace {

namespace WF = vb::WorksheetFunction;

TEST(Transpose, TurnsAnyBaseIntoRowsFromOneKeepingEmptyEntries) {
  // Two coordinates of three points, indices from 0 as the working arrays keep them.
  ValueArray store = ValueArray::TwoD(0, 1, 0, 2);
  store.At(0, 0) = 1.5;
  store.At(1, 0) = -2.0;
  store.At(0, 2) = 3.0;
  store.At(1, 2) = 4.0;  // point 1 stays empty: the break between two flanks
  const Value turned = WF::Transpose(Value(store));
  const ValueArray& t = turned.AsArray();
  ASSERT_EQ(t.Rank(), 2);
  EXPECT_EQ(t.LBound(1), 1);
  EXPECT_EQ(t.UBound(1), 3);
  EXPECT_EQ(t.LBound(2), 1);
  EXPECT_EQ(t.UBound(2), 2);
  EXPECT_EQ(t.At(1, 1), Value(1.5));
  EXPECT_EQ(t.At(1, 2), Value(-2.0));
  EXPECT_TRUE(t.At(2, 1).IsEmpty());
  EXPECT_TRUE(t.At(2, 2).IsEmpty());
  EXPECT_EQ(t.At(3, 1), Value(3.0));
  EXPECT_EQ(t.At(3, 2), Value(4.0));
}

TEST(Transpose, MakesAOneDimensionalListAColumn) {
  const Value turned = WF::Transpose(Value(ValueArray::FromList({Value("T1"), Value(), Value(7.0)}, 0)));
  const ValueArray& t = turned.AsArray();
  ASSERT_EQ(t.Rank(), 2);
  EXPECT_EQ(t.Count(1), 3);
  EXPECT_EQ(t.Count(2), 1);
  EXPECT_EQ(t.At(1, 1), Value("T1"));
  EXPECT_TRUE(t.At(2, 1).IsEmpty());
  EXPECT_EQ(t.At(3, 1), Value(7.0));
}

TEST(DecimalRounding, RoundsTheShownDecimalValue) {
  struct Case {
    double x;
    int32_t digits;
    double up, down;
  };
  const Case cases[] = {
      {2.5, 0, 3, 2},       {-2.5, 0, -3, -2},  {2.4, 0, 3, 2},          {14, 0, 14, 14},
      {0.6, 4, 0.6, 0.6},   {0.1 + 0.2, 1, 0.3, 0.3}, {1.23456, 4, 1.2346, 1.2345},
      {1234, -2, 1300, 1200}, {0.00004, 4, 0.0001, 0}, {-0.00004, 4, -0.0001, 0},
      {0, 3, 0, 0},         {5e-20, 2, 0.01, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WF::RoundUp(c.x, c.digits), c.up) << c.x << " " << c.digits;
    EXPECT_EQ(WF::RoundDown(c.x, c.digits), c.down) << c.x << " " << c.digits;
  }
  EXPECT_EQ(vb::RoundDecimal(2.5, 0, vb::DecimalRounding::HalfAwayFromZero), 3);
  EXPECT_EQ(vb::RoundDecimal(-2.5, 0, vb::DecimalRounding::HalfAwayFromZero), -3);
  EXPECT_EQ(vb::RoundDecimal(1.005, 2, vb::DecimalRounding::HalfAwayFromZero), 1.01);
  EXPECT_EQ(vb::RoundDecimal(2.449, 1, vb::DecimalRounding::HalfAwayFromZero), 2.4);
  EXPECT_EQ(vb::RoundDecimal(0.5, -1, vb::DecimalRounding::HalfAwayFromZero), 0);
}

ValueArray Column(std::vector<Value> cells) {
  ValueArray a = ValueArray::TwoD(1, static_cast<int32_t>(cells.size()), 1, 1);
  for (size_t i = 0; i < cells.size(); ++i) a.At(static_cast<int32_t>(i) + 1, 1) = cells[i];
  return a;
}

TEST(Aggregates, CountNumbersOnlyAndCountAEveryFilledCell) {
  const Value block(Column({Value(1.0), Value("2"), Value(true), Value(), Value(""), Value::Error(kCellErrorNA),
                            Value::Date(45000), Value(int16_t{3})}));
  EXPECT_EQ(WF::Count({block}), 3);   // 1, the date and 3
  EXPECT_EQ(WF::CountA({block}), 7);  // all but the empty cell
  EXPECT_EQ(WF::Count({Value(Column({Value(), Value()}))}), 0);
  EXPECT_EQ(WF::CountA({Value(Column({Value(), Value()}))}), 0);
}

TEST(Aggregates, MinAndMaxIgnoreEmptyCellsTextsAndBooleans) {
  const Value block(Column({Value(), Value(4.5), Value("-100"), Value(true), Value(-1.25), Value()}));
  EXPECT_EQ(WF::Min({block}), -1.25);
  EXPECT_EQ(WF::Max({block}), 4.5);
  EXPECT_EQ(WF::Min({Value(Column({Value(), Value("x")}))}), 0);
  EXPECT_EQ(WF::Max({block, Value(9.0)}), 9);
  EXPECT_EQ(vb::SheetAggregate(vb::Aggregate::Sum, {block, Value(1.0)}), Value(4.25));
}

TEST(Aggregates, ACellErrorIsTheResultOnTheSheetAndError1004ThroughWorksheetFunction) {
  const Value block(Column({Value(1.0), Value::Error(2007), Value::Error(kCellErrorNA)}));
  EXPECT_EQ(vb::SheetAggregate(vb::Aggregate::Max, {block}), Value::Error(2007));
  EXPECT_EQ(vb::SheetAggregate(vb::Aggregate::Sum, {block}), Value::Error(2007));
  try {
    WF::Min({block});
    FAIL() << "Min of an error cell must fail";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 1004);
  }
}

}  // namespace
}  // namespace palvex
