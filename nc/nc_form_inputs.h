#pragma once
#include <functional>

#include "nc/coordinate_programs.h"
#include "nc/main_program_inputs.h"

// The inputs of the NC programs as NcProgramForm shows them (its default instance).
namespace palvex::nc {

CoordinateProgramInputs ReadCoordinateProgramInputs();

// The form's part of the main inputs: dialect, integrated output, program texts and the visible
// process rows; `processNumber` turns a row's process name into its number.
MainProgramInputs ReadMainProgramForm(const std::function<int16_t(const std::string&)>& processNumber);

// The reading of the parameter block and the per-process tool tables from the workbook, which
// the NC-program assembly installs; the commands that write a main program need it.
using AdjustmentReading = std::function<void(NcParameterValues&, ProcessToolTables&)>;
AdjustmentReading& AdjustmentReader();

// The opening of NcProgramForm with the machine configuration named on the settings sheet, which
// the form installs; the file exports open the form through it before they read its switches.
using FormOpening = std::function<void()>;
FormOpening& NcProgramFormOpener();

}  // namespace palvex::nc
