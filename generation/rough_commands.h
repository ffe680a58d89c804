#pragma once
#include <cstdint>

// The calculate commands of the six roughing slots, their tool-data check and the commands that
// open the two roughing pass forms.
namespace palvex::roughing {

void RunRoughSlot(int16_t slot);
void CheckRoughToolData();
void OpenToothBottomPassForm();
// Shows the pass division form modeless; no check, no module state.
void OpenRoughPassForm();

}  // namespace palvex::roughing
