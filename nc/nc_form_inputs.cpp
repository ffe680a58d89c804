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

namespace palvex::nc {
namespace {

host::Control& FormControl(const std::string& name) {
  return host::App().UserForms().Get(kNcProgramForm).Controls(name);
}
std::string ControlText(const std::string& name) { return vb::CStr(FormControl(name).GetValue()); }
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

CoordinateProgramInputs ReadCoordinateProgramInputs() {
  CoordinateProgramInputs in;
  in.coordDialect = ControlText("ComboBox16");
  for (int n = 1; n <= kProcessCount; ++n) in.coordProgramNumber[static_cast<size_t>(n)] = ControlText(Numbered("TextBox_C", n));
  for (int k = 2; k <= 10; ++k) in.processProgramText[static_cast<size_t>(k)] = ControlText(Numbered("TextBox_P", k));
  return in;
}

MainProgramInputs ReadMainProgramForm(const std::function<int16_t(const std::string&)>& processNumber) {
  MainProgramInputs in;
  in.currentDialect = ControlText("ComboBox16");
  in.integratedOutput = vb::CBool(FormControl("CheckBox_integrat").GetValue()) ? -1 : 0;
  in.mainProgramNumber = ControlText("TextBox_MP");
  in.programComment = ControlText("TextBox_PC");
  for (int i = 1; i <= 6; ++i) in.pp[static_cast<size_t>(i)] = ControlText(Numbered("TextBox_PP", i));
  for (int n = 1; n <= kProcessCount; ++n) in.processCoordProgram[static_cast<size_t>(n)] = ControlText(Numbered("TextBox_C", n));
  in.subProgramExtension = ControlText("ComboBox15");
  int visible = 0;
  for (int i = 1; i <= 12; ++i)
    if (FormControl(Numbered("ComboBox", i)).Visible()) ++visible;
  for (int k = 1; k <= visible; ++k) {
    ProcessRowInput row;
    row.rowProcessNumber = processNumber(ControlText(Numbered("ComboBox", k)));
    row.rowToolNumber = ControlText(Numbered("TextBox", k));
    row.rowOffsetNumber = ControlText(Numbered("TextBox", k + 12));
    row.rowSpeed = ControlText(Numbered("TextBox", k + 24));
    row.rowFeed = ControlText(Numbered("TextBox", k + 36));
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
    RequireUsedVariableNames(variableNames, ControlText("ComboBox17"));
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
