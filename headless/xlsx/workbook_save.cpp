#include "headless/xlsx/workbook_save.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "headless/charts/chart_scale.h"
#include "headless/charts/chart_svg.h"
#include "headless/platform/file_beside.h"
#include "headless/platform/side_by_side.h"
#include "headless/platform/xml_text.h"
#include "headless/workbook/headless_range.h"
#include "headless/workbook/headless_workbook.h"
#include "headless/xlsx/sheet_numbers.h"
#include "headless/xlsx/theme_colors.h"
#include "headless/xlsx/zip_package.h"
#include "runtime/c_locale_numbers.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// Formatted blank cells are written one by one; a layer larger than this (an unlocked data area
// of a million rows) becomes the format of its columns instead, and the empty cells above it are
// written with their own formats so that they keep them. Below such a layer the column format runs
// on to the sheet's end: xlsx has no cheaper way to end it.
constexpr int64_t kBlankCellsPerLayer = 20000;
constexpr int32_t kRowHeightRows = 100000;

// A series that the host has not bound yet keeps its place in the file with no data; the writing
// library wants a reference to an existing sheet, so it gets the last cell of the chart's own
// sheet, which the package edit then replaces by an empty list.
constexpr const char* kUnboundCell = "!$XFD$1048576";
constexpr const char* kNoData = "<c:numLit><c:ptCount val=\"0\"/></c:numLit>";

// A chart is inserted at the writing library's default size; a square window gets a square plot
// area inside it.
constexpr double kChartWidth = 480, kChartHeight = 288, kPlotHeight = 0.8;
std::string SquarePlotLayout() {
  const double w = kPlotHeight * kChartHeight / kChartWidth;
  return "<c:plotArea><c:layout><c:manualLayout><c:layoutTarget val=\"inner\"/><c:xMode val=\"edge\"/>"
         "<c:yMode val=\"edge\"/><c:x val=\"0.08\"/><c:y val=\"0.1\"/><c:w val=\"" + vb::NumberToText(w) +
         "\"/><c:h val=\"" + vb::NumberToText(kPlotHeight) + "\"/></c:manualLayout></c:layout>";
}

// The host's colours are r + 256 g + 65536 b; xlsx wants 0xRRGGBB.
lxw_color_t ToRgb(int32_t hostColor) {
  uint32_t c = static_cast<uint32_t>(hostColor) & 0xFFFFFFu;
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

uint8_t BorderStyle(const Value& lineStyle, const Value& weight) {
  if (!lineStyle.IsNumber() || lineStyle.AsDouble() == -4142) return LXW_BORDER_NONE;
  double w = weight.IsNumber() ? weight.AsDouble() : 2;
  if (w == 1) return LXW_BORDER_HAIR;
  if (w == -4138) return LXW_BORDER_MEDIUM;
  if (w == 4) return LXW_BORDER_THICK;
  double style = lineStyle.AsDouble();
  if (style == -4115) return LXW_BORDER_DASHED;
  if (style == -4118) return LXW_BORDER_DOTTED;
  if (style == -4119) return LXW_BORDER_DOUBLE;
  return LXW_BORDER_THIN;
}

std::string QuotedSheet(const std::string& name) {
  std::string q = "'";
  for (char c : name) q += (c == '\'') ? std::string("''") : std::string(1, c);
  return q + "'";
}

std::string RangeFormula(const host::RangePtr& range) {
  auto r = std::dynamic_pointer_cast<HeadlessRange>(range);
  std::string formula(1, '=');
  formula.append(QuotedSheet(r->Owner().Name())).append("!").append(FormatAddress(r->Rect()));
  return formula;
}

// Replaces every occurrence of `from`; true when there was one.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  bool any = false;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    any = true;
  }
  return any;
}

// Puts cells in the order of rows, then columns: distributed by row keeping their order (the
// store hands them out a column at a time), then each row put in column order where it is not.
void SortByPlace(std::vector<NumberCell>& cells) {
  auto byPlace = [](const NumberCell& a, const NumberCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  };
  if (std::is_sorted(cells.begin(), cells.end(), byPlace)) return;
  const auto [low, high] = std::minmax_element(cells.begin(), cells.end(),
                                               [](const NumberCell& a, const NumberCell& b) { return a.row < b.row; });
  const int32_t first = low->row;
  std::vector<size_t> start(static_cast<size_t>(high->row - first) + 2, 0);
  for (const NumberCell& c : cells) ++start[static_cast<size_t>(c.row - first) + 1];
  for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<NumberCell> sorted(cells.size());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  for (const NumberCell& c : cells) sorted[next[static_cast<size_t>(c.row - first)]++] = c;
  for (size_t r = 0; r + 1 < start.size(); ++r) {
    const auto from = sorted.begin() + static_cast<std::ptrdiff_t>(start[r]);
    const auto to = sorted.begin() + static_cast<std::ptrdiff_t>(start[r + 1]);
    if (!std::is_sorted(from, to, byPlace)) std::sort(from, to, byPlace);
  }
  cells = std::move(sorted);
}

std::string ErrorText(int32_t code) {
  switch (code) {
    case 2000:
      return "#NULL!";
    case 2007:
      return "#DIV/0!";
    case 2015:
      return "#VALUE!";
    case 2023:
      return "#REF!";
    case 2029:
      return "#NAME?";
    case 2036:
      return "#NUM!";
    case 2042:
      return "#N/A";
    default:
      return "#VALUE!";
  }
}

class XlsxWriter {
 public:
  // The writing library makes its package under `draft`; the workbook `path` gets the edited
  // package only when it is complete.
  XlsxWriter(HeadlessWorkbook& book, const std::string& path, const std::string& draft)
      : book_(book), path_(path), draft_(draft) {
    workbook_ = workbook_new(draft.c_str());
    if (!workbook_) RaiseError(kErrHost, "The workbook cannot be saved to " + path + ".");
  }

  void Write() {
    for (int32_t i = 1; i <= book_.SheetCount(); ++i) WriteSheet(book_.At(i));
    lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR)
      RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": " + lxw_strerror(error) + ".");
    const std::string edited =
        EditedPackage(ReadDraft(), path_,
                      {[&](const std::string& name) { return Wants(name); },
                       [&](const std::string& name, std::string& text) { return Edit(name, text); },
                       [&](const std::string& name, const std::string& text, const PartWriter& write) {
                         return Rewrite(name, text, write);
                       }});
    if (!ReplaceFileWhole(path_, edited, 0666))
      RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": " + std::strerror(errno) + ".");
  }

  // A save that failed before the file was written writes nothing.
  ~XlsxWriter() {
    if (workbook_) lxw_workbook_free(workbook_);
  }

 private:
  std::string ReadDraft() const {
    std::ifstream in(draft_, std::ios::binary);
    std::ostringstream package;
    package << in.rdbuf();
    if (!in) RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": the package cannot be read back.");
    return package.str();
  }

  // Anything the writing library refuses would be missing from the file: the save fails instead.
  // `what` names the refused part; it is only put into words when something was refused.
  template <class What>
  void Check(lxw_error error, const What& what) const {
    if (error != LXW_NO_ERROR)
      RaiseError(kErrHost,
                 "The workbook cannot be saved to " + path_ + ": " + what() + " (" + lxw_strerror(error) + ").");
  }
  static std::string At(const HeadlessWorksheet& sheet, int32_t row, int32_t column) {
    return "\"" + sheet.Name() + "\"!" + FormatAddress({row, column, row, column});
  }

  // The parts the writing library fixes otherwise: the calculation on load (a client would replace
  // every cell calling one of the library's functions by #NAME?), the application's version, the
  // drawing objects' names, the series that have no data yet and how the charts show empty cells.
  bool Wants(const std::string& name) const {
    if (name == "xl/workbook.xml" || name == "docProps/app.xml") return true;
    if (name.rfind("xl/worksheets/sheet", 0) == 0) {
      const int32_t sheet = PartNumber(name);
      return sheet >= 1 && sheet <= static_cast<int32_t>(numbers_.size()) &&
             !(numbers_[sheet - 1].added.empty() && numbers_[sheet - 1].retold.empty());
    }
    if (name.rfind("xl/drawings/drawing", 0) == 0) return true;
    return name.rfind("xl/charts/chart", 0) == 0;
  }
  static int32_t PartNumber(const std::string& name) {
    const size_t digits = name.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::atoi(name.c_str() + digits);
  }
  bool Edit(const std::string& name, std::string& text) const {
    if (name == "xl/workbook.xml") return ReplaceAll(text, " fullCalcOnLoad=\"1\"", "");
    // The application stays the one whose conventions the file follows: a client believes the
    // text results of formulas (t="str") only from it, and would compute the library's functions
    // instead. Its version goes: a client reads that version's faults into the file.
    if (name == "docProps/app.xml") return ReplaceAll(text, "<AppVersion>12.0000</AppVersion>", "");
    if (name.rfind("xl/charts/", 0) == 0) {
      for (const std::string& sheet : unboundSheets_)
        ReplaceAll(text, "<c:numRef><c:f>" + XmlEscaped(QuotedSheet(sheet) + kUnboundCell) + "</c:f></c:numRef>", kNoData);
      if (squareCharts_.count(PartNumber(name))) ReplaceAll(text, "<c:plotArea><c:layout/>", SquarePlotLayout());
      // The host leaves a gap at an empty cell; the writing library leaves the setting out for
      // that, and a client that follows the file format's default draws a zero instead.
      if (!ReplaceAll(text, "</c:chart>", "<c:dispBlanksAs val=\"gap\"/></c:chart>"))
        RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": " + name + " holds no chart.");
      return true;
    }
    const int32_t drawing = PartNumber(name);
    if (drawing < 1 || drawing > static_cast<int32_t>(drawingNames_.size())) return false;
    bool changed = false;
    const auto& names = drawingNames_[drawing - 1];
    for (size_t k = 0; k < names.size(); ++k)
      changed |=
          ReplaceAll(text, "name=\"Chart " + std::to_string(k + 1) + "\"", "name=\"" + XmlEscaped(names[k]) + "\"");
    return changed;
  }

  // A worksheet gets its numbers as it is deflated: the part of a full result sheet is hundreds
  // of megabytes of text.
  bool Rewrite(const std::string& name, const std::string& text, const PartWriter& write) const {
    if (name.rfind("xl/worksheets/sheet", 0) != 0) return false;
    const SheetNumbers& numbers = numbers_[PartNumber(name) - 1];
    NumberRuns added(*numbers.cells, numbers.added);
    if (!MergeNumberCells(text, added, numbers.retold, write))
      RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": the numbers of " + name + " cannot be added.");
    return true;
  }

  // A cell's format follows from the format layers that cover it (newest first, down to a reset)
  // and whether it holds a date; cells alike in both share the format found for the first.
  struct LayersOfCell {
    std::vector<uint32_t> layers;
    bool date = false;
    bool operator<(const LayersOfCell& o) const { return date != o.date ? date < o.date : layers < o.layers; }
  };

  lxw_format* FormatOf(const HeadlessWorksheet& sheet, int32_t row, int32_t column, const Value& value) {
    const auto& layers = sheet.Formats().Layers();
    covering_.date = value.Kind() == ValueKind::Date;
    covering_.layers.clear();
    for (size_t i = layers.size(); i-- > 0;) {
      if (!cellLayer_[i] || !layers[i].rect.Contains(row, column)) continue;
      covering_.layers.push_back(static_cast<uint32_t>(i));
      if (layers[i].property.empty()) break;  // a reset hides everything older
    }
    // Most cells (the result tables) lie in no format layer at all.
    if (covering_.layers.empty() && !covering_.date) return nullptr;
    auto found = sheetFormats_.find(covering_);
    if (found != sheetFormats_.end()) return found->second;
    lxw_format* f = NewFormatOf(sheet, row, column, covering_.date);
    sheetFormats_.emplace(covering_, f);
    return f;
  }

  lxw_format* NewFormatOf(const HeadlessWorksheet& sheet, int32_t row, int32_t column, bool date) {
    const FormatLayers& formats = sheet.Formats();
    std::string key;
    std::map<std::string, Value> props;
    for (const std::string& p : properties_) {
      Value v = formats.Get(row, column, p);
      if (v == *FormatLayers::DefaultOf(p)) continue;
      props[p] = v;
      key += p + "=" + vb::CStr(v) + ";";
    }
    if (date) key += "date;";
    if (key.empty()) return nullptr;
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    lxw_format* f = workbook_add_format(workbook_);
    if (!f) RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": a format cannot be added.");
    auto get = [&](const char* p) {
      auto it = props.find(p);
      return it == props.end() ? Value() : it->second;
    };
    if (get("Locked").IsBoolean() && !get("Locked").AsBoolean()) format_set_unlocked(f);
    if (Value a = get("HorizontalAlignment"); a.IsNumber()) {
      double h = a.AsDouble();
      if (h == -4131) format_set_align(f, LXW_ALIGN_LEFT);
      if (h == -4108) format_set_align(f, LXW_ALIGN_CENTER);
      if (h == -4152) format_set_align(f, LXW_ALIGN_RIGHT);
    }
    std::string numberFormat;
    if (Value n = get("NumberFormat"); n.IsString())
      numberFormat = n.AsString();
    else if (Value l = get("NumberFormatLocal"); l.IsString())
      numberFormat = l.AsString();
    else if (date)
      numberFormat = "yyyy/m/d h:mm:ss";
    if (!numberFormat.empty()) format_set_num_format(f, numberFormat.c_str());
    if (get("ShrinkToFit").IsBoolean()) format_set_shrink(f);
    if (get("WrapText").IsBoolean()) format_set_text_wrap(f);
    if (Value c = get("Interior.Color"); c.IsNumber()) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, ToRgb(static_cast<int32_t>(c.AsDouble())));
    } else if (Value theme = get("Interior.ThemeColor"); theme.IsNumber()) {
      const Value tint = get("Interior.TintAndShade");
      if (auto shown = ThemeFillColor(static_cast<int32_t>(theme.AsDouble()), tint.IsNumber() ? tint.AsDouble() : 0.0)) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, ToRgb(*shown));
      }
    }
    if (Value c = get("Font.Color"); c.IsNumber()) format_set_font_color(f, ToRgb(static_cast<int32_t>(c.AsDouble())));
    if (get("Font.Bold").IsBoolean()) format_set_bold(f);
    if (Value s = get("Font.Size"); s.IsNumber()) format_set_font_size(f, s.AsDouble());
    if (Value n = get("Font.Name"); n.IsString()) format_set_font_name(f, n.AsString().c_str());
    auto border = [&](int index) {
      std::string b = "Borders(" + std::to_string(index) + ").";
      return BorderStyle(formats.Get(row, column, b + "LineStyle"), formats.Get(row, column, b + "Weight"));
    };
    uint8_t down = border(5), up = border(6);
    if (down != LXW_BORDER_NONE || up != LXW_BORDER_NONE) {
      format_set_diag_type(
          f, down && up ? LXW_DIAGONAL_BORDER_UP_DOWN : (down ? LXW_DIAGONAL_BORDER_DOWN : LXW_DIAGONAL_BORDER_UP));
      format_set_diag_border(f, down ? down : up);
    }
    if (uint8_t s = border(7)) format_set_left(f, s);
    if (uint8_t s = border(8)) format_set_top(f, s);
    if (uint8_t s = border(9)) format_set_bottom(f, s);
    if (uint8_t s = border(10)) format_set_right(f, s);
    cache_[key] = f;
    return f;
  }

  // The host's default format, written where a cell must not take its column's format: under a
  // number of its own (the default font named by its scheme, as it is), since the writing library
  // leaves the style out of a cell in the default format, and a client gives such a cell its
  // column's format.
  lxw_format* PlainFormat() {
    if (!plain_) {
      plain_ = workbook_add_format(workbook_);
      if (!plain_) RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": a format cannot be added.");
      format_set_font_scheme(plain_, "minor");
    }
    return plain_;
  }

  // A cell written without a format of its own would take its column's.
  lxw_format* CellFormat(const HeadlessWorksheet& sheet, int32_t row, int32_t column, const Value& value) {
    lxw_format* f = FormatOf(sheet, row, column, value);
    return f || !columnFormatted_.count(column) ? f : PlainFormat();
  }

  void WriteCell(lxw_worksheet* ws, const HeadlessWorksheet& sheet, int32_t row, int32_t column, const Cell& cell) {
    lxw_row_t r = static_cast<lxw_row_t>(row - 1);
    lxw_col_t c = static_cast<lxw_col_t>(column - 1);
    const Value v = cell.GetValue();
    lxw_format* f = CellFormat(sheet, row, column, v);
    lxw_error e = LXW_NO_ERROR;
    const bool number = (v.Kind() == ValueKind::Double || v.Kind() == ValueKind::Date ||
                         v.Kind() == ValueKind::Integer || v.Kind() == ValueKind::Long) &&
                        std::isfinite(v.AsDouble());
    if (number && !f && !cell.HasFormula()) {
      NoteNumberCell(numbers_.back().added, row, column);
      return;
    }
    if (number) numbers_.back().retold.push_back({row, column, v.AsDouble()});
    if (cell.HasFormula()) {
      if (v.IsNumber())
        e = worksheet_write_formula_num(ws, r, c, cell.Formula().c_str(), f, v.AsDouble());
      else if (v.IsBoolean())
        e = worksheet_write_formula_num(ws, r, c, cell.Formula().c_str(), f, v.AsBoolean() ? 1 : 0);
      else if (v.IsError())
        e = worksheet_write_formula_str(ws, r, c, cell.Formula().c_str(), f, ErrorText(v.AsErrorCode()).c_str());
      else
        e = worksheet_write_formula_str(ws, r, c, cell.Formula().c_str(), f, v.IsString() ? v.AsString().c_str() : "");
      Check(e, [&] { return std::string("the formula of " + At(sheet, row, column)); });
      return;
    }
    switch (v.Kind()) {
      case ValueKind::Double:
      case ValueKind::Date:
      case ValueKind::Integer:
      case ValueKind::Long:
        e = worksheet_write_number(ws, r, c, v.AsDouble(), f);
        break;
      case ValueKind::Boolean:
        e = worksheet_write_boolean(ws, r, c, v.AsBoolean() ? 1 : 0, f);
        break;
      case ValueKind::String:
        e = worksheet_write_string(ws, r, c, v.AsString().c_str(), f);
        break;
      case ValueKind::Error:
        e = worksheet_write_string(ws, r, c, ErrorText(v.AsErrorCode()).c_str(), f);
        break;
      default:
        e = f ? worksheet_write_blank(ws, r, c, f) : LXW_NO_ERROR;
        break;
    }
    Check(e, [&] { return std::string("the value of " + At(sheet, row, column)); });
  }

  void WriteBlank(lxw_worksheet* ws, const HeadlessWorksheet& sheet, int32_t row, int32_t column, lxw_format* f) {
    Check(worksheet_write_blank(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1), f),
          [&] { return std::string("the format of " + At(sheet, row, column)); });
  }

  // Column widths and, for layers too large to write cell by cell, column formats; the empty
  // cells above such a layer are written with their own formats.
  void WriteColumns(lxw_worksheet* ws, const HeadlessWorksheet& sheet) {
    std::map<int32_t, double> widths;
    std::map<int32_t, int32_t> formatFrom;  // column -> first row of its large layers
    for (const auto& layer : sheet.Formats().Layers()) {
      if (layer.property == "ColumnWidth") {
        for (int32_t c = layer.rect.column1; c <= layer.rect.column2; ++c) widths[c] = vb::CDbl(layer.value);
      } else if (layer.property != "RowHeight" &&
                 static_cast<int64_t>(layer.rect.Rows()) * layer.rect.Columns() > kBlankCellsPerLayer) {
        for (int32_t c = layer.rect.column1; c <= layer.rect.column2; ++c) {
          auto [it, added] = formatFrom.emplace(c, layer.rect.row1);
          if (!added && layer.rect.row1 < it->second) it->second = layer.rect.row1;
        }
      }
    }
    std::set<int32_t> columns;
    for (const auto& [c, w] : widths) columns.insert(c);
    for (const auto& [c, r] : formatFrom) columns.insert(c);
    for (int32_t c : columns) {
      lxw_format* f = nullptr;
      if (auto it = formatFrom.find(c); it != formatFrom.end()) {
        f = FormatOf(sheet, it->second, c, Value());
        if (f) columnFormatted_.insert(c);
      }
      auto w = widths.find(c);
      const double width = w == widths.end() ? LXW_DEF_COL_WIDTH : w->second;
      Check(worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1), width, f), [&] {
        return std::string("the width and format of column " + std::to_string(c) + " of \"" + sheet.Name() + "\"");
      });
    }
    for (int32_t c : columnFormatted_) {
      for (int32_t r = 1; r < formatFrom[c]; ++r) {
        if (sheet.Store().Find(r, c)) continue;
        WriteBlank(ws, sheet, r, c, CellFormat(sheet, r, c, Value()));
      }
    }
  }

  void WriteSheet(HeadlessWorksheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook_, sheet.Name().c_str());
    if (!ws) RaiseError(kErrHost, "The sheet \"" + sheet.Name() + "\" cannot be saved as xlsx.");
    properties_.clear();
    columnFormatted_.clear();
    sheetFormats_.clear();
    cellLayer_.clear();
    numbers_.emplace_back();
    numbers_.back().cells = &sheet.Store();
    for (const std::string& p : sheet.Formats().Properties())
      if (p != "ColumnWidth" && p != "RowHeight") properties_.push_back(p);
    for (const auto& layer : sheet.Formats().Layers())
      cellLayer_.push_back(layer.property != "ColumnWidth" && layer.property != "RowHeight");

    WriteColumns(ws, sheet);
    for (const auto& layer : sheet.Formats().Layers()) {
      if (layer.property != "RowHeight") continue;
      if (layer.rect.Rows() > kRowHeightRows) continue;
      for (int32_t r = layer.rect.row1; r <= layer.rect.row2; ++r)
        Check(worksheet_set_row(ws, static_cast<lxw_row_t>(r - 1), vb::CDbl(layer.value), nullptr),
              [&] { return std::string("the height of row " + std::to_string(r) + " of \"" + sheet.Name() + "\""); });
    }
    // Formatted cells without content first, so that the shown grey of an empty input or its
    // diagonal line survives.
    for (const auto& layer : sheet.Formats().Layers()) {
      if (layer.property == "ColumnWidth" || layer.property == "RowHeight") continue;
      if (static_cast<int64_t>(layer.rect.Rows()) * layer.rect.Columns() > kBlankCellsPerLayer) continue;
      for (int32_t c = layer.rect.column1; c <= layer.rect.column2; ++c)
        for (int32_t r = layer.rect.row1; r <= layer.rect.row2; ++r)
          if (!sheet.Store().Find(r, c))
            if (lxw_format* f = CellFormat(sheet, r, c, Value())) WriteBlank(ws, sheet, r, c, f);
    }
    for (const auto& merge : sheet.Merges()) {
      Check(worksheet_merge_range(ws, static_cast<lxw_row_t>(merge.row1 - 1), static_cast<lxw_col_t>(merge.column1 - 1),
                                  static_cast<lxw_row_t>(merge.row2 - 1), static_cast<lxw_col_t>(merge.column2 - 1), "",
                                  CellFormat(sheet, merge.row1, merge.column1, Value())),
            [&] { return std::string("the merged cells " + FormatAddress(merge) + " of \"" + sheet.Name() + "\""); });
    }
    // A table writes its own header row and a hyperlink its own text, so those cells are not
    // written twice (each write of a text counts in the shared strings).
    std::set<std::pair<int32_t, int32_t>> writtenElsewhere;
    for (const auto& table : sheet.Tables()) AddTable(ws, sheet, *table, writtenElsewhere);
    for (const auto& link : sheet.Hyperlinks()) AddHyperlink(ws, sheet, link, writtenElsewhere);
    sheet.Store().ForEach({1, 1, kSheetRows, kSheetColumns}, [&](int32_t row, int32_t column, const Cell& cell) {
      if (!writtenElsewhere.count({row, column})) WriteCell(ws, sheet, row, column, cell);
    });
    SortByPlace(numbers_.back().retold);
    WriteCharts(ws, sheet);
    if (sheet.ProtectContents()) {
      lxw_protection options{};
      const auto& o = sheet.ProtectionOptions();
      options.format_cells = o.allowFormattingCells;
      options.format_columns = o.allowFormattingColumns;
      options.format_rows = o.allowFormattingRows;
      options.sort = o.allowSorting;
      options.autofilter = o.allowFiltering;
      options.pivot_tables = o.allowUsingPivotTables;
      worksheet_protect(ws, nullptr, &options);
    }
    if (&book_.Active() == &sheet)
      worksheet_activate(ws);
    else if (sheet.Visible() != host::kSheetVisible)
      worksheet_hide(ws);
  }

  void AddHyperlink(lxw_worksheet* ws, HeadlessWorksheet& sheet, const Hyperlink& link,
                    std::set<std::pair<int32_t, int32_t>>& writtenElsewhere) {
    const int32_t row = link.anchor.row1, column = link.anchor.column1;
    // A web or mail address as it is, a place in this workbook ("#Sheet!A1") as an internal
    // link, anything else as a file.
    std::string url = link.address;
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("ftp://", 0) == 0 ||
                     url.rfind("mailto:", 0) == 0;
    if (!web) url = url.rfind('#', 0) == 0 ? "internal:" + url.substr(1) : "external:" + url;
    std::string text = link.text;
    const Cell* cell = sheet.Store().Find(row, column);
    if (text.empty() && cell && !cell->HasFormula()) text = vb::CStr(cell->Kind() == ValueKind::Error ? Value() : cell->GetValue());
    Check(worksheet_write_url_opt(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1), url.c_str(),
                                  CellFormat(sheet, row, column, Value()), text.empty() ? nullptr : text.c_str(),
                                  nullptr),
          [&] { return std::string("the hyperlink of " + At(sheet, row, column)); });
    writtenElsewhere.insert({row, column});
  }

  void AddTable(lxw_worksheet* ws, HeadlessWorksheet& sheet, const HeadlessListObject& table,
                std::set<std::pair<int32_t, int32_t>>& writtenElsewhere) {
    const CellRect whole = table.WholeRect();
    if (table.DataRows() == 0) return;
    std::vector<std::string> headers;
    std::vector<lxw_table_column> columns(static_cast<size_t>(whole.Columns()));
    std::vector<lxw_table_column*> pointers;
    for (int32_t c = whole.column1; c <= whole.column2; ++c) {
      const Cell* cell = sheet.Store().Find(whole.row1, c);
      headers.push_back(cell ? vb::CStr(cell->GetValue()) : "Column" + std::to_string(c - whole.column1 + 1));
    }
    for (size_t i = 0; i < headers.size(); ++i) {
      const int32_t c = whole.column1 + static_cast<int32_t>(i);
      columns[i] = lxw_table_column{};
      columns[i].header = const_cast<char*>(headers[i].c_str());
      columns[i].header_format = CellFormat(sheet, whole.row1, c, Value());
      pointers.push_back(&columns[i]);
      writtenElsewhere.insert({whole.row1, c});
    }
    pointers.push_back(nullptr);
    std::string name = table.Name();
    lxw_table_options options{};
    options.name = const_cast<char*>(name.c_str());
    options.columns = pointers.data();
    Check(worksheet_add_table(ws, static_cast<lxw_row_t>(whole.row1 - 1), static_cast<lxw_col_t>(whole.column1 - 1),
                              static_cast<lxw_row_t>(whole.row2 - 1), static_cast<lxw_col_t>(whole.column2 - 1),
                              &options),
          [&] { return std::string("the table " + name + " of \"" + sheet.Name() + "\""); });
  }

  // Every series in its place, named as in the host; an unbound one without data and a filtered
  // one drawn with neither line nor marker and left out of the legend, as the host shows them.
  // The axes get the scales the picture is drawn at, so that a client shows the same window.
  void WriteCharts(lxw_worksheet* ws, HeadlessWorksheet& sheet) {
    const int32_t lastColumn = std::max(sheet.Store().LastFilledColumn(), 1);
    lxw_col_t at = static_cast<lxw_col_t>(std::min(lastColumn + 1, 60));
    std::vector<std::string> names;
    for (const auto& chart : sheet.Charts()) {
      ++chartCount_;
      lxw_chart* c = workbook_add_chart(workbook_, LXW_CHART_SCATTER_STRAIGHT);
      if (!c) RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": a chart cannot be added.");
      chart_title_off(c);
      std::vector<int16_t> hidden;
      const auto& all = chart->AllSeries();
      for (size_t n = 0; n < all.size(); ++n) {
        const auto& series = all[n];
        const bool bound = static_cast<bool>(series->Values());
        const std::string unbound = "=" + QuotedSheet(sheet.Name()) + kUnboundCell;
        if (!bound) unboundSheets_.insert(sheet.Name());
        const std::string y = bound ? RangeFormula(series->Values()) : unbound;
        const std::string x = bound && series->XValues() ? RangeFormula(series->XValues()) : unbound;
        lxw_chart_series* s = chart_add_series(c, x.c_str(), y.c_str());
        if (!s)
          RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": a series of " + chart->Name() +
                                   " on \"" + sheet.Name() + "\" cannot be added.");
        // The client reads the cells itself; a copy of 10,000 rows per series would only slow the save.
        s->values->ignore_cache = LXW_TRUE;
        s->categories->ignore_cache = LXW_TRUE;
        if (!series->Name().empty()) chart_series_set_name(s, series->Name().c_str());
        if (series->IsFiltered()) {
          lxw_chart_line none{};
          none.none = LXW_TRUE;
          chart_series_set_line(s, &none);
          chart_series_set_marker_type(s, LXW_CHART_MARKER_NONE);
          hidden.push_back(static_cast<int16_t>(n));
        }
      }
      if (!hidden.empty()) {
        hidden.push_back(-1);
        Check(chart_legend_delete_series(c, hidden.data()),
              [&] { return std::string("the legend of " + chart->Name() + " on \"" + sheet.Name() + "\""); });
      }
      const DrawnScales drawn = ChartScales(*chart);
      if (HasSquareWindow(*chart)) squareCharts_.insert(chartCount_);
      auto scale = [](lxw_chart_axis* axis, const AxisScale& a) {
        chart_axis_set_min(axis, a.minimum);
        chart_axis_set_max(axis, a.maximum);
        chart_axis_set_major_unit(axis, a.majorUnit);
      };
      scale(c->x_axis, drawn.x);
      scale(c->y_axis, drawn.y);
      Check(worksheet_insert_chart(ws, static_cast<lxw_row_t>(1 + 20 * names.size()), at, c),
            [&] { return std::string("the chart " + chart->Name() + " on \"" + sheet.Name() + "\""); });
      names.push_back(chart->Name());
    }
    if (!names.empty()) drawingNames_.push_back(names);
  }

  HeadlessWorkbook& book_;
  std::string path_, draft_;
  lxw_workbook* workbook_ = nullptr;
  std::vector<std::string> properties_;
  std::vector<bool> cellLayer_;  // the sheet's layers that format cells (not widths, not heights)
  LayersOfCell covering_;        // the layers of the cell at hand
  std::map<LayersOfCell, lxw_format*> sheetFormats_;
  std::map<std::string, lxw_format*> cache_;
  lxw_format* plain_ = nullptr;
  std::set<int32_t> columnFormatted_;
  int32_t chartCount_ = 0;
  std::set<int32_t> squareCharts_;
  std::set<std::string> unboundSheets_;
  std::vector<std::vector<std::string>> drawingNames_;  // chart object names of each drawing part
  // Each sheet's plain numbers, put in after the library, and the numbers of its formatted and
  // formula cells, whose library-printed text is replaced by the exact one.
  struct SheetNumbers {
    const CellStore* cells = nullptr;
    std::vector<NumberRun> added;
    std::vector<NumberCell> retold;
  };
  std::vector<SheetNumbers> numbers_;
};

}  // namespace

void SaveWorkbookXlsx(HeadlessWorkbook& book, const std::string& path) {
  if (const std::string why = WhyNotReplaceable(path); !why.empty())
    RaiseError(kErrHost, "The workbook cannot be saved to " + path + ": it " + why + ".");
  // The writing library writes to a name of its own choosing: it gets a folder of our own.
  struct Drafts {
    std::string folder;
    ~Drafts() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } drafts{CreateFolderBeside(path)};
  if (drafts.folder.empty())
    RaiseError(kErrHost, "The workbook cannot be saved to " + path + ": " + std::strerror(errno) + ".");
  // The writing library prints widths, heights and formatted numbers with printf.
  const c_locale::CLocaleInThisThread pointNumbers;
  XlsxWriter(book, path, drafts.folder + "/book.xlsx").Write();
}

std::vector<std::string> SaveChartPictures(HeadlessWorkbook& book, const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder))
    RaiseError(kErrHost, "The folder " + folder + " for the chart pictures cannot be made.");
  // The charts are read one after another (reading brings their cells up to date); each picture
  // is then drawn, written and made durable side by side, and their names once, together.
  struct Picture {
    std::string path;
    ChartDrawing drawing;
  };
  std::vector<Picture> pictures;
  for (int32_t i = 1; i <= book.SheetCount(); ++i) {
    HeadlessWorksheet& sheet = book.At(i);
    std::string stem = sheet.CodeName().empty() ? "sheet" + std::to_string(i) : sheet.CodeName();
    for (int32_t n = 1; n <= sheet.ChartObjectCount(); ++n)
      pictures.push_back({folder + "/" + stem + "_chart" + std::to_string(n) + ".svg",
                          ReadChartDrawing(*sheet.ChartObject(n))});
  }
  std::vector<std::function<void()>> drawings;
  for (Picture& picture : pictures)
    drawings.push_back([&picture] {
      const std::string svg = DrawChartSvg(picture.drawing);
      if (const std::string why = WhyNotReplaceable(picture.path); !why.empty())
        RaiseError(kErrHost, "The chart picture " + picture.path + " cannot be written: it " + why + ".");
      if (!ReplaceFileWhole(picture.path, svg, 0666, FolderSync::Later))
        RaiseError(kErrHost, "The chart picture " + picture.path + " cannot be written: " + std::strerror(errno) + ".");
    });
  RunSideBySide(drawings);
  std::vector<std::string> written;
  for (const Picture& picture : pictures) written.push_back(picture.path);
  if (!pictures.empty() && !SyncFolderOf(pictures.front().path))
    RaiseError(kErrHost, "The chart pictures in " + folder + " cannot be written: " + std::strerror(errno) + ".");
  return written;
}

}  // namespace palvex::headless
