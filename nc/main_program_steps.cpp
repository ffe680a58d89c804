#include "nc/main_program_steps.h"

#include "host/application.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "nc/machining_processes.h"
#include "nc/main_program.h"
#include "nc/nc_messages.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_processes.h"
#include "nc/nc_sheets.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"

namespace palvex::nc {
namespace {

inline constexpr size_t kProcessRowsOnForm = 12;

host::Worksheet& MainProgramSheet() { return layout::SheetByTab(layout::SheetId::wsMainProgram); }

// A diameter or tilt text as the number the program prints; a text that is no number would
// leave the machine without its tool geometry, so it stops the run, and so does a number too
// long for the controller. Both come from the process's row of the settings sheet.
double RowNumber(const std::string& text, int16_t k, const char* item, size_t n, int32_t column) {
  const std::optional<double> x = vb::ParseNumber(text);
  if (!x) StopWithMessage("工程行 " + IntText(k) + " の" + item + "「" + text + "」" + kRowNumberNotNumeric);
  RequireFitsController(*x, "0.000", layout::TabName(layout::SheetId::wsDbSettings),
                        CellName(ProcessByNumber(static_cast<int16_t>(n)).DbSettingsRow(), column));
  return *x;
}

}  // namespace

NcAssemblyState& AssemblyState() { return ModuleVariables<NcAssemblyState>(); }

static const ModuleRegistrar kAssemblyLifecycle(41, [] {}, [] { AssemblyState() = NcAssemblyState{}; });

MainProgramRun::MainProgramRun(MainProgramInputs& inputs, const ControllerFamily& family)
    : inputs_(inputs), family_(family), out_(MainProgramSheet(), kProgramColumn, kMainProgramFirstRow - 1) {
  if (inputs.variableNames.size() < kVariableNamesUsed) StopWithMessage(kTooFewVariableNames);
  if (inputs.rows.size() > kProcessRowsOnForm) RaiseError(kErrSubscript);
  if (family.callsThroughPAddress) {
    for (size_t n = 1; n <= static_cast<size_t>(kProcessCount); ++n)
      inputs.processCoordProgram[n] = OToP(inputs.processCoordProgram[n]);
    for (size_t i = 1; i <= 6; ++i) inputs.pp[i] = OToP(inputs.pp[i]);
  }
  rows_.processRowCount = static_cast<int16_t>(inputs.rows.size());
  for (int16_t k = 1; k <= rows_.processRowCount; ++k) {
    const ProcessRowInput& row = inputs.rows[static_cast<size_t>(k - 1)];
    if (row.rowProcessNumber < 0 || row.rowProcessNumber > kProcessCount) RaiseError(kErrSubscript);
    // After "工程名称不良" the row has no process: its block would call no program ("M98" alone)
    // and cut nothing, so the run stops before the sheet is cleared.
    if (row.rowProcessNumber == 0) StopWithMessage("工程行 " + IntText(k) + " " + kNotAProcess);
    const size_t n = static_cast<size_t>(row.rowProcessNumber);
    const size_t i = static_cast<size_t>(k);
    rows_.rowToolText[i] = inputs.tools.processToolText[n];
    rows_.rowCutterDiameter[i] = inputs.tools.processCutterDiameter[n];
    rows_.rowCoordProgram[i] = inputs.processCoordProgram[n];
    rows_.rowToolNumber[i] = row.rowToolNumber;
    rows_.rowOffsetNumber[i] = row.rowOffsetNumber;
    rows_.rowSpeed[i] = row.rowSpeed;
    rows_.rowFeed[i] = row.rowFeed;
    rows_.rowToolKind[i] = inputs.tools.processToolKind[n];
    rows_.rowTiltAngle[i] = inputs.tools.processTiltAngle[n];
    const bool disk = rows_.rowToolKind[i] == kToolKindDiskCutter;
    const bool endMill = rows_.rowToolKind[i] == kToolKindEndMill;
    using namespace layout::DbSettingsCells;
    if (disk) diameters_[i] = RowNumber(rows_.rowCutterDiameter[i], k, "ディスクカッター径", n, kProcessCutterDiameterColumn);
    if (disk || (endMill && family.endMillPrintsTilt))
      tilts_[i] = RowNumber(rows_.rowTiltAngle[i], k, "傾斜角", n, kProcessTiltAngleColumn);
  }
  CheckParameterBlock();
  AssemblyState().inputs = inputs;
  AssemblyState().rows = rows_;

  host::Worksheet& sheet = MainProgramSheet();
  sheet.Unprotect();
  sheet.Range(kMainProgramClearRange)->ClearContents();
}

std::string MainProgramRun::Call(const std::string& program, const char* CallNotes::*note) const {
  const std::string call = family_.callWord + program + family_.callClose;
  return note && family_.callNotes ? call + family_.callNotes->*note : call;
}

bool CreateMainProgram(const std::vector<std::string>& variableNames, const CoordinateProgramInputs& coordinates,
                       const std::function<MainProgramInputs()>& readMainInputs) {
  try {
    CreateCoordinatePrograms(coordinates, variableNames);
    MainProgramInputs inputs = readMainInputs();
    inputs.variableNames = variableNames;
    const ControllerFamily* family = FindFamily(inputs.currentDialect);
    if (!family) StopWithMessage("「" + inputs.currentDialect + "」" + kUnknownDialect);
    int16_t failed = 0;
    WriteMainProgram(*family, inputs, failed);
    if (failed == -1) return false;
    host::Worksheet& sheet = layout::Sheet(layout::SheetId::wsMainProgram);
    sheet.SetVisible(host::kSheetVisible);
    sheet.Select();
    return true;
  } catch (const NcRunStopped&) {
    return false;
  }
}

}  // namespace palvex::nc
