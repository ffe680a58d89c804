/*
 * Checks the merging of numeric cells into the XML of a worksheet part: row and column order, the
 * widened dimension, exact text of doubles, and refusal of parts with another layout. Table cases
 * and text checks go through a string wrapper that feeds a sorted list to the streaming merge and
 * takes over the output only on success. The run tests put values in a cell store, note their
 * positions as column runs, and let a cursor read them back in row order. The list-based merge
 * then serves as the reference for the run-based one.
 */
#include "headless/xlsx/sheet_numbers.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace palvex::headless {
namespace {

// The cursor and the merge in place that the cases are written against: a list of cells already
// in the order of rows, then columns, merged into the whole part.
class NumberList : public NumberCursor {
 public:
  // Keeps a reference, not a copy, so the vector must outlive the cursor. The cells must already
  // be sorted by row, then column, as nothing here sorts them.
  explicit NumberList(const std::vector<NumberCell>& cells) : cells_(cells) {}
  bool More() const override { return next_ < cells_.size(); }
  const NumberCell& Current() const override { return cells_[next_]; }
  void Advance() override { ++next_; }
  // Covers the whole list wherever the cursor stands, because it scans the cells and not the
  // position.
  std::optional<CellRect> Bounds() const override;

 private:
  const std::vector<NumberCell>& cells_;
  size_t next_ = 0;
};

// Wraps the streaming merge for a string held in memory. On false or an exception `xml` keeps its
// old content, since the pieces gather in a separate string first.
bool MergeNumberCells(std::string& xml, const std::vector<NumberCell>& cells,
                      const std::vector<NumberCell>& retold = {}) {
  // With nothing to add or write again the part is not even looked at, so this path returns true
  // for any layout.
  if (cells.empty() && retold.empty()) return true;
  std::string merged;
  // Only a size estimate to save reallocations; a longer result still fits.
  merged.reserve(xml.size() + cells.size() * 40);
  NumberList list(cells);
  if (!MergeNumberCells(xml, list, retold, [&](std::string_view piece) { merged.append(piece); })) return false;
  xml = std::move(merged);
  return true;
}

std::optional<CellRect> NumberList::Bounds() const {
  // Stays without a value for an empty list, so there is no made-up rectangle to widen the
  // dimension with.
  std::optional<CellRect> all;
  for (const NumberCell& c : cells_) {
    // One cell is a rectangle whose first and last corners coincide.
    const CellRect one{c.row, c.column, c.row, c.column};
    all = all ? BoundingRect(*all, one) : one;
  }
  return all;
}

// The starting dimension B2:C3 takes part in every expected one. In the first case the numbers
// span C2:AB7 (column 28 is AB), and joined with B2:C3 that gives B2:AB7.
const std::string kHead = "<worksheet><dimension ref=\"B2:C3\"/><sheetViews/>";
const std::string kTail = "<pageMargins/></worksheet>";

struct MergeCase {
  const char* what;
  std::string sheetData;
  std::vector<NumberCell> cells;
  std::string expected;  // the merged sheetData; the dimension is checked apart
  std::string dimension;
  // Numbers for cells the part already holds: the value text is rewritten while style and formula
  // stay. Last and defaulted, so most cases can leave it out.
  std::vector<NumberCell> retold = {};
};

class MergeNumbers : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeNumbers, CellsGoInRowAndColumnOrder) {
  const MergeCase& c = GetParam();
  std::string xml = kHead + c.sheetData + kTail;
  ASSERT_TRUE(MergeNumberCells(xml, c.cells, c.retold)) << c.what;
  const std::string dimension = "<dimension ref=\"" + c.dimension + "\"/>";
  // Compares the whole part, so the text before and after the sheet data must come through
  // unchanged as well.
  EXPECT_EQ(xml, "<worksheet>" + dimension + "<sheetViews/>" + c.expected + kTail) << c.what;
}

// A number from `cells` replaces an existing cell outright, so C2 loses its s="2" in the fourth
// case. A number from `retold` changes only the value: B2 in the last case keeps s="1" and its
// formula.
INSTANTIATE_TEST_SUITE_P(
    Parts, MergeNumbers,
    ::testing::Values(
        MergeCase{"an empty sheet", "<sheetData/>", {{2, 3, 1.5}, {7, 28, -2}},
                  "<sheetData><row r=\"2\"><c r=\"C2\"><v>1.5</v></c></row><row r=\"7\"><c r=\"AB7\"><v>-2</v></c>"
                  "</row></sheetData>",
                  "B2:AB7"},
        MergeCase{"around, between and into the library's cells",
                  "<sheetData><row r=\"2\" spans=\"2:3\"><c r=\"B2\" s=\"1\"/><c r=\"D2\" t=\"s\"><v>0</v></c></row>"
                  "<row r=\"3\" ht=\"20\" customHeight=\"1\"/></sheetData>",
                  {{1, 1, 4}, {2, 1, 5}, {2, 3, 6}, {2, 5, 7}, {3, 2, 8}, {9, 2, 9}},
                  "<sheetData><row r=\"1\"><c r=\"A1\"><v>4</v></c></row><row r=\"2\"><c r=\"A2\"><v>5</v></c>"
                  "<c r=\"B2\" s=\"1\"/><c r=\"C2\"><v>6</v></c><c r=\"D2\" t=\"s\"><v>0</v></c><c r=\"E2\"><v>7</v>"
                  "</c></row><row r=\"3\" ht=\"20\" customHeight=\"1\"><c r=\"B3\"><v>8</v></c></row><row r=\"9\">"
                  "<c r=\"B9\"><v>9</v></c></row></sheetData>",
                  "A1:E9"},
        MergeCase{"a row the numbers do not touch stays as it is",
                  "<sheetData><row r=\"2\" spans=\"2:2\"><c r=\"B2\"><f>1+1</f><v>2</v></c></row></sheetData>",
                  {{3, 3, 0.25}},
                  "<sheetData><row r=\"2\" spans=\"2:2\"><c r=\"B2\"><f>1+1</f><v>2</v></c></row><row r=\"3\">"
                  "<c r=\"C3\"><v>0.25</v></c></row></sheetData>",
                  "B2:C3"},
        MergeCase{"a number replaces the blank of a merged area there",
                  "<sheetData><row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" s=\"2\"/></row></sheetData>",
                  {{2, 3, 3}},
                  "<sheetData><row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\"><v>3</v></c></row></sheetData>",
                  "B2:C3"},
        MergeCase{"the library's number of a formula or formatted cell is written again exactly",
                  "<sheetData><row r=\"2\"><c r=\"B2\" s=\"1\"><f>A1+A2</f><v>0.3000000000000000</v></c>"
                  "<c r=\"C2\" s=\"2\"><v>45293.5</v></c></row><row r=\"3\"><c r=\"B3\" s=\"1\">"
                  "<v>0.3333333333333333</v></c></row></sheetData>",
                  {{3, 3, 1}},
                  "<sheetData><row r=\"2\"><c r=\"B2\" s=\"1\"><f>A1+A2</f><v>0.30000000000000004</v></c>"
                  "<c r=\"C2\" s=\"2\"><v>45293.5</v></c></row><row r=\"3\"><c r=\"B3\" s=\"1\">"
                  "<v>0.3333333333333333</v></c><c r=\"C3\"><v>1</v></c></row></sheetData>",
                  "B2:C3",
                  {{2, 2, 0.1 + 0.2}, {3, 2, 1.0 / 3}}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return "case" + std::to_string(info.index); });

// The library prints 16 digits; 0.1 + 0.2 needs 17 to read back as itself.
TEST(MergeNumbersText, EveryNumberReadsBackToTheSameBits) {
  const std::vector<double> values = {0.1 + 0.2, 1.0 / 3, -74.43945134934428 / 7, 1e-300, -2.5e20, 5e-324, 35};
  std::vector<NumberCell> cells;
  // Rows count from 1, so the values land in A1 to A7 and appear in the XML in the order of
  // `values`.
  for (size_t i = 0; i < values.size(); ++i) cells.push_back({static_cast<int32_t>(i + 1), 1, values[i]});
  std::string xml = "<dimension ref=\"A1\"/><sheetData/>";
  ASSERT_TRUE(MergeNumberCells(xml, cells));
  size_t at = 0;
  for (double v : values) {
    at = xml.find("<v>", at);
    ASSERT_NE(at, std::string::npos);
    // Steps past the three characters of "<v>", so that strtod starts at the digits and the next
    // search finds the following cell.
    at += 3;
    const double back = std::strtod(xml.c_str() + at, nullptr);
    // Compares bytes, so a result that is merely close fails, even for 5e-324, the smallest
    // positive double.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << xml.substr(at, 30);
  }
  // A whole number is written without a decimal point or exponent.
  EXPECT_NE(xml.find("<v>35</v>"), std::string::npos);
}

TEST(MergeNumbersText, APartNotLaidOutAsExpectedIsLeftAlone) {
  // In turn: no dimension or sheet data at all, an unknown element where a row belongs, and an
  // empty sheetData written as a pair of tags instead of one self-closing tag.
  for (std::string xml : {std::string("<worksheet/>"), std::string("<dimension ref=\"A1\"/><sheetData><foo/></sheetData>"),
                          std::string("<sheetData></sheetData>")}) {
    const std::string before = xml;
    EXPECT_FALSE(MergeNumberCells(xml, {{1, 1, 1}})) << before;
    EXPECT_EQ(xml, before);
  }
  // A number to write again where the part holds no such cell.
  std::string xml = "<dimension ref=\"A1\"/><sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"/></row></sheetData>";
  const std::string before = xml;
  // The part holds only A1, while the number is for B1. The list of new cells is empty, but
  // `retold` is not, so the wrapper still runs the merge.
  EXPECT_FALSE(MergeNumberCells(xml, {}, {{1, 2, 0.5}}));
  EXPECT_EQ(xml, before);
}

// Numbers noted as runs down their columns (the order a save meets them) come out row by row,
// each read from its cell: runs of different lengths that start and end on different rows, a
// gap inside a column, and rows of the part between them.
TEST(MergeNumberRuns, GoInRowOrderReadingEachFromItsCell) {
  // Listed column by column. Column 1 gives rows 2-4; column 2 gives 3-5, 9 and 300-301; column 4
  // gives 2 and 300: six runs.
  const std::vector<NumberCell> cells = {{2, 1, 1.5}, {3, 1, 2.5}, {4, 1, 3.5}, {3, 2, -1},  {4, 2, -2},
                                         {5, 2, -3},  {9, 2, 0.1}, {300, 2, 7}, {301, 2, 8}, {2, 4, 1e300},
                                         {300, 4, 9}};
  CellStore store;
  std::vector<NumberRun> runs;
  for (const NumberCell& c : cells) {
    store.At(c.row, c.column).SetValue(Value(c.value));
    NoteNumberCell(runs, c.row, c.column);
  }
  EXPECT_EQ(runs.size(), 6u);
  std::vector<NumberCell> byRow = cells;
  // The list cursor does no ordering of its own, so the reference result needs the cells sorted
  // first.
  std::sort(byRow.begin(), byRow.end(),
            [](const NumberCell& a, const NumberCell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
  // Row 4 already has C4, so A4 and B4 must go in before it; row 100 receives no number and lies
  // between numbered rows.
  const std::string part = "<dimension ref=\"A1\"/><sheetData><row r=\"4\"><c r=\"C4\" s=\"1\"/></row>"
                           "<row r=\"100\"><c r=\"A100\" t=\"s\"><v>0</v></c></row></sheetData>";
  std::string expected = part;
  ASSERT_TRUE(MergeNumberCells(expected, byRow));
  NumberRuns cursor(store, runs);
  std::string merged;
  ASSERT_TRUE(MergeNumberCells(part, cursor, {}, [&](std::string_view piece) { merged.append(piece); }));
  EXPECT_EQ(merged, expected);
  // The numbers span A2:D301, and the part's own A1 pulls the start up to row 1.
  EXPECT_NE(merged.find("<dimension ref=\"A1:D301\"/>"), std::string::npos) << merged;
}

TEST(MergeNumberRuns, ANumberGoneFromItsCellFailsTheMerge) {
  CellStore store;
  store.At(2, 1).SetValue(Value(1.0));
  std::vector<NumberRun> runs;
  NoteNumberCell(runs, 2, 1);
  // Row 3 is noted in the run, but its cell never received a value.
  NoteNumberCell(runs, 3, 1);
  // The cursor is built inside the lambda, so the expected error counts whether building it or
  // merging raises it.
  auto merge = [&] {
    NumberRuns cursor(store, runs);
    return MergeNumberCells("<dimension ref=\"A1\"/><sheetData/>", cursor, {}, [](std::string_view) {});
  };
  EXPECT_THROW(merge(), RuntimeError);
}

}  // namespace
}  // namespace palvex::headless
