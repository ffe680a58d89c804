#include "headless/cells/cell_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace palvex::headless {
namespace {

// Rows on both sides of the 64-row page edges, the first row and the sheet's last.
const std::vector<int32_t> kEdgeRows = {1, 2, 62, 63, 64, 65, 127, 128, 129, 1000, 1048575, 1048576};

std::vector<int32_t> FilledRows(const CellStore& store, int32_t column, int32_t first, int32_t last) {
  std::vector<int32_t> rows;
  store.ForEach({first, column, last, column}, [&](int32_t row, int32_t, const Cell& cell) {
    EXPECT_EQ(cell.GetValue().AsDouble(), row);
    rows.push_back(row);
  });
  return rows;
}

CellStore StoreWithEdgeRows(int32_t column) {
  CellStore store;
  for (auto it = kEdgeRows.rbegin(); it != kEdgeRows.rend(); ++it) store.At(*it, column).SetValue(Value(double(*it)));
  return store;
}

TEST(CellStore, KeepsEachRowAcrossPageEdgesWrittenInAnyOrder) {
  CellStore store = StoreWithEdgeRows(3);
  EXPECT_EQ(store.FilledCount(), kEdgeRows.size());
  EXPECT_EQ(FilledRows(store, 3, 1, 1048576), kEdgeRows);
  for (int32_t row : kEdgeRows) ASSERT_NE(store.Find(row, 3), nullptr) << row;
  for (int32_t row : {3, 61, 66, 126, 130, 1048574}) EXPECT_EQ(store.Find(row, 3), nullptr) << row;
  EXPECT_EQ(store.Find(64, 2), nullptr);
  EXPECT_EQ(store.LastFilledColumn(), 3);
}

TEST(CellStore, VisitsAndErasesOnlyTheRowsAsked) {
  struct Case {
    int32_t first, last;
    std::vector<int32_t> inside;
  };
  const std::vector<Case> cases = {
      {63, 65, {63, 64, 65}}, {64, 127, {64, 65, 127}}, {66, 126, {}}, {2, 2, {2}}, {129, 1048575, {129, 1000, 1048575}}};
  for (const Case& c : cases) {
    CellStore store = StoreWithEdgeRows(1);
    EXPECT_EQ(FilledRows(store, 1, c.first, c.last), c.inside) << c.first << ".." << c.last;
    std::vector<int32_t> erased;
    store.Erase({c.first, 1, c.last, 1}, [&](int32_t row, int32_t, const Cell&) { erased.push_back(row); });
    EXPECT_EQ(erased, c.inside);
    std::vector<int32_t> kept;
    for (int32_t row : kEdgeRows)
      if (row < c.first || row > c.last) kept.push_back(row);
    EXPECT_EQ(FilledRows(store, 1, 1, 1048576), kept) << c.first << ".." << c.last;
    EXPECT_EQ(store.FilledCount(), kept.size());
  }
}

TEST(CellStore, ARowFilledAgainAfterItsErasureStartsEmpty) {
  CellStore store;
  Cell& cell = store.At(64, 1);
  cell.SetValue(Value("text"));
  cell.SetFormula("=1+1");
  store.Erase({64, 1, 64, 1});
  EXPECT_EQ(store.Find(64, 1), nullptr);
  EXPECT_EQ(store.LastFilledColumn(), 0);
  const Cell& again = store.At(64, 1);
  EXPECT_TRUE(again.GetValue().IsEmpty());
  EXPECT_TRUE(again.Formula().empty());
}

TEST(CellStore, AWrittenCellStaysAtItsAddressWhileOthersComeAndGo) {
  CellStore store;
  Cell& kept = store.At(65, 1);
  kept.SetValue(Value(1.0));
  for (int32_t row = 1; row <= 300; ++row)
    if (row != 65) store.At(row, 1).SetValue(Value(2.0));
  store.Erase({1, 1, 64, 1});
  store.Erase({66, 1, 300, 1});
  EXPECT_EQ(store.Find(65, 1), &kept);
  EXPECT_EQ(kept.GetValue().AsDouble(), 1.0);
}

TEST(CellStore, FindsTheNearestFilledCellInEachDirection) {
  CellStore store = StoreWithEdgeRows(2);
  store.At(64, 5).SetValue(Value(64.0));
  EXPECT_EQ(store.NextFilledRow(2, 2), 62);
  EXPECT_EQ(store.NextFilledRow(63, 2), 64);
  EXPECT_EQ(store.NextFilledRow(129, 2), 1000);
  EXPECT_EQ(store.NextFilledRow(1048576, 2), std::nullopt);
  EXPECT_EQ(store.PreviousFilledRow(64, 2), 63);
  EXPECT_EQ(store.PreviousFilledRow(1000, 2), 129);
  EXPECT_EQ(store.PreviousFilledRow(1, 2), std::nullopt);
  EXPECT_EQ(store.NextFilledRow(1, 4), std::nullopt);
  EXPECT_EQ(store.NextFilledColumn(64, 2), 5);
  EXPECT_EQ(store.NextFilledColumn(65, 2), std::nullopt);
  EXPECT_EQ(store.PreviousFilledColumn(64, 5), 2);
  EXPECT_EQ(store.PreviousFilledColumn(64, 2), std::nullopt);
}

TEST(CellStore, ACopyIsIndependentOfItsSource) {
  CellStore source = StoreWithEdgeRows(1);
  source.At(64, 1).SetFormula("=A1");
  CellStore copy = source;
  copy.At(64, 1).SetValue(Value(-1.0));
  copy.Erase({1, 1, 63, 1});
  source.At(3, 1).SetValue(Value(3.0));
  EXPECT_EQ(source.Find(64, 1)->GetValue().AsDouble(), 64.0);
  EXPECT_EQ(copy.Find(64, 1)->Formula(), "=A1");
  EXPECT_EQ(copy.Find(3, 1), nullptr);
  EXPECT_EQ(copy.FilledCount(), kEdgeRows.size() - 4);  // rows 1, 2, 62 and 63
  EXPECT_EQ(source.FilledCount(), kEdgeRows.size() + 1);
}

// Every kind a cell can hold comes back as it went in, with or without a formula, and a new
// value leaves the formula in place (a formula's result is written over its cell).
TEST(StoredCell, GivesBackEveryKindWithOrWithoutAFormula) {
  const std::vector<Value> kinds = {Value(),        Value::Null(),     Value(int16_t{-7}),   Value(int32_t{70000}),
                                    Value(-0.0),    Value(1e308),      Value::Date(45000.5), Value(true),
                                    Value(false),   Value::Error(2042), Value(""),           Value("長い文字列 that needs its own record")};
  for (const Value& v : kinds) {
    for (const char* formula : {"", "=A1"}) {
      Cell cell(v, formula);
      EXPECT_EQ(cell.GetValue(), v) << formula;
      EXPECT_EQ(cell.Kind(), v.Kind());
      EXPECT_EQ(cell.Formula(), formula);
      Cell copy = cell;
      Cell moved = std::move(cell);
      EXPECT_EQ(copy.GetValue(), v);
      EXPECT_EQ(moved.GetValue(), v);
      EXPECT_EQ(moved.Formula(), formula);
      copy.SetValue(Value(2.5));
      EXPECT_EQ(copy.Formula(), formula);
      EXPECT_EQ(copy.GetValue(), Value(2.5));
      moved.SetFormula("=B2");
      EXPECT_EQ(moved.GetValue(), v);
    }
  }
  EXPECT_LE(sizeof(Cell), 16u);
}

}  // namespace
}  // namespace palvex::headless
