#pragma once
#include <functional>
#include <string>
#include <vector>

#include "nc/coordinate_programs.h"
#include "nc/main_program_inputs.h"

// The inputs of the NC programs as NcProgramForm shows them (its default instance).
namespace palvex::nc {

CoordinateProgramInputs ReadCoordinateProgramInputs();

// The form's part of the main inputs: dialect, integrated output, program texts and the visible
// process rows; `processNumber` turns a row's process name into its number.
MainProgramInputs ReadMainProgramForm(const std::function<int16_t(const std::string&)>& processNumber);

// The reading of the parameter block and the per-process tool tables: ReadAdjustmentSheet into
// the assembly's state, handed to the writers. Tests put a table of their own in its place.
using AdjustmentReading = std::function<void(NcParameterValues&, ProcessToolTables&)>;
void ReadAdjustmentInputs(NcParameterValues& values, ProcessToolTables& tools);
AdjustmentReading& AdjustmentReader();  // ReadAdjustmentInputs unless replaced

// The opening of NcProgramForm that the file exports run before they read its switches:
// OpenNcProgramForm, which loads the configuration named on the settings sheet.
using FormOpening = std::function<void()>;
FormOpening& NcProgramFormOpener();  // OpenNcProgramForm unless replaced

// The create button's run after the variable names are read: the coordinate sub-programs, then
// the adjustment values, then the main program of the form's dialect. False when a message
// stopped the run or the integrated copy failed.
bool CreateMainProgramFromForm(const std::vector<std::string>& variableNames);

}  // namespace palvex::nc
