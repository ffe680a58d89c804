#include "nc/nc_form_opening.h"

#include "host/application.h"
#include "nc/machining_processes.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_program_form.h"
#include "nc/nc_program_assembly.h"
#include "nc/process_row_controls.h"
#include "nc/process_rows.h"
#include "runtime/conversions.h"
#include "runtime/worksheet_functions.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_db.h"
#include "tooldb/workbook_places.h"

namespace palvex::nc {
namespace {

using tooldb::NcControl;

constexpr int32_t kListFirstRow = 4;

host::Workbook& Book() { return host::App().ActiveWorkbook(); }
host::Worksheet& Settings() { return Book().Sheet(tooldb::kDbSettingsSheet); }

// The list of a combo box from row 4 of a column down to its last used row, blanks included.
void FillListFromColumn(host::Worksheet& settings, int32_t column, host::Control& box) {
  const int16_t last = vb::CInt(Value(settings.Cells(settings.RowsCount(), column)->End(host::EndDirection::Up)->Row()));
  box.ClearList();
  for (int32_t r = kListFirstRow; r <= last; ++r) box.AddItem(settings.Cells(r, column)->GetValue());
}

void ShowRow(int k, bool visible) {
  for (host::Control* c : RowFieldsInShowOrder(k)) c->SetVisible(visible);
  if (host::Control* up = RowUpButton(k)) up->SetVisible(visible);
}

}  // namespace

void OpenNcProgramForm() {
  host::Worksheet& settings = Settings();
  NcControl("ComboBox_ConfigList").SetValue(Value(vb::CStr(settings.Range("K22")->GetValue())));
  tooldb::ShowPostConfig();
  tooldb::FillPostConfigList();
  InitNcProgramForm();
  NcProgramAssemblyState& s = NcProgramAssembly();
  s.suppressProcessEvents = -1;
  try {
    TickComputedProcesses();
  } catch (...) {
    s.suppressProcessEvents = 0;
    throw;
  }
  s.suppressProcessEvents = 0;
  if (vb::CBool(settings.Range("L24")->GetValue())) {
    RestoreProcessRows();
  } else {
    NcControl("TextBox_MP").SetValue(Value(NcControl("TextBox_P1").Text()));
    CollectChosenProcesses();
  }
  NcControl("MultiPage1").SetValue(Value(int32_t{0}));
  tooldb::NcProgramForm().Show(false);
}

void InitNcProgramForm() {
  host::Worksheet& settings = Settings();
  FillListFromColumn(settings, 18, NcControl("ComboBox14"));  // R
  FillListFromColumn(settings, 20, NcControl("ComboBox15"));  // T
  FillListFromColumn(settings, 22, NcControl("ComboBox16"));  // V
  host::Control& sets = NcControl("ComboBox17");
  sets.ClearList();
  for (int32_t c = kVariableSetFirstColumn; c < kVariableSetFirstColumn + kVariableSetCount; ++c)
    sets.AddItem(settings.Cells(kVariableSetHeaderRow, c)->GetValue());
  // A text comparison: only the Boolean TRUE or the text "True" restores the defaults.
  if (vb::CStr(settings.Range("L24")->GetValue()) == "True") {
    NcControl("TextBox_MP").SetValue(settings.Range("K19")->GetValue());
    NcControl("TextBox_PC").SetValue(settings.Range("K20")->GetValue());
    NcControl("CheckBox_integrat").SetValue(settings.Range("L23")->GetValue());
    NcControl("CheckBox_memorize").SetValue(settings.Range("L24")->GetValue());
  }
}

void TickComputedProcesses() {
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    const MachiningProcess& p = ProcessByNumber(n);
    const double count = vb::WorksheetFunction::Count({Book().Sheet(p.coordinateSheet).Range(p.firstPassRow)->GetValue()});
    NcControl("CheckBox", n).SetValue(Value(count == p.computedCells));
  }
}

void RestoreProcessRows() {
  const Value table = Settings().Range(kProcessMemoryRange)->GetValue();
  const ValueArray& rows = table.AsArray();
  int m = 0;
  while (m < kProcessRowCount && !vb::CStr(rows.At(m + 1, 1)).empty()) ++m;
  for (int k = 1; k <= m; ++k) {
    const auto fields = RowFields(k);
    for (int j = 0; j < 6; ++j) fields[static_cast<size_t>(j)]->SetValue(Value(vb::CStr(rows.At(k, j + 1))));
  }
  for (int k = 1; k <= m; ++k) ShowRow(k, true);
  for (int k = m + 1; k <= kProcessRowCount; ++k) ShowRow(k, false);
}

void OpenMachineConfigPage() {
  host::Application& app = host::App();
  app.ActiveSheet().Range("A1")->Select();
  tooldb::FillPostConfigList();
  NcControl("ComboBox_ConfigList").SetValue(Value(vb::CStr(Book().Sheet(tooldb::kMenuSheet).Range(tooldb::kMenuConfigNameCell)->GetValue())));
  tooldb::ShowPostConfig();
  host::Control& pages = NcControl("MultiPage1");
  pages.SetValue(Value(int32_t{1}));
  pages.SetPageVisible(0, false);
  tooldb::NcProgramForm().Show(true);
  app.ActiveSheet().Range("A1")->Select();
}

}  // namespace palvex::nc
