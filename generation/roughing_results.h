#pragma once
#include <cstdint>

// The slot blocks of the roughing coordinate and result sheets: cleared before a run reads its
// inputs, written with one range assignment per list at its end, with the slot's two chart
// series bound to the section columns. Both sheets must be unprotected.
namespace palvex::roughing {

void ClearRoughingSlot(int16_t resultColumn, int16_t coordColumn);
void WriteRoughingResults(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn);

}  // namespace palvex::roughing
