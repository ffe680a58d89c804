#pragma once
#include <cstdint>

// The calculate commands of the six roughing slots, their tool-data check and the command that
// opens the tooth-bottom pass form.
namespace palvex::roughing {

void RunRoughSlot(int16_t slot);
void CheckRoughToolData();
void OpenToothBottomPassForm();

}  // namespace palvex::roughing
