/*
 * Keeps a table as a header rectangle and a count of data rows, and derives the rectangles of
 * body, columns and whole table from those two. The cells stay in the sheet's store, so a resize
 * changes only the count. A write on the sheet reaches ExpandOver, which may raise that count.
 * Sorting copies the data rows out, orders the copies and puts them back through the sheet's
 * PutCell, then reports the body as changed.
 */
#include "headless/workbook/headless_list_object.h"

#include <algorithm>

#include "headless/workbook/headless_range.h"
#include "headless/workbook/headless_worksheet.h"
#include "headless/workbook/workbook_events.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// The host's sort order: numbers, then texts (case ignored), then Booleans, then errors;
// blank cells go last whatever the order.
int Rank(const Value& v) {
  if (v.IsNumber()) return 0;
  if (v.IsString()) return 1;
  if (v.IsBoolean()) return 2;
  return 3;
}

std::string Folded(const std::string& s) {
  std::string f = s;
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return f;
}

// -1, 0, 1 for two non-empty values in ascending order.
int Compare(const Value& a, const Value& b) {
  int ra = Rank(a), rb = Rank(b);
  // Values of different kinds are not compared by content: the number 10 against the text "2" has
  // ranks 0 and 1, so the result is -1.
  if (ra != rb) return ra < rb ? -1 : 1;
  switch (ra) {
    case 0: return a.AsDouble() < b.AsDouble() ? -1 : (a.AsDouble() > b.AsDouble() ? 1 : 0);
    case 1: {
      int c = Folded(a.AsString()).compare(Folded(b.AsString()));
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case 2: return a.AsBoolean() == b.AsBoolean() ? 0 : (a.AsBoolean() ? 1 : -1);
    // Errors all tie, so the next sort key or the earlier row order decides between them.
    default: return 0;
  }
}

}  // namespace

HeadlessListObject::HeadlessListObject(HeadlessWorksheet& sheet, std::string name, const CellRect& headerRow,
                                       int32_t dataRows)
    : sheet_(sheet), name_(std::move(name)), header_(headerRow), dataRows_(dataRows) {
  if (header_.row1 != header_.row2) RaiseError(kErrHost, "The header of table \"" + name_ + "\" must be one row.");
  // The last data row is the header row plus the count: a header in row 5 with 3 data rows ends in
  // row 8.
  if (dataRows_ < 0 || header_.row1 + dataRows_ > kSheetRows)
    RaiseError(kErrHost, "Table \"" + name_ + "\" does not fit on the sheet.");
}

host::RangePtr HeadlessListObject::HeaderRowRange() const { return sheet_.RangeOf(header_); }

host::RangePtr HeadlessListObject::DataBodyRange() const {
  // A table without data rows has no body range, so callers must expect null here.
  if (dataRows_ == 0) return nullptr;
  return sheet_.RangeOf({header_.row1 + 1, header_.column1, header_.row1 + dataRows_, header_.column2});
}

CellRect HeadlessListObject::WholeRect() const {
  return {header_.row1, header_.column1, header_.row1 + dataRows_, header_.column2};
}

host::RangePtr HeadlessListObject::WholeRange() const { return sheet_.RangeOf(WholeRect()); }

void HeadlessListObject::ResizeRows(int32_t dataRows) {
  if (dataRows < 0 || header_.row1 + dataRows > kSheetRows)
    RaiseError(kErrHost, "Table \"" + name_ + "\" cannot take " + std::to_string(dataRows) + " rows.");
  dataRows_ = dataRows;
}

std::optional<CellRect> HeadlessListObject::ColumnRect(const std::string& header) const {
  for (int32_t column = header_.column1; column <= header_.column2; ++column) {
    const Cell* cell = sheet_.Store().Find(header_.row1, column);
    // The header must be a text and match exactly, case included; the leftmost match wins. An
    // empty table still gives the one row below its header.
    if (cell && cell->Kind() == ValueKind::String && cell->GetValue().AsString() == header)
      return CellRect{header_.row1 + 1, column, header_.row1 + std::max(dataRows_, 1), column};
  }
  return std::nullopt;
}

void HeadlessListObject::ExpandOver(const CellRect& written) {
  const int32_t end = header_.row1 + dataRows_;
  if (written.column2 < header_.column1 || written.column1 > header_.column2) return;
  // With the header in row 1 and 3 data rows, end is 4. A write to rows 5 to 6 touches the table
  // and makes it 5 rows; one starting in row 6 leaves a gap and is ignored.
  if (written.row1 <= header_.row1 || written.row1 > end + 1 || written.row2 <= end) return;
  dataRows_ = written.row2 - header_.row1;
}

void HeadlessListObject::Sort(const std::vector<host::SortField>& fields) {
  if (dataRows_ == 0) return;
  const CellRect body{header_.row1 + 1, header_.column1, header_.row1 + dataRows_, header_.column2};
  if (sheet_.ProtectContents()) {
    if (!sheet_.ProtectionOptions().allowSorting || sheet_.AnyLocked(body))
      RaiseError(kErrHost, "Table \"" + name_ + "\" cannot be sorted on the protected sheet \"" + sheet_.Name() + "\".");
  }
  struct Key {
    int32_t column;
    int32_t order;
  };
  std::vector<Key> keys;
  for (const auto& field : fields) {
    // The keys are all checked before a cell moves, so a refused sort leaves the rows as they
    // were.
    auto range = std::dynamic_pointer_cast<HeadlessRange>(field.key);
    if (!range || &range->Owner() != &sheet_ || range->Rect().Columns() != 1 ||
        range->Column() < header_.column1 || range->Column() > header_.column2)
      RaiseError(kErrHost, "A sort key of table \"" + name_ + "\" is not one of its columns.");
    if (field.order != 1 && field.order != 2) RaiseError(kErrHost, "A sort order is 1 or 2.");
    keys.push_back({range->Column(), field.order});
  }
  const int32_t width = body.Columns();
  // Positions the store does not visit keep a default cell, which lets a gap travel with its row.
  std::vector<std::vector<Cell>> rows(static_cast<size_t>(dataRows_), std::vector<Cell>(static_cast<size_t>(width)));
  sheet_.Store().ForEach(body, [&](int32_t row, int32_t column, const Cell& cell) {
    rows[static_cast<size_t>(row - body.row1)][static_cast<size_t>(column - body.column1)] = cell;
  });
  std::stable_sort(rows.begin(), rows.end(), [&](const std::vector<Cell>& a, const std::vector<Cell>& b) {
    for (const Key& key : keys) {
      const Value va = a[static_cast<size_t>(key.column - body.column1)].GetValue();
      const Value vb = b[static_cast<size_t>(key.column - body.column1)].GetValue();
      // This returns before the order is looked at, so 3, blank, 7 sorted descending gives 7, 3,
      // blank.
      if (va.IsEmpty() != vb.IsEmpty()) return vb.IsEmpty();
      if (va.IsEmpty()) continue;
      int c = Compare(va, vb);
      if (c != 0) return key.order == 1 ? c < 0 : c > 0;
    }
    return false;
  });
  // PutCell also clears the target when the moved cell is blank, and registers moved formulas at
  // their new place.
  for (int32_t i = 0; i < dataRows_; ++i)
    for (int32_t j = 0; j < width; ++j)
      sheet_.PutCell(body.row1 + i, body.column1 + j, rows[static_cast<size_t>(i)][static_cast<size_t>(j)]);
  sheet_.Events().ContentChanged(sheet_, body);
}

}  // namespace palvex::headless
