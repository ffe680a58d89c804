/*
 * Builds a workbook from a template folder in two passes. The first pass reads workbook.txt,
 * collects the workbook's event entries and creates each listed sheet while keeping the lines of
 * its file. The second pass runs those lines against the sheets, so a chart may take its data from
 * a sheet that comes later in the list. Errors are raised with the shown file name and line number
 * in front. Events are off while the template is read, and the caller's setting returns before the
 * recalculation at the end.
 */
#include "headless/workbook_template.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "headless/cells/typed_input.h"
#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// `file` is the short name shown in messages, not the path that was opened; `number` counts from
// 1.
struct Line {
  std::string file;
  int number;
  std::string keyword;
  std::string rest;  // the text after the keyword and one blank
};

// The "file:number: " prefix is also a marker: Fill looks for it to tell an error that already
// names its place from one that does not.
[[noreturn]] void Fail(const Line& line, const std::string& what) {
  RaiseError(kErrHost, line.file + ":" + std::to_string(line.number) + ": " + what);
}

std::vector<Line> ReadLines(const std::string& path, const std::string& shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) RaiseError(kErrHost, "The workbook template file " + path + " cannot be read.");
  std::vector<Line> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // The stream is opened in binary mode, so a file with CRLF line ends still has its carriage
    // return here; left in, it would become part of the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Skipped lines have been counted already, so the numbers in messages match the file as an
    // editor shows it.
    if (text.empty() || text[0] == '#') continue;
    size_t blank = text.find(' ');
    // "value B2 5" gives the keyword "value" and the rest "B2 5". A keyword alone needs its own
    // case: npos + 1 wraps to 0, and the rest would be the whole line again.
    Line line{shownName, number, text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)};
    lines.push_back(line);
  }
  return lines;
}

// "a | k=v | k2=v2": the head and the named fields.
struct Fields {
  std::string head;
  std::map<std::string, std::string> named;
};

// Cuts at each " | " and then at the first '=' of a field, so "1 | name=P=Q | x=A2:A9" gives the
// head "1", name "P=Q" and x "A2:A9". A key given twice keeps its last value, and a value cannot
// itself contain " | ".
Fields SplitFields(const Line& line) {
  Fields f;
  std::string rest = line.rest;
  size_t pos = rest.find(" | ");
  f.head = rest.substr(0, pos);
  while (pos != std::string::npos) {
    size_t start = pos + 3;
    pos = rest.find(" | ", start);
    std::string field = rest.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    size_t eq = field.find('=');
    if (eq == std::string::npos) Fail(line, "a field without '=': \"" + field + "\"");
    f.named[field.substr(0, eq)] = field.substr(eq + 1);
  }
  return f;
}

// "address rest-of-line"
std::pair<std::string, std::string> SplitFirst(const Line& line) {
  // Only the first blank separates, so the content keeps its own blanks; without a blank the
  // second part is empty.
  size_t blank = line.rest.find(' ');
  if (blank == std::string::npos) return {line.rest, ""};
  return {line.rest.substr(0, blank), line.rest.substr(blank + 1)};
}

int32_t ToInt(const Line& line, const std::string& text) {
  auto n = vb::ParseNumber(text);
  // The cast drops the fraction, so comparing with the original finds it: "2.5" becomes 2, differs
  // and is refused.
  if (!n || *n != static_cast<double>(static_cast<int32_t>(*n))) Fail(line, "not a whole number: \"" + text + "\"");
  return static_cast<int32_t>(*n);
}

double ToDouble(const Line& line, const std::string& text) {
  auto n = vb::ParseNumber(text);
  if (!n) Fail(line, "not a number: \"" + text + "\"");
  return *n;
}

// The words are matched exactly; "Yes" or "true" is an error, not a default.
bool ToYesNo(const Line& line, const std::string& text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  Fail(line, "expected yes or no: \"" + text + "\"");
}

class TemplateLoader {
 public:
  TemplateLoader(HeadlessApplication& app, std::string folder) : app_(app), folder_(std::move(folder)) {}

  void Load() {
    auto order = ReadLines(folder_ + "/workbook.txt", "workbook.txt");
    // The sheets are held by pointer while more are added, so AddSheet must not move the ones it
    // returned earlier.
    std::vector<std::pair<HeadlessWorksheet*, std::vector<Line>>> sheets;
    for (const Line& line : order) {
      if (line.keyword == "name") {
        app_.Book().SetName(line.rest);
      } else if (line.keyword == "on") {
        auto [event, entry] = SplitFirst(line);
        if (event == "open") openEntry_ = entry;
        else if (event == "beforeclose") beforeCloseEntry_ = entry;
        else Fail(line, "unknown workbook event \"" + event + "\"");
      } else if (line.keyword == "sheet") {
        auto lines = ReadLines(folder_ + "/sheets/" + line.rest, "sheets/" + line.rest);
        // std::move is only a cast here: CreateSheet reads the lines before the new pair takes
        // them over.
        sheets.emplace_back(&CreateSheet(line.rest, lines), std::move(lines));
      } else {
        Fail(line, "unknown keyword \"" + line.keyword + "\"");
      }
    }
    // Also guards front() below, which needs at least one element.
    if (sheets.empty()) RaiseError(kErrHost, "The workbook template in " + folder_ + " has no sheet.");
    // The first sheet is active unless a file says otherwise; if several do, the last of them
    // wins.
    HeadlessWorksheet* active = sheets.front().first;
    for (auto& [sheet, lines] : sheets)
      if (Fill(*sheet, lines)) active = sheet;
    // Done after all sheets are filled, when the active one is known.
    app_.Book().SetActiveRaw(*active);
    app_.SetWorkbookEntries(openEntry_, beforeCloseEntry_);
  }

 private:
  // The code name may stand on any line, but AddSheet wants it together with the tab name, so the
  // whole file is searched before the sheet is made. Without a codename line it stays empty.
  HeadlessWorksheet& CreateSheet(const std::string& file, const std::vector<Line>& lines) {
    if (lines.empty() || lines.front().keyword != "sheet")
      RaiseError(kErrHost, "sheets/" + file + ": the first line must name the sheet (sheet TAB NAME).");
    std::string codeName;
    for (const Line& line : lines)
      if (line.keyword == "codename") codeName = line.rest;
    return app_.Book().AddSheet(lines.front().rest, codeName);
  }

  // Turns "Data!B2:B9" into the range B2:B9 of the sheet Data, trying code names before tab names;
  // text without '!' refers to the sheet being filled. The split is at the last '!', and quotes
  // around a sheet name are not removed.
  host::RangePtr RangeRef(HeadlessWorksheet& sheet, const Line& line, const std::string& text) {
    HeadlessWorksheet* target = &sheet;
    std::string address = text;
    size_t bang = text.rfind('!');
    if (bang != std::string::npos) {
      target = app_.Book().FindByCodeName(text.substr(0, bang));
      if (!target) target = app_.Book().FindByName(text.substr(0, bang));
      if (!target) Fail(line, "no sheet \"" + text.substr(0, bang) + "\"");
      address = text.substr(bang + 1);
    }
    auto rect = target->Resolve(address);
    if (!rect) Fail(line, "not an address: \"" + address + "\"");
    return target->RangeOf(*rect);
  }

  // Unlike RangeRef, takes no sheet prefix apart: the address is resolved on the sheet being
  // filled.
  CellRect Rect(HeadlessWorksheet& sheet, const Line& line, const std::string& text) {
    auto rect = sheet.Resolve(text);
    if (!rect) Fail(line, "not an address: \"" + text + "\"");
    return *rect;
  }

  // Returns whether the sheet is the active one.
  bool Fill(HeadlessWorksheet& sheet, const std::vector<Line>& lines) {
    bool active = false;
    // Kept until every line has run, so the place of the protect line in the file does not matter;
    // a later one replaces an earlier one.
    std::optional<host::ProtectOptions> protection;
    // The chart added last; series and axis lines apply to it and so must follow their chart line.
    std::shared_ptr<HeadlessChart> chart;
    for (const Line& line : lines) {
      try {
        const std::string& k = line.keyword;
        // CreateSheet has used these lines already; they are named here so that they do not end as
        // unknown keywords.
        if (k == "sheet" || k == "codename") {
        } else if (k == "alias") {
          sheet.AddAlias(line.rest);
        } else if (k == "visible") {
          sheet.SetVisibleRaw(ToYesNo(line, line.rest) ? host::kSheetVisible : host::kSheetHidden);
        } else if (k == "active") {
          active = true;
        } else if (k == "protect") {
          protection = ProtectOptionsOf(line);
        } else if (k == "unlock") {
          sheet.WriteFormat(Rect(sheet, line, line.rest), "Locked", Value(false));
        } else if (k == "value" || k == "text" || k == "formula") {
          auto [address, content] = SplitFirst(line);
          CellRect rect = Rect(sheet, line, address);
          // "text" bypasses WriteValue and puts the string itself into each cell, column by
          // column: "text A1:B2 007" fills A1, A2, B1, B2 with the string "007".
          if (k == "value") sheet.WriteValue(rect, Value(content));
          else if (k == "formula") sheet.WriteFormula(rect, content);
          else
            for (int32_t c = rect.column1; c <= rect.column2; ++c)
              for (int32_t r = rect.row1; r <= rect.row2; ++r) sheet.PutCell(r, c, Cell(Value(content)));
        } else if (k == "format") {
          auto [address, rest] = SplitFirst(line);
          size_t blank = rest.find(' ');
          if (blank == std::string::npos) Fail(line, "format needs a property and a value");
          // Only the first blank splits, so a value such as "0.00 %" stays in one piece.
          std::string property = rest.substr(0, blank), text = rest.substr(blank + 1);
          auto def = FormatLayers::DefaultOf(property);
          // Number formats are texts even where they look like numbers ("0.000").
          Value v = def && def->IsString() ? Value(text) : CoerceTypedText(text);
          sheet.WriteFormat(Rect(sheet, line, address), property, v);
        } else if (k == "merge") {
          sheet.MergeRect(Rect(sheet, line, line.rest));
        } else if (k == "chart") {
          Fields f = SplitFields(line);
          chart = sheet.AddChart(f.head, f.named.count("series") ? ToInt(line, f.named["series"]) : 0);
        } else if (k == "series") {
          if (!chart) Fail(line, "series before any chart");
          Fields f = SplitFields(line);
          auto series = chart->FullSeries(ToInt(line, f.head));
          // A field that is not given leaves that setting of the series untouched.
          if (f.named.count("name")) series->SetName(f.named["name"]);
          if (f.named.count("x")) series->SetXValues(RangeRef(sheet, line, f.named["x"]));
          if (f.named.count("y")) series->SetValues(RangeRef(sheet, line, f.named["y"]));
          if (f.named.count("filtered")) series->SetIsFiltered(ToYesNo(line, f.named["filtered"]));
        } else if (k == "axis") {
          if (!chart) Fail(line, "axis before any chart");
          Fields f = SplitFields(line);
          auto axis = chart->Axes(ToInt(line, f.head));
          if (f.named.count("min")) axis->SetMinimumScale(ToDouble(line, f.named["min"]));
          if (f.named.count("max")) axis->SetMaximumScale(ToDouble(line, f.named["max"]));
          if (f.named.count("unit")) axis->SetMajorUnit(ToDouble(line, f.named["unit"]));
        } else if (k == "table") {
          Fields f = SplitFields(line);
          if (!f.named.count("header")) Fail(line, "a table needs header=RANGE");
          sheet.AddTable(f.head, Rect(sheet, line, f.named["header"]),
                         f.named.count("rows") ? ToInt(line, f.named["rows"]) : 0);
        } else if (k == "button") {
          Fields f = SplitFields(line);
          // The caption falls back to the head, a missing entry becomes an empty string through
          // operator[], and the button is visible unless told otherwise.
          sheet.AddButton(f.head, f.named.count("caption") ? f.named["caption"] : f.head, f.named["entry"],
                          f.named.count("visible") ? ToYesNo(line, f.named["visible"]) : true);
        } else if (k == "on") {
          auto [event, entry] = SplitFirst(line);
          if (event == "change") sheet.SetChangeEntry(entry);
          else if (event == "activate") sheet.SetActivateEntry(entry);
          else Fail(line, "unknown event \"" + event + "\"");
        } else {
          Fail(line, "unknown keyword \"" + k + "\"");
        }
      } catch (const RuntimeError& e) {
        // Errors from Fail start with this file's name and pass unchanged; one raised by a
        // workbook call gets its place added, once.
        if (e.Description().rfind(line.file + ":", 0) == 0) throw;
        Fail(line, e.Description());
      }
    }
    if (protection) sheet.Protect(*protection);
    return active;
  }

  // Options not listed keep the defaults of ProtectOptions, so a bare "protect" is valid.
  host::ProtectOptions ProtectOptionsOf(const Line& line) {
    host::ProtectOptions options;
    std::istringstream words(line.rest);
    std::string word;
    while (words >> word) {
      if (word == "allowFormattingCells") options.allowFormattingCells = true;
      else if (word == "allowFormattingColumns") options.allowFormattingColumns = true;
      else if (word == "allowFormattingRows") options.allowFormattingRows = true;
      else if (word == "allowSorting") options.allowSorting = true;
      else if (word == "allowFiltering") options.allowFiltering = true;
      else if (word == "allowUsingPivotTables") options.allowUsingPivotTables = true;
      else Fail(line, "unknown protection option \"" + word + "\"");
    }
    return options;
  }

  HeadlessApplication& app_;
  std::string folder_;
  // Filled during the first pass and handed to the application at the end; empty when workbook.txt
  // has no matching "on" line.
  std::string openEntry_, beforeCloseEntry_;
};

}  // namespace

std::string DefaultTemplateFolder() { return std::string(PALVEX_SOURCE_DIR) + "/workbook/template"; }

void LoadWorkbookTemplate(HeadlessApplication& app, const std::string& folder) {
  // A load that fails after adding a sheet leaves it in the workbook, so another call on the same
  // application stops here.
  if (app.Book().SheetCount() != 0) RaiseError(kErrHost, "The workbook is loaded already.");
  // The template is the workbook as saved: loading it runs no event.
  bool events = app.EnableEvents();
  app.SetEnableEvents(false);
  try {
    TemplateLoader(app, folder).Load();
  } catch (...) {
    // The caller's setting must come back on failure too, or events would stay off after the
    // error.
    app.SetEnableEvents(events);
    throw;
  }
  app.SetEnableEvents(events);
  app.Book().SetPath(folder);
  app.RecalculateDue();
}

}  // namespace palvex::headless
