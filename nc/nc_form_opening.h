#pragma once

// Bringing the NC-program form into a consistent state and showing it: for the NC output
// (modeless, page 0) and from the menu for editing machine configurations (modal, page 1 alone).
namespace palvex::nc {

void OpenNcProgramForm();
void InitNcProgramForm();
void TickComputedProcesses();
void RestoreProcessRows();
void OpenMachineConfigPage();

// Whether the form's present instance had its output defaults loaded for the NC output. The
// menu's configuration page loads a configuration only, so its closing must not store the output
// switches and rows that the new instance holds at their design-time values.
bool OutputDefaultsLoaded();
void ForgetOutputDefaultsLoaded();

}  // namespace palvex::nc
