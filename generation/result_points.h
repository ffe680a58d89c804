#pragma once
#include <cstdint>

#include "generation/pass_table.h"
#include "runtime/value.h"

// The point tables of a finishing run's result sheet: the tool at every pass in machine
// coordinates and the generation polyline of its nose in gear coordinates. Each pass takes
// m + 2 rows, the outline's m points and two empty rows that break the chart's line.
namespace palvex::generation {

// Rows of the point tables for n + 1 passes of an m-point outline: n(m + 2) + m.
int64_t PointTableRows(int32_t lastPassIndex, int32_t outlinePoints);

// Cells (1..U, 1..5): C angle, tool outline on flank L (x, y), on flank R (x, y).
// rotatedOutline holds rows 1..m, columns 1 and 2.
ValueArray BuildPassPositionTable(const PassTables& tables, const ValueArray& rotatedOutline, int16_t headAngle);

// Cells (1..U, 1..4): flank L (X, Y) and its mirror about the tooth-space centre line as flank R.
ValueArray BuildGenerationPolyline(const PassTables& tables, const ValueArray& noseCentreOutline);

}  // namespace palvex::generation
