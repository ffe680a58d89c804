#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "headless/cells/typed_input.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_strings.h"

namespace palvex::headless {
namespace {

class Cells : public ::testing::Test {
 protected:
  Cells() : sheet(app.Book().AddSheet("Sheet1", "wsOne")) {}
  HeadlessApplication app;
  HeadlessWorksheet& sheet;
};

TEST(TypedInput, CoercesTextAsTheHostDoes) {
  struct Case {
    const char* text;
    Value expected;
  } cases[] = {
      {"12.5", Value(12.5)},
      {"0100", Value(100.0)},
      {" 7 ", Value(7.0)},
      {"-1E3", Value(-1000.0)},
      {"50%", Value(0.5)},
      {"True", Value(true)},
      {"FALSE", Value(false)},
      {"true", Value(true)},
      {"2024/3/5", Value::Date(vb::DateSerial(2024, 3, 5))},
      {"2024/3/5 10:20:30", Value::Date(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(10, 20, 30))},
      {"2024/2/30", Value("2024/2/30")},
      {"2024/3/5x", Value("2024/3/5x")},
      {"'0100", Value("0100")},
      {"G01 X10.", Value("G01 X10.")},
      {"なし", Value("なし")},
      {"", Value()},
      {"True ", Value("True ")},
      {"1D3", Value("1D3")},
      {"1E3", Value(1000.0)},
  };
  for (const auto& c : cases) EXPECT_EQ(CoerceTypedText(c.text), c.expected) << c.text;
}

TEST_F(Cells, WrittenValuesAreStoredAsTheHostStoresThem) {
  sheet.Range("A1")->SetValue(Value(int16_t{3}));
  EXPECT_EQ(sheet.Range("A1")->GetValue(), Value(3.0));
  sheet.Range("A2")->SetValue(Value("0100"));
  EXPECT_EQ(sheet.Range("A2")->GetValue(), Value(100.0));
  sheet.Range("A3")->SetValue(Value::Null());
  EXPECT_TRUE(sheet.Range("A3")->GetValue().IsEmpty());
  sheet.Range("A4")->SetValue(Value(""));
  EXPECT_EQ(sheet.Store().Find(4, 1), nullptr);
  EXPECT_THROW(sheet.Range("A5")->SetValue(Value(std::shared_ptr<HostObject>())), RuntimeError);
}

// A coordinate that is not finite must never reach a cell (and from there an NC program or a
// saved workbook); nor a text longer than a cell holds. A refused block writes nothing.
TEST_F(Cells, ValuesNoCellCanHoldAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const Value refused[] = {Value(inf), Value(-inf), Value(std::nan("")), Value::Date(inf),
                           Value(std::string(32768, 'x'))};
  sheet.Range("B1")->SetValue(Value(1.0));
  for (const Value& v : refused) {
    try {
      sheet.Range("B1")->SetValue(v);
      ADD_FAILURE() << "stored";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrHost);
      EXPECT_NE(e.Description().find("A cell"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(sheet.Range("B1")->GetValue(), Value(1.0));
  }
  // A block with one such value writes none of it.
  ValueArray block = ValueArray::OneD(1, 2);
  block.At(1) = Value(5.0);
  block.At(2) = Value(-inf);
  EXPECT_THROW(sheet.Range("C1:D1")->SetValue(Value(block)), RuntimeError);
  EXPECT_EQ(sheet.Store().Find(1, 3), nullptr);
  // 32,767 characters, counted as the host counts them (UTF-16 units), still fit.
  sheet.Range("B2")->SetValue(Value(std::string(32767, 'y')));
  EXPECT_EQ(vb::Len(sheet.Range("B2")->GetValue().AsString()), 32767);
  std::string japanese;
  for (int i = 0; i < 32767; ++i) japanese += "歯";
  sheet.Range("B3")->SetValue(Value(japanese));
  EXPECT_THROW(sheet.Range("B4")->SetValue(Value(japanese + "歯")), RuntimeError);
}

TEST_F(Cells, BlockValuesHaveLowerBoundOne) {
  ValueArray a = ValueArray::TwoD(0, 1, 0, 1);
  a.At(0, 0) = Value(1.0);
  a.At(0, 1) = Value("x");
  a.At(1, 1) = Value(int32_t{4});
  sheet.Range("B2:C3")->SetValue(Value(a));
  Value v = sheet.Range("B2:C3")->GetValue();
  ASSERT_TRUE(v.IsArray());
  const ValueArray& b = v.AsArray();
  EXPECT_EQ(b.LBound(1), 1);
  EXPECT_EQ(b.UBound(1), 2);
  EXPECT_EQ(b.LBound(2), 1);
  EXPECT_EQ(b.UBound(2), 2);
  EXPECT_EQ(b.At(1, 1), Value(1.0));
  EXPECT_EQ(b.At(1, 2), Value("x"));
  EXPECT_TRUE(b.At(2, 1).IsEmpty());
  EXPECT_EQ(b.At(2, 2), Value(4.0));
}

TEST_F(Cells, ArraysOfAnotherSizeFollowTheHostsRules) {
  // A single column repeats over the block's columns; rows beyond the array show #N/A.
  ValueArray column = ValueArray::TwoD(1, 2, 1, 1);
  column.At(1, 1) = Value(1.0);
  column.At(2, 1) = Value(2.0);
  sheet.Range("A1:B3")->SetValue(Value(column));
  EXPECT_EQ(sheet.Range("B2")->GetValue(), Value(2.0));
  EXPECT_EQ(sheet.Range("A3")->GetValue(), Value::Error(kCellErrorNA));
  // A 1-D array is one row.
  sheet.Range("D1:F1")->SetValue(Value(ValueArray::FromList({Value(7.0), Value("a")})));
  EXPECT_EQ(sheet.Range("D1")->GetValue(), Value(7.0));
  EXPECT_EQ(sheet.Range("E1")->GetValue(), Value("a"));
  EXPECT_EQ(sheet.Range("F1")->GetValue(), Value::Error(kCellErrorNA));
  // A larger array is cut to the block.
  ValueArray big = ValueArray::TwoD(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) big.At(i, j) = Value(static_cast<double>(10 * i + j));
  sheet.Range("H1:I2")->SetValue(Value(big));
  EXPECT_EQ(sheet.Range("I2")->GetValue(), Value(22.0));
  EXPECT_TRUE(sheet.Range("J1")->GetValue().IsEmpty());
  EXPECT_TRUE(sheet.Range("H3")->GetValue().IsEmpty());
}

TEST_F(Cells, ClearingAHugeBlockCostsWhatWasFilled) {
  ValueArray block = ValueArray::TwoD(1, 100000, 1, 2);
  for (int32_t i = 1; i <= 100000; ++i) {
    block.At(i, 1) = Value(i * 0.5);
    block.At(i, 2) = Value(i * 0.25);
  }
  sheet.Range("B4:C100003")->SetValue(Value(block));
  EXPECT_EQ(sheet.Store().FilledCount(), 200000u);
  EXPECT_EQ(sheet.Range("C100003")->GetValue(), Value(25000.0));
  sheet.Range("B4:G900003")->ClearContents();
  EXPECT_EQ(sheet.Store().FilledCount(), 0u);
  sheet.Range("B1: X100000 ")->ClearContents();
  EXPECT_EQ(sheet.Range("B1: X100000 ")->RowCount(), 100000);
}

TEST_F(Cells, EndFindsTheEdgeOfTheFilledRegion) {
  for (int32_t r = 4; r <= 10; ++r) sheet.Cells(r, 2)->SetValue(Value(1.0));
  sheet.Cells(20, 2)->SetValue(Value(1.0));
  EXPECT_EQ(sheet.Cells(sheet.RowsCount(), 2)->End(host::EndDirection::Up)->Row(), 20);
  EXPECT_EQ(sheet.Cells(20, 2)->End(host::EndDirection::Up)->Row(), 10);
  EXPECT_EQ(sheet.Cells(4, 2)->End(host::EndDirection::Down)->Row(), 10);
  EXPECT_EQ(sheet.Cells(sheet.RowsCount(), 3)->End(host::EndDirection::Up)->Row(), 1);
  EXPECT_EQ(sheet.Cells(2, sheet.ColumnsCount())->End(host::EndDirection::ToLeft)->Column(), 1);
  sheet.Cells(2, 5)->SetValue(Value("x"));
  EXPECT_EQ(sheet.Cells(2, sheet.ColumnsCount())->End(host::EndDirection::ToLeft)->Column(), 5);
  EXPECT_EQ(sheet.Cells(2, 1)->End(host::EndDirection::ToRight)->Column(), 5);
}

TEST_F(Cells, AddressesThatAreNoAddressesFail) {
  EXPECT_THROW(sheet.Range("B029"), RuntimeError);
  EXPECT_THROW(sheet.Range("保管データ[作成日]"), RuntimeError);
  EXPECT_THROW(sheet.Cells(29, 0), RuntimeError);
  EXPECT_EQ(sheet.Cells(24, 28)->Address(), "$AB$24");
  EXPECT_EQ(sheet.Range(sheet.Cells(2, 3), sheet.Cells(5, 1))->Address(), "$A$2:$C$5");
  EXPECT_EQ(sheet.RowsCount(), 1048576);
  EXPECT_EQ(sheet.ColumnsCount(), 16384);
}

TEST_F(Cells, FormatsMergesAndIntersect) {
  sheet.Range("A1:C3")->SetFormat("Interior.Color", Value(vb::RGB(230, 184, 183)));
  EXPECT_EQ(sheet.Range("B2")->GetFormat("Interior.Color"), Value(int32_t{vb::RGB(230, 184, 183)}));
  EXPECT_EQ(sheet.Range("C4")->GetFormat("Interior.Color"), Value(int32_t{16777215}));
  EXPECT_TRUE(sheet.Range("C3:C4")->GetFormat("Interior.Color").IsNull());
  sheet.Range("A1")->SetFormat("Locked", Value(int16_t{0}));
  EXPECT_EQ(sheet.Range("A1")->GetFormat("Locked"), Value(false));
  sheet.Range("D1")->SetFormat("Interior.TintAndShade", Value(-0.149998474074526));
  EXPECT_EQ(sheet.Range("D1")->GetFormat("Interior.TintAndShade"), Value(-0.149998474074526));
  sheet.Range("E1")->SetFormat("ColumnWidth", Value(0.0));
  EXPECT_EQ(sheet.Range("E500")->GetFormat("ColumnWidth"), Value(0.0));
  EXPECT_THROW(sheet.Range("A1")->SetFormat("Interior.Colour", Value(1.0)), RuntimeError);

  sheet.Range("AE30")->SetValue(Value("top"));
  sheet.Range("AF31")->SetValue(Value("gone"));
  sheet.Range("AE30:AK31")->Merge();
  sheet.Range("AE30:AK31")->Merge();
  EXPECT_TRUE(sheet.Range("AE30:AK31")->MergeCells());
  EXPECT_TRUE(sheet.Range("AF31")->MergeCells());
  EXPECT_EQ(sheet.Merges().size(), 1u);
  EXPECT_EQ(sheet.Range("AE30")->GetValue(), Value("top"));
  EXPECT_TRUE(sheet.Range("AF31")->GetValue().IsEmpty());

  auto both = app.Intersect(sheet.Range("A1:C9"), sheet.Range("C3:D4"));
  ASSERT_TRUE(both);
  EXPECT_EQ(both->Address(), "$C$3:$C$4");
  EXPECT_EQ(app.Intersect(sheet.Range("A1"), sheet.Range("C9")), nullptr);
}

}  // namespace
}  // namespace palvex::headless
