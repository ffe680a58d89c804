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

// The tip width of a fully rounded tool tip, from its nose radius and taper angle (degrees).
double FullRoundTipWidth(double noseRadius, double taperAngle);

}  // namespace palvex::roughing
