#include "nc/nc_form_inputs.h"

#include "host/application.h"
#include "nc/main_program.h"
#include "nc/nc_form_opening.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_processes.h"
#include "nc/nc_program_assembly.h"
#include "nc/nc_sheets.h"
#include "nc/nc_text.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tooldb/nc_program_form.h"

namespace palvex::nc {
namespace {

namespace NC = layout::NcProgramControls;
using tooldb::NcControl;

std::string ControlText(const host::Control& control) { return vb::CStr(control.GetValue()); }
std::string ControlText(const std::string& name) { return ControlText(NcControl(name)); }
std::string ControlText(const layout::ControlFamily& family, int i) { return ControlText(NcControl(family, i)); }

}  // namespace

CoordinateProgramInputs ReadCoordinateProgramInputs() {
  CoordinateProgramInputs in;
  in.coordDialect = ControlText(NC::kControllerDialect);
  for (int n = 1; n <= kProcessCount; ++n) in.coordProgramNumber[static_cast<size_t>(n)] = ControlText(NC::kCoordProgramNumbers, n);
  for (int k = 2; k <= 10; ++k) in.processProgramText[static_cast<size_t>(k)] = ControlText(NC::kProgramNumbers, k);
  return in;
}

MainProgramInputs ReadMainProgramForm(const std::function<int16_t(const std::string&)>& processNumber) {
  MainProgramInputs in;
  in.currentDialect = ControlText(NC::kControllerDialect);
  in.integratedOutput = vb::CBool(NcControl(NC::kIntegratedOutput).GetValue()) ? -1 : 0;
  in.mainProgramNumber = ControlText(NC::kMainProgramNumber);
  in.programComment = ControlText(NC::kProgramComment);
  for (int i = 1; i <= 6; ++i) in.pp[static_cast<size_t>(i)] = ControlText(NC::kCalledPrograms, i);
  for (int n = 1; n <= kProcessCount; ++n) in.processCoordProgram[static_cast<size_t>(n)] = ControlText(NC::kCoordProgramNumbers, n);
  in.subProgramExtension = ControlText(NC::kSubProgramExtension);
  int visible = 0;
  for (int i = 1; i <= 12; ++i)
    if (NcControl(NC::kRowProcesses, i).Visible()) ++visible;
  for (int k = 1; k <= visible; ++k) {
    ProcessRowInput row;
    row.rowProcessNumber = processNumber(ControlText(NC::kRowProcesses, k));
    row.rowToolNumber = ControlText(NC::kRowToolNumbers, k);
    row.rowOffsetNumber = ControlText(NC::kRowOffsetNumbers, k);
    row.rowSpeed = ControlText(NC::kRowSpindleSpeeds, k);
    row.rowFeed = ControlText(NC::kRowFeedRates, k);
    in.rows.push_back(row);
  }
  return in;
}

void ReadAdjustmentInputs(NcParameterValues& values, ProcessToolTables& tools) {
  ReadAdjustmentSheet();
  const NcProgramAssemblyState& s = NcProgramAssembly();
  values = {s.teethCount,         s.outsideDiameter,          s.gearLead,
            s.zPositionPlus,      s.zPositionMinus,           s.xAdjustCoefficient,
            s.yAdjustCoefficient, s.crowningRadiusLeft,       s.crowningXAdjustLeft,
            s.crowningRadiusRight, s.crowningXAdjustRight,    s.leadLeft,
            s.leadCAdjustLeft,    s.leadRight,                s.leadCAdjustRight,
            s.pressureAngleAdjustLeft, s.pressureAngleAdjustRight, s.helixAngle};
  tools.processToolText = s.processToolText;
  tools.processToolKind = s.processToolKind;
  tools.processCutterDiameter = s.processCutterDiameter;
  tools.processTiltAngle = s.processTiltAngle;
}

AdjustmentReading& AdjustmentReader() {
  static AdjustmentReading reader = &ReadAdjustmentInputs;
  return reader;
}

FormOpening& NcProgramFormOpener() {
  static FormOpening opener = &OpenNcProgramForm;
  return opener;
}

// Without a reading of the adjustment sheet there are no parameter values to write.
bool CreateMainProgramFromForm(const std::vector<std::string>& variableNames) {
  if (!AdjustmentReader()) RaiseError(kErrObjectVariable);
  // The set is refused before either program sheet is touched.
  try {
    RequireUsedVariableNames(variableNames, ControlText(NC::kVariableNameSet));
  } catch (const NcRunStopped&) {
    return false;
  }
  return CreateMainProgram(variableNames, ReadCoordinateProgramInputs(), [] {
    NcParameterValues values;
    ProcessToolTables tools;
    AdjustmentReader()(values, tools);
    MainProgramInputs inputs = ReadMainProgramForm(&ProcessNumberFromName);
    inputs.parameters = values;
    inputs.tools = tools;
    return inputs;
  });
}

}  // namespace palvex::nc
