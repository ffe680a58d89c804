#pragma once
#include <cstdint>

#include "charts/axis_windows.h"

// Sets the limits and the major unit of both axes of a chart of the active sheet.
namespace palvex::charts {

// Chart `chartIndex` (1-based) of the active sheet: the value axis from valueMin to valueMax, the
// category axis from categoryMin to categoryMax, both at the unit that the value span gives. The
// limits are handed to the host unchecked. A missing chart fails before anything changes; the
// sheet is protected again on every exit path, also when an axis refuses a scale.
void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax);
void SetChartAxes(int32_t chartIndex, const AxisWindow& window);

}  // namespace palvex::charts
