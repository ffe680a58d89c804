#include "nc/nc_form_opening.h"

#include "host/application.h"
#include "nc/machining_processes.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_program_form.h"
#include "nc/nc_program_assembly.h"
#include "nc/process_row_controls.h"
#include "nc/process_rows.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/worksheet_functions.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_db.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;
namespace {

using namespace layout::DbSettingsCells;

using tooldb::NcControl;

constexpr int32_t kListFirstRow = 4;

struct FormOpeningState {
  bool outputDefaultsLoaded = false;
};
FormOpeningState& OpeningState() { return ModuleVariables<FormOpeningState>(); }

host::Worksheet& Settings() { return layout::SheetByTab(layout::SheetId::wsDbSettings); }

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
  NcControl(NC::kConfigList).SetValue(Value(vb::CStr(settings.Range(kMachineConfigName)->GetValue())));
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
  if (vb::CBool(settings.Range(kRememberProcessRows)->GetValue())) {
    RestoreProcessRows();
  } else {
    NcControl(NC::kMainProgramNumber).SetValue(Value(NcControl(NC::kProgramNumbers, 1).Text()));
    CollectChosenProcesses();
  }
  NcControl(NC::kPages).SetValue(Value(int32_t{0}));
  tooldb::NcProgramForm().Show(false);
}

void InitNcProgramForm() {
  host::Worksheet& settings = Settings();
  FillListFromColumn(settings, 18, NcControl(NC::kMainProgramExtension));  // R
  FillListFromColumn(settings, 20, NcControl(NC::kSubProgramExtension));  // T
  FillListFromColumn(settings, 22, NcControl(NC::kControllerDialect));  // V
  host::Control& sets = NcControl(NC::kVariableNameSet);
  sets.ClearList();
  for (int32_t c = kVariableSetFirstColumn; c < kVariableSetFirstColumn + kVariableSetCount; ++c)
    sets.AddItem(settings.Cells(kVariableSetHeaderRow, c)->GetValue());
  // A text comparison: only the Boolean TRUE or the text "True" restores the defaults.
  if (vb::CStr(settings.Range(kRememberProcessRows)->GetValue()) == "True") {
    NcControl(NC::kMainProgramNumber).SetValue(settings.Range(kProgramNumber)->GetValue());
    NcControl(NC::kProgramComment).SetValue(settings.Range(kProgramComment)->GetValue());
    NcControl(NC::kIntegratedOutput).SetValue(settings.Range(kIntegratedOutput)->GetValue());
    NcControl(NC::kRememberForm).SetValue(settings.Range(kRememberProcessRows)->GetValue());
  }
  OpeningState().outputDefaultsLoaded = true;
}

void TickComputedProcesses() {
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    const layout::MachiningProcess& p = ProcessByNumber(n);
    host::Worksheet& coordinates = layout::SheetByTab(p.coordinateSheet);
    const int32_t row = layout::kProcessFirstPassRow;
    const auto firstPassRow = coordinates.Range(coordinates.Cells(row, p.firstColumn),
                                                coordinates.Cells(row, p.firstColumn + p.cellsInRow8 - 1));
    const double count = vb::WorksheetFunction::Count({firstPassRow->GetValue()});
    NcControl(p.checkBox).SetValue(Value(count == p.cellsInRow8));
  }
}

void RestoreProcessRows() {
  const Value table = Settings().Range(kRememberedProcessRows)->GetValue();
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
  NcControl(NC::kConfigList).SetValue(Value(vb::CStr(layout::Sheet(layout::SheetId::wsMenu).Range(layout::MenuCells::kMachineConfigName)->GetValue())));
  tooldb::ShowPostConfig();
  host::Control& pages = NcControl(NC::kPages);
  pages.SetValue(Value(int32_t{1}));
  pages.SetPageVisible(0, false);
  tooldb::NcProgramForm().Show(true);
  app.ActiveSheet().Range("A1")->Select();
}

bool OutputDefaultsLoaded() { return OpeningState().outputDefaultsLoaded; }
void ForgetOutputDefaultsLoaded() { OpeningState().outputDefaultsLoaded = false; }

}  // namespace palvex::nc
