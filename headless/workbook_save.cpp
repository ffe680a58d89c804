#include "headless/workbook_save.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "headless/chart_svg.h"
#include "headless/headless_range.h"
#include "headless/headless_workbook.h"
#include "headless/theme_colors.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// Formatted blank cells are written one by one; a layer larger than this (an unlocked data area
// of a million rows) only reaches the cells that hold something.
constexpr int64_t kBlankCellsPerLayer = 20000;
constexpr int32_t kRowHeightRows = 100000;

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

std::string ErrorText(int32_t code) {
  switch (code) {
    case 2000: return "#NULL!";
    case 2007: return "#DIV/0!";
    case 2015: return "#VALUE!";
    case 2023: return "#REF!";
    case 2029: return "#NAME?";
    case 2036: return "#NUM!";
    case 2042: return "#N/A";
    default: return "#VALUE!";
  }
}

class XlsxWriter {
 public:
  XlsxWriter(HeadlessWorkbook& book, const std::string& path) : book_(book), path_(path) {
    workbook_ = workbook_new(path.c_str());
    if (!workbook_) RaiseError(kErrHost, "The workbook cannot be saved to " + path + ".");
  }

  void Write() {
    for (int32_t i = 1; i <= book_.SheetCount(); ++i) WriteSheet(book_.At(i));
    lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR)
      RaiseError(kErrHost, "The workbook cannot be saved to " + path_ + ": " + lxw_strerror(error));
  }

  ~XlsxWriter() {
    if (workbook_) workbook_close(workbook_);
  }

 private:
  lxw_format* FormatOf(const HeadlessWorksheet& sheet, int32_t row, int32_t column, const Value& value) {
    const FormatLayers& formats = sheet.Formats();
    std::string key;
    std::map<std::string, Value> props;
    for (const std::string& p : properties_) {
      Value v = formats.Get(row, column, p);
      if (v == *FormatLayers::DefaultOf(p)) continue;
      props[p] = v;
      key += p + "=" + vb::CStr(v) + ";";
    }
    bool date = value.Kind() == ValueKind::Date;
    if (date) key += "date;";
    if (key.empty()) return nullptr;
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    lxw_format* f = workbook_add_format(workbook_);
    auto get = [&](const char* p) { auto it = props.find(p); return it == props.end() ? Value() : it->second; };
    if (get("Locked").IsBoolean() && !get("Locked").AsBoolean()) format_set_unlocked(f);
    if (Value a = get("HorizontalAlignment"); a.IsNumber()) {
      double h = a.AsDouble();
      if (h == -4131) format_set_align(f, LXW_ALIGN_LEFT);
      if (h == -4108) format_set_align(f, LXW_ALIGN_CENTER);
      if (h == -4152) format_set_align(f, LXW_ALIGN_RIGHT);
    }
    std::string numberFormat;
    if (Value n = get("NumberFormat"); n.IsString()) numberFormat = n.AsString();
    else if (Value l = get("NumberFormatLocal"); l.IsString()) numberFormat = l.AsString();
    else if (date) numberFormat = "yyyy/m/d h:mm:ss";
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
      format_set_diag_type(f, down && up ? LXW_DIAGONAL_BORDER_UP_DOWN
                                         : (down ? LXW_DIAGONAL_BORDER_DOWN : LXW_DIAGONAL_BORDER_UP));
      format_set_diag_border(f, down ? down : up);
    }
    if (uint8_t s = border(7)) format_set_left(f, s);
    if (uint8_t s = border(8)) format_set_top(f, s);
    if (uint8_t s = border(9)) format_set_bottom(f, s);
    if (uint8_t s = border(10)) format_set_right(f, s);
    cache_[key] = f;
    return f;
  }

  void WriteCell(lxw_worksheet* ws, const HeadlessWorksheet& sheet, int32_t row, int32_t column, const Cell& cell) {
    lxw_row_t r = static_cast<lxw_row_t>(row - 1);
    lxw_col_t c = static_cast<lxw_col_t>(column - 1);
    lxw_format* f = FormatOf(sheet, row, column, cell.value);
    const Value& v = cell.value;
    if (!cell.formula.empty()) {
      if (v.IsNumber()) worksheet_write_formula_num(ws, r, c, cell.formula.c_str(), f, v.AsDouble());
      else if (v.IsBoolean()) worksheet_write_formula_num(ws, r, c, cell.formula.c_str(), f, v.AsBoolean() ? 1 : 0);
      else if (v.IsError())
        worksheet_write_formula_str(ws, r, c, cell.formula.c_str(), f, ErrorText(v.AsErrorCode()).c_str());
      else worksheet_write_formula_str(ws, r, c, cell.formula.c_str(), f, v.IsString() ? v.AsString().c_str() : "");
      return;
    }
    switch (v.Kind()) {
      case ValueKind::Double:
      case ValueKind::Date:
      case ValueKind::Integer:
      case ValueKind::Long: worksheet_write_number(ws, r, c, v.AsDouble(), f); break;
      case ValueKind::Boolean: worksheet_write_boolean(ws, r, c, v.AsBoolean() ? 1 : 0, f); break;
      case ValueKind::String: worksheet_write_string(ws, r, c, v.AsString().c_str(), f); break;
      case ValueKind::Error: worksheet_write_string(ws, r, c, ErrorText(v.AsErrorCode()).c_str(), f); break;
      default: worksheet_write_blank(ws, r, c, f); break;
    }
  }

  void WriteSheet(HeadlessWorksheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook_, sheet.Name().c_str());
    if (!ws) RaiseError(kErrHost, "The sheet \"" + sheet.Name() + "\" cannot be saved as xlsx.");
    properties_.clear();
    for (const std::string& p : sheet.Formats().Properties())
      if (p != "ColumnWidth" && p != "RowHeight") properties_.push_back(p);

    for (const auto& layer : sheet.Formats().Layers()) {
      if (layer.property == "ColumnWidth") {
        worksheet_set_column(ws, static_cast<lxw_col_t>(layer.rect.column1 - 1),
                             static_cast<lxw_col_t>(layer.rect.column2 - 1), vb::CDbl(layer.value), nullptr);
      } else if (layer.property == "RowHeight") {
        if (layer.rect.Rows() > kRowHeightRows) continue;
        for (int32_t r = layer.rect.row1; r <= layer.rect.row2; ++r)
          worksheet_set_row(ws, static_cast<lxw_row_t>(r - 1), vb::CDbl(layer.value), nullptr);
      }
    }
    // Formatted cells without content first, so that the shown grey of an empty input or its
    // diagonal line survives.
    for (const auto& layer : sheet.Formats().Layers()) {
      if (layer.property == "ColumnWidth" || layer.property == "RowHeight") continue;
      if (static_cast<int64_t>(layer.rect.Rows()) * layer.rect.Columns() > kBlankCellsPerLayer) continue;
      for (int32_t c = layer.rect.column1; c <= layer.rect.column2; ++c)
        for (int32_t r = layer.rect.row1; r <= layer.rect.row2; ++r)
          if (!sheet.Store().Find(r, c))
            if (lxw_format* f = FormatOf(sheet, r, c, Value()))
              worksheet_write_blank(ws, static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(c - 1), f);
    }
    for (const auto& table : sheet.Tables()) AddTable(ws, sheet, *table);
    for (const auto& merge : sheet.Merges()) {
      worksheet_merge_range(ws, static_cast<lxw_row_t>(merge.row1 - 1), static_cast<lxw_col_t>(merge.column1 - 1),
                            static_cast<lxw_row_t>(merge.row2 - 1), static_cast<lxw_col_t>(merge.column2 - 1), "",
                            FormatOf(sheet, merge.row1, merge.column1, Value()));
    }
    sheet.Store().ForEach({1, 1, kSheetRows, kSheetColumns}, [&](int32_t row, int32_t column, const Cell& cell) {
      WriteCell(ws, sheet, row, column, cell);
    });
    for (const auto& link : sheet.Hyperlinks()) {
      const std::string& url = link.address;
      bool known = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
      if (!known) continue;
      worksheet_write_url_opt(ws, static_cast<lxw_row_t>(link.anchor.row1 - 1),
                              static_cast<lxw_col_t>(link.anchor.column1 - 1), url.c_str(),
                              FormatOf(sheet, link.anchor.row1, link.anchor.column1, Value()),
                              link.text.empty() ? nullptr : link.text.c_str(), nullptr);
    }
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
    if (&book_.Active() == &sheet) worksheet_activate(ws);
    else if (sheet.Visible() != host::kSheetVisible) worksheet_hide(ws);
  }

  void AddTable(lxw_worksheet* ws, HeadlessWorksheet& sheet, const HeadlessListObject& table) {
    const CellRect whole = table.WholeRect();
    if (table.DataRows() == 0) return;
    std::vector<std::string> headers;
    for (int32_t c = whole.column1; c <= whole.column2; ++c) {
      const Cell* cell = sheet.Store().Find(whole.row1, c);
      headers.push_back(cell ? vb::CStr(cell->value) : "Column" + std::to_string(c - whole.column1 + 1));
    }
    std::vector<lxw_table_column> columns(headers.size());
    std::vector<lxw_table_column*> pointers;
    for (size_t i = 0; i < headers.size(); ++i) {
      columns[i] = lxw_table_column{};
      columns[i].header = const_cast<char*>(headers[i].c_str());
      pointers.push_back(&columns[i]);
    }
    pointers.push_back(nullptr);
    std::string name = table.Name();
    lxw_table_options options{};
    options.name = const_cast<char*>(name.c_str());
    options.columns = pointers.data();
    worksheet_add_table(ws, static_cast<lxw_row_t>(whole.row1 - 1), static_cast<lxw_col_t>(whole.column1 - 1),
                        static_cast<lxw_row_t>(whole.row2 - 1), static_cast<lxw_col_t>(whole.column2 - 1), &options);
  }

  void WriteCharts(lxw_worksheet* ws, HeadlessWorksheet& sheet) {
    int32_t lastColumn = 1;
    if (!sheet.Store().Columns().empty()) lastColumn = sheet.Store().Columns().rbegin()->first;
    lxw_col_t at = static_cast<lxw_col_t>(std::min(lastColumn + 1, 60));
    int32_t index = 0;
    for (const auto& chart : sheet.Charts()) {
      lxw_chart* c = workbook_add_chart(workbook_, LXW_CHART_SCATTER_STRAIGHT);
      chart_title_set_name(c, chart->Name().c_str());
      chart_show_blanks_as(c, LXW_CHART_BLANKS_AS_GAP);
      int added = 0;
      // The host keeps a filtered series out of the picture; xlsx has no such state, so it is
      // left out of the saved chart too.
      for (const auto& series : chart->AllSeries()) {
        if (!series->Values() || series->IsFiltered()) continue;
        std::string y = RangeFormula(series->Values());
        std::string x = series->XValues() ? RangeFormula(series->XValues()) : std::string();
        lxw_chart_series* s = chart_add_series(c, x.empty() ? nullptr : x.c_str(), y.c_str());
        if (s && !series->Name().empty()) chart_series_set_name(s, series->Name().c_str());
        ++added;
      }
      if (added == 0) {
        // A chart without a bound series cannot be written; keep its place with the name.
        worksheet_write_string(ws, static_cast<lxw_row_t>(1 + 20 * index), at, chart->Name().c_str(), nullptr);
        ++index;
        continue;
      }
      auto scale = [](lxw_chart_axis* axis, const HeadlessAxis& a) {
        if (a.Minimum()) chart_axis_set_min(axis, *a.Minimum());
        if (a.Maximum()) chart_axis_set_max(axis, *a.Maximum());
        if (a.Unit()) chart_axis_set_major_unit(axis, *a.Unit());
      };
      scale(c->x_axis, *chart->CategoryAxis());
      scale(c->y_axis, *chart->ValueAxis());
      worksheet_insert_chart(ws, static_cast<lxw_row_t>(1 + 20 * index), at, c);
      ++index;
    }
  }

  HeadlessWorkbook& book_;
  std::string path_;
  lxw_workbook* workbook_ = nullptr;
  std::vector<std::string> properties_;
  std::map<std::string, lxw_format*> cache_;
};

}  // namespace

void SaveWorkbookXlsx(HeadlessWorkbook& book, const std::string& path) { XlsxWriter(book, path).Write(); }

std::vector<std::string> SaveChartPictures(HeadlessWorkbook& book, const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder))
    RaiseError(kErrHost, "The folder " + folder + " for the chart pictures cannot be made.");
  std::vector<std::string> written;
  for (int32_t i = 1; i <= book.SheetCount(); ++i) {
    HeadlessWorksheet& sheet = book.At(i);
    std::string stem = sheet.CodeName().empty() ? "sheet" + std::to_string(i) : sheet.CodeName();
    for (int32_t n = 1; n <= sheet.ChartObjectCount(); ++n) {
      std::string path = folder + "/" + stem + "_chart" + std::to_string(n) + ".svg";
      std::string svg = DrawChartSvg(*sheet.ChartObject(n));
      std::ofstream out(path, std::ios::binary);
      out << svg;
      out.close();
      if (!out) RaiseError(kErrHost, "The chart picture " + path + " cannot be written.");
      written.push_back(path);
    }
  }
  return written;
}

}  // namespace palvex::headless
