/*
 * Holds the contents, formats and objects of one sheet and applies the protection rules to them. A
 * write first checks protection, then checks and converts its input, stores the cells while
 * telling recalculation which formulas came or went, lets tables grow and finally reports the
 * change. A read of values first asks recalculation to bring the area up to date and then goes to
 * the cell store. The low-level store methods check no protection and report no change, so their
 * callers must do both where needed.
 */
#include "headless/workbook/headless_worksheet.h"

#include <algorithm>
#include <utility>

#include "headless/cells/formula_evaluator.h"
#include "headless/cells/typed_input.h"
#include "headless/workbook/headless_range.h"
#include "headless/workbook/headless_workbook.h"
#include "headless/workbook/workbook_events.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

CellRect WholeColumns(const CellRect& r) { return {1, r.column1, kSheetRows, r.column2}; }
CellRect WholeRows(const CellRect& r) { return {r.row1, 1, r.row2, kSheetColumns}; }

}  // namespace

HeadlessWorksheet::HeadlessWorksheet(HeadlessWorkbook& workbook, std::string name, std::string codeName)
    : workbook_(workbook), name_(std::move(name)), codeName_(std::move(codeName)) {}

WorkbookEvents& HeadlessWorksheet::Events() const { return workbook_.Events(); }

void HeadlessWorksheet::ComputeFormula(int32_t row, int32_t column) { Events().ComputeFormula(*this, row, column); }

void HeadlessWorksheet::SetVisible(int32_t visibility) {
  if (visibility != host::kSheetVisible && visibility != host::kSheetHidden && visibility != host::kSheetVeryHidden)
    RaiseError(kErrHost, "Unable to set the Visible property of sheet \"" + name_ + "\" to " +
                             std::to_string(visibility) + ".");
  // Setting the current state again does nothing, so a hidden sheet can be hidden once more
  // without the search below.
  if (visibility == visible_) return;
  if (visibility == host::kSheetVisible) {
    visible_ = visibility;
    return;
  }
  // The host keeps one sheet visible and moves away from a sheet it hides.
  HeadlessWorksheet* other = nullptr;
  // Sheets to the right are tried first, then those to the left, nearest first. With sheets 1 to 4
  // and sheet 3 hidden, hiding 2 picks 4; if 4 were hidden too, it would pick 1.
  int32_t self = workbook_.IndexOf(*this);
  for (int32_t i = self + 1; i <= workbook_.SheetCount() && !other; ++i)
    if (workbook_.At(i).Visible() == host::kSheetVisible) other = &workbook_.At(i);
  for (int32_t i = self - 1; i >= 1 && !other; --i)
    if (workbook_.At(i).Visible() == host::kSheetVisible) other = &workbook_.At(i);
  if (!other) RaiseError(kErrHost, "The last visible sheet \"" + name_ + "\" cannot be hidden.");
  // The state changes only after a replacement is found, so a refused call alters nothing. It
  // changes before MakeActive, so an activate handler already sees this sheet as hidden.
  visible_ = visibility;
  if (&workbook_.Active() == this) workbook_.MakeActive(*other);
}

void HeadlessWorksheet::Protect(const host::ProtectOptions& options) {
  protected_ = true;
  options_ = options;
}

void HeadlessWorksheet::Unprotect() {
  protected_ = false;
  options_ = {};
}

void HeadlessWorksheet::Select() {
  if (visible_ != host::kSheetVisible) RaiseError(kErrHost, "The hidden sheet \"" + name_ + "\" cannot be selected.");
  workbook_.MakeActive(*this);
}

void HeadlessWorksheet::Activate() {
  if (visible_ != host::kSheetVisible) RaiseError(kErrHost, "The hidden sheet \"" + name_ + "\" cannot be activated.");
  workbook_.MakeActive(*this);
}

std::optional<CellRect> HeadlessWorksheet::Resolve(const std::string& address) const {
  // Plain addresses win: a table whose name parses as an address cannot be reached by that name
  // here.
  if (auto rect = ParseAddress(address)) return rect;
  // Structured references: "Table", "Table[Column]", "Table[#All]", "Table[#Headers]", "Table[#Data]".
  std::string tableName = address, column;
  size_t open = address.find('[');
  if (open != std::string::npos) {
    if (address.back() != ']') return std::nullopt;
    tableName = address.substr(0, open);
    // For "Sales[Qty]" the size is 10 and open is 5, so 3 characters from position 6 give "Qty".
    // The check for the closing bracket keeps the length from going below zero.
    column = address.substr(open + 1, address.size() - open - 2);
  }
  const HeadlessListObject* table = workbook_.FindTable(tableName);
  // Tables are looked up in the whole workbook, but only one on this sheet resolves.
  if (!table || &table->Sheet() != this) return std::nullopt;
  CellRect header = table->HeaderRect();
  // An empty table still resolves to the one row below its header, whereas its DataBodyRange is
  // null.
  CellRect body{header.row1 + 1, header.column1, header.row1 + std::max(table->DataRows(), 1), header.column2};
  if (column.empty() || column == "#Data") return body;
  if (column == "#All") return table->WholeRect();
  if (column == "#Headers") return header;
  return table->ColumnRect(column);
}

host::RangePtr HeadlessWorksheet::Range(const std::string& address) {
  auto rect = Resolve(address);
  if (!rect) RaiseError(kErrHost, "Method 'Range' failed: \"" + address + "\" is no address of sheet \"" + name_ + "\".");
  return RangeOf(*rect);
}

host::RangePtr HeadlessWorksheet::Range(const host::RangePtr& first, const host::RangePtr& last) {
  auto a = std::dynamic_pointer_cast<HeadlessRange>(first);
  auto b = std::dynamic_pointer_cast<HeadlessRange>(last);
  // The casts give null both for a null pointer and for a range of another implementation, so both
  // end in the same error.
  if (!a || !b) RaiseError(kErrObjectRequired);
  if (&a->Owner() != this || &b->Owner() != this)
    RaiseError(kErrHost, "Method 'Range' failed: the corner cells are not on sheet \"" + name_ + "\".");
  // The result is the box around both ranges, so the corners may themselves be blocks.
  return RangeOf(BoundingRect(a->Rect(), b->Rect()));
}

host::RangePtr HeadlessWorksheet::Cells(int32_t row, int32_t column) {
  if (row < 1 || row > kSheetRows || column < 1 || column > kSheetColumns)
    RaiseError(kErrHost, "Cells(" + std::to_string(row) + ", " + std::to_string(column) + ") lies outside the sheet.");
  return RangeOf({row, column, row, column});
}

// Callers must pass a rectangle that lies on the sheet, as no bounds are checked here.
std::shared_ptr<HeadlessRange> HeadlessWorksheet::RangeOf(const CellRect& rect) {
  return std::make_shared<HeadlessRange>(*this, rect);
}

host::ChartPtr HeadlessWorksheet::ChartObject(const std::string& name) {
  for (const auto& chart : charts_)
    if (chart->Name() == name) return chart;
  RaiseError(kErrHost, "Sheet \"" + name_ + "\" has no chart object \"" + name + "\".");
}

host::ChartPtr HeadlessWorksheet::ChartObject(int32_t index) {
  if (index < 1 || index > ChartObjectCount())
    RaiseError(kErrHost, "Sheet \"" + name_ + "\" has no chart object " + std::to_string(index) + ".");
  return charts_[static_cast<size_t>(index - 1)];
}

host::ListObjectPtr HeadlessWorksheet::ListObject(int32_t index) {
  if (index < 1 || index > ListObjectCount())
    RaiseError(kErrSubscript, "Sheet \"" + name_ + "\" has no table " + std::to_string(index) + ".");
  return tables_[static_cast<size_t>(index - 1)];
}

host::ListObjectPtr HeadlessWorksheet::ListObject(const std::string& name) {
  for (const auto& table : tables_)
    if (table->Name() == name) return table;
  RaiseError(kErrSubscript, "Sheet \"" + name_ + "\" has no table \"" + name + "\".");
}

void HeadlessWorksheet::AddHyperlink(const host::RangePtr& anchor, const std::string& address, const std::string& text) {
  auto range = std::dynamic_pointer_cast<HeadlessRange>(anchor);
  if (!range) RaiseError(kErrObjectRequired);
  if (&range->Owner() != this) RaiseError(kErrHost, "The anchor of a hyperlink must lie on its sheet.");
  // Inserting a link is refused on a protected sheet whatever the anchor's Locked says.
  if (protected_) RaiseError(kErrHost, "Hyperlinks cannot be inserted on the protected sheet \"" + name_ + "\".");
  // An anchor carries one link at most: a link with exactly the same rectangle is replaced, while
  // one that merely overlaps stays.
  std::erase_if(hyperlinks_, [&](const Hyperlink& h) { return h.anchor == range->Rect(); });
  hyperlinks_.push_back({range->Rect(), address, text});
  // The link shows its text in the anchor's first cell.
  StoreValue(range->Row(), range->Column(), text.empty() ? Value(address) : Value(text));
}

std::shared_ptr<host::SheetButton> HeadlessWorksheet::Button(const std::string& name) {
  for (const auto& button : buttons_)
    if (button->Name() == name) return button;
  RaiseError(kErrHost, "Sheet \"" + name_ + "\" has no button \"" + name + "\".");
}

Value HeadlessWorksheet::ReadValue(const CellRect& rect) {
  // Formula results may be out of date until this call, so it must come before the store is read.
  Events().Recalc().BeforeRead(*this, rect);
  // One cell gives its bare value and a larger block a two-dimensional array, so callers have to
  // handle both shapes.
  if (rect.Rows() == 1 && rect.Columns() == 1) {
    const Cell* cell = cells_.Find(rect.row1, rect.column1);
    return cell ? cell->GetValue() : Value();
  }
  ValueArray block = ValueArray::TwoD(1, rect.Rows(), 1, rect.Columns());
  cells_.ForEach(rect, [&](int32_t row, int32_t column, const Cell& cell) {
    // Array indexes start at 1 whatever the block's position: for C3:D4 the cell D4 goes to (2,
    // 2).
    block.At(row - rect.row1 + 1, column - rect.column1 + 1) = cell.GetValue();
  });
  return Value(std::move(block));
}

std::vector<Value> HeadlessWorksheet::ReadFilledValues(const CellRect& rect) {
  Events().Recalc().BeforeRead(*this, rect);
  std::vector<Value> values;
  // The values come without their positions, in the order the store visits them. This spares
  // callers that only need the contents a full array.
  cells_.ForEach(rect, [&](int32_t, int32_t, const Cell& cell) { values.push_back(cell.GetValue()); });
  return values;
}

void HeadlessWorksheet::PrepareRead(const CellRect& rect) { Events().Recalc().BeforeRead(*this, rect); }

void HeadlessWorksheet::StoreValue(int32_t row, int32_t column, Value v) {
  // An empty value is stored as no cell at all, which keeps the store sparse.
  if (v.IsEmpty()) {
    DropCells({row, column, row, column});
    return;
  }
  Cell& cell = cells_.At(row, column);
  // Recalculation is told while the old cell is still in place; the assignment below then drops
  // the formula.
  if (cell.HasFormula()) Events().Recalc().FormulaRemoved(*this, row, column);
  cell = Cell(std::move(v));
}

void HeadlessWorksheet::DropCells(const CellRect& rect) {
  cells_.Erase(rect, [&](int32_t row, int32_t column, const Cell& cell) {
    if (cell.HasFormula()) Events().Recalc().FormulaRemoved(*this, row, column);
  });
}

namespace {

// A text starting with "=" written as a value is a formula, as the host takes it.
bool IsFormulaText(const Value& v) { return v.IsString() && v.AsString().size() > 1 && v.AsString()[0] == '='; }

}  // namespace

void HeadlessWorksheet::StoreFormula(int32_t row, int32_t column, const std::string& formula) {
  // The formula starts with an empty value. The cell is stored before FormulaSet is called, so the
  // formula is already in place when recalculation hears of it.
  cells_.At(row, column) = Cell(Value(), formula);
  Events().Recalc().FormulaSet(*this, row, column);
}

void HeadlessWorksheet::WriteValue(const CellRect& rect, const Value& written) {
  Value v = written;
  if (v.IsObject()) {
    auto source = v.ObjectAs<HeadlessRange>();
    if (!source) RaiseError(kErrTypeMismatch, "A cell cannot hold an object.");
    // The source is read in full before the target changes, so the two blocks may overlap.
    v = source->GetValue();  // a range's default member is its value
  }
  // Protection is checked once for the whole target, before a cell is touched: a single locked
  // cell refuses the entire write.
  CheckContentsWritable(rect, "value");
  if (v.IsArray()) {
    const ValueArray& a = v.AsArray();
    if (a.Rank() != 1 && a.Rank() != 2) RaiseError(kErrTypeMismatch);
    // A one-dimensional array counts as one row: 3 items give 1 row and 3 columns, and written
    // down a column the first item repeats.
    const int32_t rows = a.Rank() == 1 ? 1 : a.Count(1);
    const int32_t columns = a.Rank() == 1 ? a.Count(1) : a.Count(2);
    // Every item is converted before the first is written: a refused block leaves the sheet as it was.
    // Items are in row order, as the array holds them; a formula stays in the array as written.
    // Each item is checked here and converted again as it is written: a copy of a block of a
    // million rows would cost more than the cells it fills.
    const std::vector<Value>& source = a.Items();
    for (const Value& item : source) {
      if (IsFormulaText(item))
        CheckFormulaSyntax(item.AsString());
      else
        CellValueOf(item);
    }
    // A single row or column repeats over the block; cells beyond the array show #N/A.
    for (int32_t j = 0; j < rect.Columns(); ++j) {
      // A 1 by 3 array written over 2 rows and 4 columns repeats its row in both, and the fourth
      // column shows #N/A.
      int32_t aj = (columns == 1) ? 0 : j;
      for (int32_t i = 0; i < rect.Rows(); ++i) {
        int32_t ai = (rows == 1) ? 0 : i;
        const int32_t row = rect.row1 + i, column = rect.column1 + j;
        if (ai >= rows || aj >= columns) {
          StoreValue(row, column, Value::Error(kCellErrorNA));
          continue;
        }
        // Items lie row by row: in an array with 3 columns, ai 1 and aj 2 give 1 * 3 + 2, which is
        // item 5 counted from 0.
        const size_t at = static_cast<size_t>(ai) * static_cast<size_t>(columns) + static_cast<size_t>(aj);
        if (IsFormulaText(source[at])) StoreFormula(row, column, source[at].AsString());
        else StoreValue(row, column, CellValueOf(source[at]));
      }
    }
  } else if (IsFormulaText(v)) {
    // The syntax is checked once before the loop, so a bad formula changes no cell.
    CheckFormulaSyntax(v.AsString());
    for (int32_t column = rect.column1; column <= rect.column2; ++column)
      for (int32_t row = rect.row1; row <= rect.row2; ++row) StoreFormula(row, column, v.AsString());
  } else {
    Value cell = CellValueOf(v);
    if (cell.IsEmpty()) {
      DropCells(rect);
    } else {
      for (int32_t column = rect.column1; column <= rect.column2; ++column)
        for (int32_t row = rect.row1; row <= rect.row2; ++row) StoreValue(row, column, cell);
    }
  }
  // Tables grow before the change is reported, so whoever handles the event sees their new size.
  for (const auto& table : tables_) table->ExpandOver(rect);
  ContentChanged(rect);
}

std::string HeadlessWorksheet::ReadFormula(const CellRect& rect) {
  const Cell* cell = cells_.Find(rect.row1, rect.column1);
  if (!cell) return {};
  if (cell->HasFormula()) return cell->Formula();
  // Only the top-left cell is read. A formula returns its text and a constant needs no
  // calculation, so nothing is recalculated first. A constant error reads as empty text.
  return vb::CStr(cell->Kind() == ValueKind::Error ? Value() : cell->GetValue());
}

void HeadlessWorksheet::WriteFormula(const CellRect& rect, const std::string& formula) {
  // Plain text takes the same path as a value, so it is converted like typed input and gets the
  // same protection check.
  WriteValue(rect, Value(formula));
}

void HeadlessWorksheet::ClearContents(const CellRect& rect) {
  // Formats, merges and hyperlinks stay; ClearAll is the one that removes them.
  CheckContentsWritable(rect, "contents");
  DropCells(rect);
  ContentChanged(rect);
}

void HeadlessWorksheet::ClearAll(const CellRect& rect) {
  CheckContentsWritable(rect, "contents");
  // Both checks run before the first change, so a sheet that allows one but not the other is left
  // whole.
  CheckFormatsWritable(rect);
  DropCells(rect);
  formats_.Reset(rect);
  // A merge is dissolved as soon as the block touches it, but a hyperlink goes only when its whole
  // anchor lies inside.
  std::erase_if(merges_, [&](const CellRect& m) { return m.Intersects(rect); });
  std::erase_if(hyperlinks_, [&](const Hyperlink& h) { return rect.Contains(h.anchor); });
  ContentChanged(rect);
}

void HeadlessWorksheet::MergeRect(const CellRect& rect) {
  CheckMergeAllowed(rect);
  if (rect.Rows() == 1 && rect.Columns() == 1) return;
  CellRect merged = rect;
  for (const auto& m : merges_)
    if (m.Intersects(merged)) merged = BoundingRect(merged, m);
  std::erase_if(merges_, [&](const CellRect& m) { return m.Intersects(merged); });
  merges_.push_back(merged);
  // The merged cell keeps the value of its top-left cell only.
  const Cell* first = cells_.Find(merged.row1, merged.column1);
  // The cell is copied because DropCells erases the one that first points to.
  Cell keep = first ? *first : Cell{};
  DropCells(merged);
  if (!keep.Blank()) {
    // The flag is taken before the move, since keep must not be asked afterwards. DropCells has
    // unregistered the formula, so it has to be registered again.
    const bool formula = keep.HasFormula();
    cells_.At(merged.row1, merged.column1) = std::move(keep);
    if (formula) Events().Recalc().FormulaSet(*this, merged.row1, merged.column1);
  }
}

void HeadlessWorksheet::UnMergeRect(const CellRect& rect) {
  CheckMergeAllowed(rect);
  std::erase_if(merges_, [&](const CellRect& m) { return m.Intersects(rect); });
}

bool HeadlessWorksheet::IsMerged(const CellRect& rect) const {
  // The count is 64-bit because the cells of a large block can exceed the 32-bit range.
  int64_t covered = 0;
  for (const auto& m : merges_) {
    if (m.Contains(rect)) return true;
    if (rect.Contains(m)) covered += static_cast<int64_t>(m.Rows()) * m.Columns();
  }
  // The block also counts as merged when merges inside it fill it completely: for A1:D1 with A1:B1
  // and C1:D1 the sum is 2 + 2 = 4, equal to its 4 cells. Adding areas works because MergeRect
  // removes overlapping merges before it adds one.
  return covered == static_cast<int64_t>(rect.Rows()) * rect.Columns();
}

void HeadlessWorksheet::SelectRect(const CellRect& rect) {
  if (&workbook_.Active() != this)
    RaiseError(kErrHost, "Select failed: sheet \"" + name_ + "\" is not the active sheet.");
  selection_ = rect;
  // The active cell is the top-left cell of the selection.
  activeCell_ = {rect.row1, rect.column1, rect.row1, rect.column1};
}

Value HeadlessWorksheet::ReadFormat(const CellRect& rect, const std::string& property) const {
  CellRect area = rect;
  // WriteFormat sets widths over whole columns and heights over whole rows, so a single row or
  // column is enough to read them.
  if (property == "ColumnWidth") area = {1, rect.column1, 1, rect.column2};
  if (property == "RowHeight") area = {rect.row1, 1, rect.row2, 1};
  auto v = formats_.Uniform(area, property);
  // Null means that the cells of the area do not agree on the property.
  return v ? *v : Value::Null();
}

void HeadlessWorksheet::WriteFormat(const CellRect& rect, const std::string& property, const Value& v) {
  if (!FormatLayers::DefaultOf(property))
    RaiseError(438, "Object doesn't support this property or method: " + property);
  if (property == "ColumnWidth") {
    // Widths, and heights below, have their own protection options and return early, so
    // allowFormattingCells plays no part in them.
    if (protected_ && !options_.allowFormattingColumns)
      RaiseError(kErrHost, "Column widths of the protected sheet \"" + name_ + "\" cannot be changed.");
    formats_.Set(WholeColumns(rect), property, v);
    return;
  }
  if (property == "RowHeight") {
    if (protected_ && !options_.allowFormattingRows)
      RaiseError(kErrHost, "Row heights of the protected sheet \"" + name_ + "\" cannot be changed.");
    formats_.Set(WholeRows(rect), property, v);
    return;
  }
  // This is refused even when formatting cells is allowed, since unlocking a cell would open its
  // contents to writing.
  if (protected_ && property == "Locked")
    RaiseError(kErrHost, "Unable to set the Locked property on the protected sheet \"" + name_ + "\".");
  CheckFormatsWritable(rect);
  formats_.Set(rect, property, v);
}

host::RangePtr HeadlessWorksheet::EndFrom(const CellRect& rect, host::EndDirection direction) {
  // The whole sheet is made current because the search can run to any distance along the row or
  // column.
  Events().Recalc().BeforeRead(*this, {1, 1, kSheetRows, kSheetColumns});
  const bool vertical = direction == host::EndDirection::Up || direction == host::EndDirection::Down;
  const int32_t step = (direction == host::EndDirection::Up || direction == host::EndDirection::ToLeft) ? -1 : 1;
  const int32_t limit = vertical ? kSheetRows : kSheetColumns;
  int32_t row = rect.row1, column = rect.column1;
  // pos is a reference to row or column, so moving it changes the cell that the Cells calls below
  // return.
  int32_t& pos = vertical ? row : column;
  auto filledAt = [&](int32_t p) { return vertical ? Filled(p, column) : Filled(row, p); };
  auto inside = [&](int32_t p) { return p >= 1 && p <= limit; };
  // Ctrl+arrow: along a filled run to its last cell, else to the next filled cell or the edge.
  if (!inside(pos + step)) return Cells(row, column);
  // With rows 2 to 5 and 9 filled, Down from 2 stops at 5, from 5 it jumps to 9, and from 9 it
  // goes to the last row of the sheet.
  if (filledAt(pos) && filledAt(pos + step)) {
    while (inside(pos + step) && filledAt(pos + step)) pos += step;
    return Cells(row, column);
  }
  std::optional<int32_t> next;
  if (vertical) next = step > 0 ? cells_.NextFilledRow(pos, column) : cells_.PreviousFilledRow(pos, column);
  else next = step > 0 ? cells_.NextFilledColumn(row, pos) : cells_.PreviousFilledColumn(row, pos);
  pos = next.value_or(step > 0 ? limit : 1);
  return Cells(row, column);
}

bool HeadlessWorksheet::AnyLocked(const CellRect& rect) const {
  auto locked = formats_.Uniform(rect, "Locked");
  // A block with mixed settings has no uniform value and counts as locked, so one locked cell
  // among unlocked ones is enough.
  return !locked || locked->AsBoolean();
}

void HeadlessWorksheet::CheckContentsWritable(const CellRect& rect, const char* what) const {
  if (protected_ && AnyLocked(rect))
    RaiseError(kErrHost, std::string("The cell you are trying to change is on a protected sheet (") + what + " of \"" +
                             name_ + "\"!" + FormatAddress(rect, false) + ").");
}

// A protected sheet takes no formatting, of unlocked cells neither, unless it allows formatting
// cells.
void HeadlessWorksheet::CheckFormatsWritable(const CellRect& rect) const {
  if (protected_ && !options_.allowFormattingCells)
    RaiseError(kErrHost, "Cells of the protected sheet \"" + name_ + "\" cannot be formatted (" +
                             FormatAddress(rect, false) + ").");
}

void HeadlessWorksheet::CheckMergeAllowed(const CellRect& rect) const {
  // Unlike the other checks, this one has no option or unlocked cell that lifts it.
  if (protected_)
    RaiseError(kErrHost, "Cells of the protected sheet \"" + name_ + "\" cannot be merged or unmerged (" +
                             FormatAddress(rect, false) + ").");
}

void HeadlessWorksheet::CheckDrawingsWritable() const {
  if (protected_) RaiseError(kErrHost, "The chart you are trying to change is on the protected sheet \"" + name_ + "\".");
}

void HeadlessWorksheet::StoreComputed(int32_t row, int32_t column, const Value& v) {
  Cell& cell = cells_.At(row, column);
  Value shown = v;
  if (shown.IsArray()) {
    const ValueArray& a = shown.AsArray();
    // A cell shows one value, so an array result is cut to its first item and an empty array
    // becomes an error. The lower bounds are used because arrays need not start at 1.
    shown = a.Size() == 0 ? Value::Error(kCellErrorValue)
                          : (a.Rank() == 1 ? a.At(a.LBound(1)) : a.At(a.LBound(1), a.LBound(2)));
  }
  // Whole numbers are stored as doubles, so a result of 5 in an Integer or Long becomes 5.0. The
  // array step comes first so that its item passes through these conversions too.
  if (shown.Kind() == ValueKind::Integer || shown.Kind() == ValueKind::Long) shown = Value(shown.AsDouble());
  if (shown.IsObject() || shown.IsNull()) shown = Value::Error(kCellErrorValue);
  cell.SetValue(std::move(shown));
}

void HeadlessWorksheet::PutCell(int32_t row, int32_t column, Cell cell) {
  // Dropping the old cell first unregisters its formula, and a blank cell then needs no further
  // work.
  DropCells({row, column, row, column});
  if (cell.Blank()) return;
  const bool formula = cell.HasFormula();
  cells_.At(row, column) = std::move(cell);
  if (formula) Events().Recalc().FormulaSet(*this, row, column);
}

bool HeadlessWorksheet::AnswersToCodeName(const std::string& codeName) const {
  // The match is exact, case included, and an alias counts as much as the code name itself.
  return codeName == codeName_ || std::find(aliases_.begin(), aliases_.end(), codeName) != aliases_.end();
}

std::shared_ptr<HeadlessChart> HeadlessWorksheet::AddChart(const std::string& name, int32_t seriesCount) {
  charts_.push_back(std::make_shared<HeadlessChart>(*this, name, seriesCount));
  return charts_.back();
}

std::shared_ptr<HeadlessListObject> HeadlessWorksheet::AddTable(const std::string& name, const CellRect& header,
                                                                int32_t dataRows) {
  // The table is built before it is added, so a header or size its constructor refuses leaves the
  // list unchanged. It refers back to this sheet and must not be used after the sheet is gone.
  tables_.push_back(std::make_shared<HeadlessListObject>(*this, name, header, dataRows));
  return tables_.back();
}

std::shared_ptr<HeadlessButton> HeadlessWorksheet::AddButton(const std::string& name, const std::string& caption,
                                                             const std::string& entry, bool visible) {
  buttons_.push_back(std::make_shared<HeadlessButton>(name, caption, entry, visible));
  return buttons_.back();
}

void HeadlessWorksheet::ContentChanged(const CellRect& rect) { Events().ContentChanged(*this, rect); }

}  // namespace palvex::headless
