#include "headless/xlsx/sheet_numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "headless/cells/cell_address.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// The merged text, handed on a piece at a time: a result sheet's part runs to hundreds of
// megabytes, which should not stand whole in memory beside the cells it was made from.
class MergedText {
 public:
  explicit MergedText(const NumberTextSink& write) : write_(write) {}
  std::string text;
  // At a row's end: hands on what has gathered once it is large enough.
  void RowEnded() {
    if (text.size() >= kPieceSize) Flush();
  }
  void Flush() {
    if (!text.empty()) write_(text);
    text.clear();
  }

 private:
  static constexpr size_t kPieceSize = size_t{1} << 20;
  const NumberTextSink& write_;
};

// The cell reference "AB12" of the attribute r="AB12" that starts at `at`; false if there is none.
bool ReadReference(const std::string& xml, size_t at, int32_t& row, int32_t& column) {
  column = 0;
  size_t i = at;
  for (; i < xml.size() && xml[i] >= 'A' && xml[i] <= 'Z'; ++i) column = column * 26 + (xml[i] - 'A' + 1);
  if (i == at || i >= xml.size() || xml[i] < '0' || xml[i] > '9') return false;
  row = std::atoi(xml.c_str() + i);
  return row > 0;
}

void AppendCell(std::string& out, const NumberCell& cell) {
  // Built in place: a workbook holds tens of thousands of these.
  char text[64] = "<c r=\"";
  char* at = text + 6;
  char letters[4];
  int n = 0;
  for (int32_t c = cell.column; c > 0; c = (c - 1) / 26) letters[n++] = static_cast<char>('A' + (c - 1) % 26);
  while (n > 0) *at++ = letters[--n];
  at = std::to_chars(at, text + sizeof text, cell.row).ptr;
  for (char ch : {'"', '>', '<', 'v', '>'}) *at++ = ch;
  at = std::to_chars(at, text + sizeof text, cell.value).ptr;
  out.append(text, at);
  out += "</v></c>";
}

// Writes the cells of `row` still to come whose column is before `beforeColumn`.
void AppendCellsBefore(std::string& out, NumberCursor& cells, int32_t row, int32_t beforeColumn) {
  for (; cells.More() && cells.Current().row == row && cells.Current().column < beforeColumn; cells.Advance())
    AppendCell(out, cells.Current());
}

void AppendRowsBefore(MergedText& out, NumberCursor& cells, int32_t beforeRow) {
  while (cells.More() && cells.Current().row < beforeRow) {
    const int32_t row = cells.Current().row;
    out.text += "<row r=\"" + std::to_string(row) + "\">";
    AppendCellsBefore(out.text, cells, row, kSheetColumns + 1);
    out.text += "</row>";
    out.RowEnded();
  }
}

// Drops the row's optional spans="a:b" (a hint that the added cells could contradict).
std::string RowStartTag(const std::string& tag) {
  const size_t spans = tag.find(" spans=\"");
  if (spans == std::string::npos) return tag;
  const size_t close = tag.find('"', spans + 8);
  return tag.substr(0, spans) + tag.substr(close + 1);
}

bool WidenDimension(std::string& xml, const std::optional<CellRect>& cells) {
  const std::string key = "<dimension ref=\"";
  const size_t at = xml.find(key);
  if (at == std::string::npos) return false;
  const size_t from = at + key.size(), to = xml.find('"', from);
  if (to == std::string::npos) return false;
  const auto held = ParseAddress(xml.substr(from, to - from));
  if (!held) return false;
  const CellRect all = cells ? BoundingRect(*held, *cells) : *held;
  xml.replace(from, to - from, FormatAddress(all, false));
  return true;
}

}  // namespace

bool MergeNumberCells(const std::string& xml, NumberCursor& cells, const std::vector<NumberCell>& retold,
                      const NumberTextSink& write) {
  size_t data = xml.find("<sheetData");
  if (data == std::string::npos) return false;
  size_t body = xml.find('>', data);
  if (body == std::string::npos) return false;
  size_t end;  // where </sheetData> (or what follows an empty <sheetData/>) begins
  std::string close, head;
  if (xml[body - 1] == '/') {
    end = body + 1;
    close = "</sheetData>";
    head.assign(xml, 0, body - 1).append(">");
  } else {
    end = xml.find("</sheetData>", body);
    if (end == std::string::npos) return false;
    head.assign(xml, 0, body + 1);
  }
  // The dimension stands before the cells: it is widened before anything is handed on.
  if (!WidenDimension(head, cells.Bounds())) return false;
  MergedText result(write);
  result.text = std::move(head);
  size_t nextRetold = 0;
  size_t at = body + 1;
  while (at < end) {
    result.RowEnded();
    if (xml.compare(at, 8, "<row r=\"") != 0) return false;
    const size_t tagEnd = xml.find('>', at);
    if (tagEnd == std::string::npos || tagEnd > end) return false;
    const int32_t row = std::atoi(xml.c_str() + at + 8);
    AppendRowsBefore(result, cells, row);
    std::string& out = result.text;
    const bool empty = xml[tagEnd - 1] == '/';
    const bool adds = (cells.More() && cells.Current().row == row) ||
                      (nextRetold < retold.size() && retold[nextRetold].row == row);
    if (!adds) {
      const size_t rowEnd = empty ? tagEnd + 1 : xml.find("</row>", tagEnd);
      if (rowEnd == std::string::npos || rowEnd > end) return false;
      const size_t stop = empty ? rowEnd : rowEnd + 6;
      out.append(xml, at, stop - at);
      at = stop;
      continue;
    }
    if (empty) {
      out += RowStartTag(xml.substr(at, tagEnd - 1 - at)) + ">";
      AppendCellsBefore(out, cells, row, kSheetColumns + 1);
      out += "</row>";
      at = tagEnd + 1;
      continue;
    }
    out += RowStartTag(xml.substr(at, tagEnd + 1 - at));
    at = tagEnd + 1;
    while (xml.compare(at, 6, "</row>") != 0) {
      int32_t cellRow = 0, column = 0;
      if (xml.compare(at, 6, "<c r=\"") != 0) return false;
      if (!ReadReference(xml, at + 6, cellRow, column) || cellRow != row) return false;
      AppendCellsBefore(out, cells, row, column);
      const size_t open = xml.find('>', at);
      if (open == std::string::npos || open > end) return false;
      size_t cellEnd = open + 1;
      if (xml[open - 1] != '/') {
        const size_t closeTag = xml.find("</c>", open);
        if (closeTag == std::string::npos || closeTag > end) return false;
        cellEnd = closeTag + 4;
      }
      // A later write replaces what the library put there (the blank of a merged area), as the
      // library itself would have done.
      if (cells.More() && cells.Current().row == row && cells.Current().column == column) {
        AppendCell(out, cells.Current());
        cells.Advance();
      } else if (nextRetold < retold.size() && retold[nextRetold].row == row && retold[nextRetold].column == column) {
        const size_t v = xml.find("<v>", open), vEnd = xml.find("</v>", open);
        if (v == std::string::npos || vEnd == std::string::npos || vEnd > cellEnd) return false;
        out.append(xml, at, v + 3 - at);
        char text[32];
        out.append(text, std::to_chars(text, text + sizeof text, retold[nextRetold++].value).ptr);
        out.append(xml, vEnd, cellEnd - vEnd);
      } else
        out.append(xml, at, cellEnd - at);
      at = cellEnd;
    }
    AppendCellsBefore(out, cells, row, kSheetColumns + 1);
    out += "</row>";
    at += 6;
  }
  AppendRowsBefore(result, cells, kSheetRows + 1);
  if (cells.More() || nextRetold != retold.size()) return false;
  result.text += close;
  result.text.append(xml, end, std::string::npos);
  result.Flush();
  return true;
}

void NoteNumberCell(std::vector<NumberRun>& runs, int32_t row, int32_t column) {
  if (!runs.empty() && runs.back().column == column && runs.back().lastRow + 1 == row)
    runs.back().lastRow = row;
  else
    runs.push_back({column, row, row});
}

NumberRuns::NumberRuns(const CellStore& cells, std::vector<NumberRun> runs) : cells_(cells), runs_(std::move(runs)) {
  std::sort(runs_.begin(), runs_.end(), [](const NumberRun& a, const NumberRun& b) {
    return a.firstRow != b.firstRow ? a.firstRow < b.firstRow : a.column < b.column;
  });
  if (runs_.empty()) return;
  row_ = runs_.front().firstRow;
  EnterRow();
}

std::optional<CellRect> NumberRuns::Bounds() const {
  std::optional<CellRect> all;
  for (const NumberRun& r : runs_) {
    const CellRect one{r.firstRow, r.column, r.lastRow, r.column};
    all = all ? BoundingRect(*all, one) : one;
  }
  return all;
}

// The runs that cover row_ become the active ones; past the last row of every active run, the
// next run's first row is the row at hand.
void NumberRuns::EnterRow() {
  std::erase_if(active_, [&](const Active& a) { return a.run.lastRow < row_; });
  if (active_.empty() && nextRun_ < runs_.size()) row_ = std::max(row_, runs_[nextRun_].firstRow);
  for (; nextRun_ < runs_.size() && runs_[nextRun_].firstRow <= row_; ++nextRun_) {
    const NumberRun& run = runs_[nextRun_];
    auto place = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.run.column > run.column; });
    active_.insert(place, Active{run, 0, {}});
  }
  at_ = 0;
  if (!active_.empty()) Take();
}

// Reads the number of the active run at hand, and the next rows of its run with it.
void NumberRuns::Take() {
  constexpr int32_t kReadAhead = 256;
  Active& a = active_[at_];
  if (row_ < a.readFrom || row_ >= a.readFrom + static_cast<int32_t>(a.read.size())) {
    a.readFrom = row_;
    a.read.clear();
    const int32_t last = std::min(a.run.lastRow, row_ + kReadAhead - 1);
    cells_.ForEach({row_, a.run.column, last, a.run.column},
                   [&](int32_t, int32_t, const Cell& cell) { a.read.push_back(cell.GetValue().AsDouble()); });
    if (a.read.size() != static_cast<size_t>(last - row_ + 1))
      RaiseError(kErrHost, "A number to be saved is no longer in its cell.");
  }
  current_ = {row_, a.run.column, a.read[static_cast<size_t>(row_ - a.readFrom)]};
}

void NumberRuns::Advance() {
  if (++at_ < active_.size()) {
    Take();
    return;
  }
  ++row_;
  EnterRow();
}

}  // namespace palvex::headless
