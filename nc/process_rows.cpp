#include "nc/process_rows.h"

#include <array>
#include <string>

#include "host/application.h"
#include "nc/machining_processes.h"
#include "nc/nc_program_assembly.h"
#include "nc/process_row_controls.h"
#include "runtime/conversions.h"
#include "tooldb/nc_program_form.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;
namespace {

constexpr const char* kTooManyProcesses = "使用する工程は12以下の選択としてください。";
constexpr int32_t kDropDownList = 2;

using tooldb::NcControl;

}  // namespace

void CollectChosenProcesses() {
  NcProgramAssemblyState& s = NcProgramAssembly();
  if (s.suppressProcessEvents == -1) return;
  s.chosenCount = 0;
  for (int16_t n = 1; n <= kProcessCount; ++n)
    if (NcControl(ProcessByNumber(n).checkBox).GetValue() == Value(true)) {
      ++s.chosenCount;
      s.chosenProcesses[static_cast<size_t>(s.chosenCount)] = ProcessByNumber(n).name;
    }
  if (s.chosenCount > kProcessRowCount) {
    host::App().UserDialogs().MsgBox(kTooManyProcesses);
    return;
  }
  for (int k = 1; k <= s.chosenCount; ++k) {
    for (host::Control* c : RowFieldsInShowOrder(k)) c->SetVisible(true);
    if (host::Control* up = RowUpButton(k)) up->SetVisible(true);
    host::Control& process = RowProcessBox(k);
    process.ClearList();
    for (int i = 1; i <= s.chosenCount; ++i) process.AddItem(Value(s.chosenProcesses[static_cast<size_t>(i)]));
    process.SetStyle(kDropDownList);
    // The change handler fills the row before the next one is built; a box that already showed
    // the process raises no change, and its row is filled all the same, so that a new tick
    // always rebuilds every row.
    const std::string& name = s.chosenProcesses[static_cast<size_t>(k)];
    const bool unchanged = process.Text() == name;
    process.SetText(name);
    if (unchanged) FillProcessRow(static_cast<int16_t>(k));
  }
  for (int k = s.chosenCount + 1; k <= kProcessRowCount; ++k) {
    const auto fields = RowFieldsInShowOrder(k);
    for (host::Control* c : fields) c->SetVisible(false);
    for (host::Control* c : fields) c->SetValue(Value(std::string()));
    if (host::Control* up = RowUpButton(k)) up->SetVisible(false);
  }
}

void FillProcessRow(int16_t k) {
  if (NcProgramAssembly().suppressProcessEvents == -1) return;
  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  std::array<std::string, kProcessCount + 1> toolKind, feed, toolNumber, offsetNumber;
  std::array<int32_t, kProcessCount + 1> speed{};
  // Every row is read, so a text that is no spindle speed stops before the row changes.
  for (int i = 1; i <= kProcessCount; ++i) {
    using namespace layout::DbSettingsCells;
    const int32_t row = ProcessByNumber(static_cast<int16_t>(i)).DbSettingsRow();
    toolKind[i] = vb::CStr(settings.Cells(row, kProcessToolKindColumn)->GetValue());
    speed[i] = vb::CLng(settings.Cells(row, kProcessSpindleSpeedColumn)->GetValue());
    feed[i] = vb::CStr(settings.Cells(row, kProcessFeedRateColumn)->GetValue());
  }
  for (int i = 1; i <= kProcessCount; ++i) {
    toolNumber[i] = NcControl(NC::kToolNumbers, i).Text();
    offsetNumber[i] = NcControl(NC::kOffsetNumbers, i).Text();
  }
  const int16_t n = ProcessNumberOf(RowProcessBox(k).Text());
  if (n == 0) return;
  NcControl(NC::kRowToolKinds, k).SetValue(Value(toolKind[n]));
  NcControl(NC::kRowToolNumbers, k).SetValue(Value(toolNumber[n]));
  NcControl(NC::kRowOffsetNumbers, k).SetValue(Value(offsetNumber[n]));
  NcControl(NC::kRowSpindleSpeeds, k).SetValue(Value(vb::CStr(Value(speed[n]))));
  NcControl(NC::kRowFeedRates, k).SetValue(Value(feed[n]));
}

}  // namespace palvex::nc
