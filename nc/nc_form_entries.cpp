// Workbook entries of the NC-program form: its form and control events, and the operations of
// the form and of the NC output that the workbook calls directly. Each ends quietly on any
// error; ProcessNumberFromName answers the cell error 2015 instead.
#include "host/application.h"
#include "host/guards.h"
#include "nc/config_buttons.h"
#include "nc/nc_form_opening.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_program_form.h"
#include "nc/process_rows.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "tooldb/workbook_places.h"

using palvex::RunCommandFrame;
using palvex::Value;
namespace N = palvex::nc;

#define PALVEX_NC_COMMAND(entry, operation)                                  \
  PALVEX_EXPORT void entry() { RunCommandFrame([] { N::operation(); }); } \
  PALVEX_REGISTER_COMMAND(entry)

#define PALVEX_NC_NUMBERED(entry, operation)                                                    \
  PALVEX_EXPORT void entry(int16_t* n) { RunCommandFrame([&] { N::operation(*n); }); } \
  PALVEX_REGISTER_COMMAND(entry)

// Form and control events.
PALVEX_NC_COMMAND(NcProgramForm_Initialize, OnNcProgramFormCreated);
PALVEX_EXPORT void NcProgramForm_QueryClose(int16_t* cancel, int16_t* closeMode) {
  (void)cancel;  // closing is never refused
  (void)closeMode;
  RunCommandFrame([] { N::SaveFormDefaults(); });
}
PALVEX_REGISTER_COMMAND(NcProgramForm_QueryClose);
PALVEX_EXPORT void NcProgramForm_CheckBoxN_Change(int16_t* n) {
  (void)n;  // every check box rebuilds the rows alike
  RunCommandFrame([] { N::CollectChosenProcesses(); });
}
PALVEX_REGISTER_COMMAND(NcProgramForm_CheckBoxN_Change);
PALVEX_NC_NUMBERED(NcProgramForm_ComboBoxN_Change, FillProcessRow);
PALVEX_NC_NUMBERED(NcProgramForm_CommandButton_upN_Click, SwapProcessRows);
PALVEX_NC_NUMBERED(NcProgramForm_ToggleButtonN_Change, ShowToggleCaption);
PALVEX_NC_COMMAND(NcProgramForm_CommandButton_ConfigLoad_Click, LoadConfigRecord);
PALVEX_NC_COMMAND(NcProgramForm_CommandButton_ConfigAdd_Click, AddConfigRecord);
PALVEX_NC_COMMAND(NcProgramForm_CommandButton_ConfigUpdate_Click, UpdateConfigRecord);
PALVEX_NC_COMMAND(NcProgramForm_CommandButton_ConfigDelete_Click, DeleteConfigRecord);
PALVEX_NC_COMMAND(NcProgramForm_CommandButton_Create_Click, CreateProgramsFromForm);

// Operations the workbook calls directly.
PALVEX_NC_COMMAND(OpenNcProgramForm, OpenNcProgramForm);
PALVEX_NC_COMMAND(OpenMachineConfigPage, OpenMachineConfigPage);
PALVEX_NC_COMMAND(InitNcProgramForm, InitNcProgramForm);
PALVEX_NC_COMMAND(TickComputedProcesses, TickComputedProcesses);
PALVEX_NC_COMMAND(RestoreProcessRows, RestoreProcessRows);
PALVEX_NC_COMMAND(CollectChosenProcesses, CollectChosenProcesses);
PALVEX_NC_NUMBERED(FillProcessRow, FillProcessRow);
PALVEX_NC_NUMBERED(SwapProcessRows, SwapProcessRows);
PALVEX_NC_COMMAND(ReadAdjustmentSheet, ReadAdjustmentSheet);

// Called on its own, the row memory unprotects the sheet it writes and protects it again.
PALVEX_EXPORT void MemorizeProcessRows() {
  RunCommandFrame([] {
    palvex::host::SheetUnprotected unprotected(
        palvex::host::App().ActiveWorkbook().Sheet(palvex::tooldb::kDbSettingsSheet));
    N::MemorizeProcessRows();
  });
}
PALVEX_REGISTER_COMMAND(MemorizeProcessRows);

PALVEX_EXPORT void ReadVariableNames(Value* names) {
  RunCommandFrame([&] {
    if (!names) palvex::RaiseError(palvex::kErrObjectVariable);
    std::vector<std::string> read;
    N::ReadVariableNames(read);
    std::vector<Value> items(read.begin(), read.end());
    *names = Value(palvex::ValueArray::FromList(std::move(items), 0));
  });
}
PALVEX_REGISTER_COMMAND(ReadVariableNames);

PALVEX_EXPORT void ProcessNumberFromName(Value* result, Value* name) {
  palvex::RunFunctionFrame(result, [&] { return Value(N::ProcessNumberFromName(palvex::TextArgument(name))); });
}
PALVEX_REGISTER_FUNCTION(ProcessNumberFromName);

PALVEX_EXPORT void CheckRecordAbsent(Value* form, Value* table, Value* field, Value* value) {
  RunCommandFrame([&] {
    (void)form;  // the form has one instance, the default one
    N::CheckRecordAbsent(palvex::TextArgument(table), palvex::TextArgument(field), palvex::TextArgument(value));
  });
}
PALVEX_REGISTER_COMMAND(CheckRecordAbsent);

#undef PALVEX_NC_COMMAND
#undef PALVEX_NC_NUMBERED
