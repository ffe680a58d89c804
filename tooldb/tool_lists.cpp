/*
 * Fills the eight lists of a tool record form and narrows its model list to the rows that match
 * the four filter lists. A fill clears the lists, reads the tool table, then adds entries from the
 * settings sheet and slot names from the active sheet. A filter run turns the chosen entries into
 * one parameterised query. Fill and filter both run inside RunDatabaseReader. They are kept apart
 * by a shared count of live guards: while it is above zero, a change event of a filter list starts
 * no filter.
 */
#include "tooldb/tool_lists.h"

#include <optional>
#include <string>
#include <vector>

#include "host/application.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"
#include "tooldb/tool_slots.h"

namespace palvex::tooldb {
namespace {

namespace TR = layout::ToolRecordControls;

constexpr int32_t kInputListFirstRow = 3;
constexpr int32_t kDropDownList = 2;

struct ListState {
  // A count instead of a flag, so guards may overlap: when an inner one ends, the outer one still
  // holds.
  int programSettings = 0;
};
ListState& State() { return ModuleVariables<ListState>(); }

// A NULL field shows as an empty entry rather than stopping the fill.
Value FieldShown(host::Recordset& rows, const std::string& column) {
  const Value v = rows.Field(column);
  return v.IsNull() ? Value(std::string()) : v;
}

// Appends to what the list already holds, so callers clear it first. The query needs a
// DatabaseOperation opened by the caller; a query without rows adds nothing.
void AddEachRow(host::Control& list, const std::string& sql, const std::string& column,
                const std::vector<Value>& parameters = {}) {
  host::Recordset& rows = OpenQuery(sql, parameters);
  while (!rows.Eof()) {
    list.AddItem(FieldShown(rows, column));
    rows.MoveNext();
  }
}

// The cells of one column of "DB連携保存" from row 3 down to its last non-empty cell.
void AddInputList(host::Control& list, int32_t column) {
  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  // The search runs upwards from the sheet's bottom row. In an empty column it stops at row 1, so
  // the loop from row 3 adds nothing; blank cells between filled ones are added as they are.
  const int32_t found = settings.Cells(settings.RowsCount(), column)->End(host::EndDirection::Up)->Row();
  const int16_t last = vb::CInt(Value(found));  // a 16-bit row, as the list has always held it
  for (int32_t row = kInputListFirstRow; row <= last; ++row) list.AddItem(settings.Cells(row, column)->GetValue());
}

void AddSlotList(const ToolTable& t, host::Control& list) {
  host::Worksheet& active = host::App().ActiveSheet();
  // A sheet without slots for this table gives null, and the list stays empty.
  const SlotNames* slots = SlotNamesOn(t, active.CodeName());
  if (!slots) return;
  for (int16_t i = 1; i <= slots->count; ++i)
    list.AddItem(active.Cells(kSlotNameRow, slots->NameColumn(i))->GetValue());
  if (slots->chosenAfterFill) list.SetListIndex(0);
}

// Left without a closing semicolon so that the caller can still append an order clause. Column and
// table names are joined into the text because SQL parameters can stand only for values.
std::string Filtered(const std::string& column, const std::string& table) {
  return "SELECT DISTINCT " + column + " FROM " + table;
}

}  // namespace

FilterListsSetByProgram::FilterListsSetByProgram() { ++State().programSettings; }
FilterListsSetByProgram::~FilterListsSetByProgram() {
  // A program-wide reset inside the guard has already cleared the count.
  if (State().programSettings > 0) --State().programSettings;
}
bool FilterListsSetByProgram::Active() { return State().programSettings > 0; }

void InitToolLists(const ToolTable& t) {
  RunDatabaseReader([&] {
    // Lives inside the reader's step, so the count drops again when an error leaves it early. It
    // must cover every SetListIndex below, or each would start its own filter query.
    FilterListsSetByProgram programSets;
    for (const layout::ToolFormControl* list : {&TR::kModelBox, &TR::kTypeBox, &TR::kMakerBox, &TR::kTypeFilter,
                                                &TR::kMakerFilter, &TR::kNoseRadiusFilter, &TR::kFourthFilter,
                                                &TR::kSlotList})
      FormControl(t, *list).ClearList();
    const std::string table = t.table;
    DatabaseOperation operation(DatabaseFile::Tool, true);
    AddEachRow(FormControl(t, TR::kModelBox), "SELECT model FROM " + table + ";", kModelColumn);
    const std::string fourth = t.fourthFilterColumn;
    // In the order of kFilterLists, since the loop uses one index for both; a filter added to one
    // must be added to the other at the same place.
    const std::pair<std::string, std::string> filters[] = {
        {Filtered("type", table) + ";", "type"},
        {Filtered("maker", table) + ";", "maker"},
        {Filtered("noseR", table) + " order by noseR ;", "noseR"},
        {Filtered(fourth, table) + " order by " + fourth + ";", fourth},
    };
    for (size_t k = 0; k < std::size(kFilterLists); ++k) {
      host::Control& list = FormControl(t, *kFilterLists[k]);
      // Added before the table's values so that index 0, selected below, is the entry that filters
      // nothing.
      list.AddItem(Value(kAllEntries));
      AddEachRow(list, filters[k].first, filters[k].second);
      list.SetListIndex(0);
      list.SetStyle(kDropDownList);
    }
    // The rest comes from worksheets, so the database is closed first. The type and maker inputs
    // offer the settings sheet's entries, unlike the filters, which offer the values stored in the
    // table.
    operation.Close();
    AddInputList(FormControl(t, TR::kTypeBox), t.typeListColumn);
    AddInputList(FormControl(t, TR::kMakerBox), t.makerListColumn);
    host::Control& slots = FormControl(t, TR::kSlotList);
    AddSlotList(t, slots);
    slots.SetStyle(kDropDownList);
  });
}

void FilterToolModels(const ToolTable& t) {
  RunDatabaseReader([&] {
    host::Control& models = FormControl(t, TR::kModelBox);
    models.ClearList();
    // Columns and numeric flags follow the order of kFilterLists. With type "A", maker on "全て",
    // noseR "0.5" and the fourth on "全て", the condition becomes " WHERE type = ? AND noseR = ?"
    // with the parameters "A" and 0.5.
    const char* columns[] = {"type", "maker", "noseR", t.fourthFilterColumn};
    const bool numeric[] = {false, false, true, true};
    std::string where;
    std::vector<Value> parameters;
    for (size_t k = 0; k < std::size(kFilterLists); ++k) {
      const std::string chosen = vb::CStr(FormControl(t, *kFilterLists[k]).GetValue());
      // Adds neither condition nor parameter, so with all four lists here the query returns every
      // model.
      if (chosen == kAllEntries) continue;
      where += (where.empty() ? " WHERE " : " AND ") + std::string(columns[k]) + " = ?";
      if (!numeric[k]) {
        parameters.push_back(Value(chosen));
        continue;
      }
      // Read as the host reads numeric text, whatever the machine's locale: "0.5" finds 0.5.
      const std::optional<double> number = vb::ParseNumber(chosen);
      // Raised before the database is opened but after the model list was cleared, so a refused
      // value leaves that list empty.
      if (!number) RaiseError(kErrTypeMismatch, "「" + chosen + "」 は数値ではないため、" + columns[k] + " で絞り込めません。");
      parameters.push_back(Value(*number));
    }
    DatabaseOperation operation(DatabaseFile::Tool, true);
    AddEachRow(models, "SELECT model FROM " + std::string(t.table) + where + ";", kModelColumn, parameters);
    operation.Close();
  });
}

void InitEndMillLists() { InitToolLists(EndMillTable()); }
void InitDiskCutterLists() { InitToolLists(DiskCutterTable()); }
void FilterEndMillModels() { FilterToolModels(EndMillTable()); }
void FilterDiskCutterModels() { FilterToolModels(DiskCutterTable()); }

void OnFilterListChange(const ToolTable& t) {
  if (FilterListsSetByProgram::Active()) return;
  FilterToolModels(t);
}

}  // namespace palvex::tooldb
