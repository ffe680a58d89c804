#include "nc/nc_program_form.h"

#include <array>

#include "host/application.h"
#include "nc/config_buttons.h"
#include "nc/nc_form_inputs.h"
#include "nc/nc_form_opening.h"
#include "nc/machining_processes.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/process_row_controls.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tooldb/nc_program_form.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;
namespace {

using tooldb::NcControl;
using namespace layout::DbSettingsCells;

constexpr const char* kTitle = "確認";
constexpr const char* kDefaultsUpdated = "初期設定を更新しました";

host::Worksheet& Settings() { return layout::SheetByTab(layout::SheetId::wsDbSettings); }

std::array<std::string, 6> RowValues(int k) {
  std::array<std::string, 6> values;
  const auto fields = RowFields(k);
  for (size_t i = 0; i < 6; ++i) values[i] = vb::CStr(fields[i]->GetValue());
  return values;
}

// The process box first: its change handler fills the row, and the five values written after
// it put back exactly what the other row held.
void WriteRow(int k, const std::array<std::string, 6>& values) {
  const auto fields = RowFields(k);
  for (size_t i = 0; i < 6; ++i) fields[i]->SetValue(Value(values[i]));
}

bool Ticked(const char* control) { return NcControl(control).GetValue() == Value(true); }

}  // namespace

void SwapProcessRows(int16_t k) {
  const auto upper = RowValues(k);
  const auto lower = RowValues(k + 1);
  WriteRow(k, lower);
  WriteRow(k + 1, upper);
}

void MemorizeProcessRows() {
  if (!Ticked(NC::kRememberForm)) return;
  ValueArray table = ValueArray::TwoD(1, kProcessRowCount, 1, 6);
  for (int i = 1; i <= kProcessRowCount; ++i) {
    const auto values = RowValues(i);
    for (int j = 1; j <= 6; ++j) table.At(i, j) = Value(values[static_cast<size_t>(j - 1)]);
  }
  Settings().Range(kRememberedProcessRows)->SetValue(Value(std::move(table)));
}

void SaveFormDefaults() {
  host::Worksheet& settings = Settings();
  layout::SheetUnprotected unprotected(settings);
  if (OutputDefaultsLoaded()) {
    settings.Range(kIntegratedOutput)->SetValue(NcControl(NC::kIntegratedOutput).GetValue());
    settings.Range(kRememberProcessRows)->SetValue(NcControl(NC::kRememberForm).GetValue());
  }
  if (OutputDefaultsLoaded() && Ticked(NC::kRememberForm)) {
    settings.Range(kProgramNumber)->SetValue(NcControl(NC::kMainProgramNumber).GetValue());
    settings.Range(kProgramComment)->SetValue(NcControl(NC::kProgramComment).GetValue());
    MemorizeProcessRows();
  }
  const std::string oldName = vb::CStr(settings.Range(kMachineConfigName)->GetValue());
  const std::string newName = NcControl(NC::kConfigList).Text();
  if (oldName == newName) return;
  host::Dialogs& dialogs = host::App().UserDialogs();
  const std::string question = "設備（設定）リスト が  「" + newName + "」　に変更されています。\r\n" +
                               "初期設定を更新しても良いですか？";
  if (dialogs.MsgBox(question, host::kMsgYesNo + host::kMsgQuestion, std::string(kTitle)) != host::kAnswerYes) return;
  settings.Range(kMachineConfigName)->SetValue(Value(newName));
  dialogs.MsgBox(kDefaultsUpdated);
}

void ShowToggleCaption(int16_t n) {
  // The template binds the change of the three output switches alone to this entry.
  if (n < 1 || n > static_cast<int16_t>(std::size(NC::kOutputSwitches))) RaiseError(kErrSubscript);
  host::Control& toggle = NcControl(NC::kOutputSwitches[n - 1]);
  toggle.SetCaption(toggle.GetValue() == Value(true) ? "ON" : "OFF");
}

void CreateProgramsFromForm() {
  // A failure is reported here: the person pressed 作成 and must learn why nothing was made.
  std::vector<std::string> variableNames;
  try {
    ReadVariableNames(variableNames);
  } catch (const RuntimeError& e) {
    host::App().UserDialogs().MsgBox(e.Description());
    return;
  }
  if (!CreateMainProgramFromForm(variableNames)) return;
  // Called, not copied: the coordinate sub-programs are programs of their own, for the person to
  // see beside the main program.
  if (!Ticked(NC::kIntegratedOutput)) layout::Sheet(layout::SheetId::wsCoordinatePrograms).SetVisible(host::kSheetVisible);
}

void OnNcProgramFormCreated() {
  ResetRecordAbsent();
  ForgetOutputDefaultsLoaded();
}

}  // namespace palvex::nc
