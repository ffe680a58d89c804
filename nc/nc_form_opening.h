#pragma once

// Bringing the NC-program form into a consistent state and showing it: for the NC output
// (modeless, page 0) and from the menu for editing machine configurations (modal, page 1 alone).
namespace palvex::nc {

void OpenNcProgramForm();
void InitNcProgramForm();
void TickComputedProcesses();
void RestoreProcessRows();
void OpenMachineConfigPage();

}  // namespace palvex::nc
