#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/value.h"

// The pass list of a roughing slot: one row a pass (rows 0..n), columns C angle in degrees,
// radial offset from the generated root circle, lateral offset.
namespace palvex::roughing {

using PassRow = std::array<double, 3>;
using PassTable = std::vector<PassRow>;

// The pass list of the offset table: as many rows as the longer of the two columns holds
// numbers, always read from the first row down, so a gap reads as 0 and numbers below the
// counted rows are lost. Every pass has C angle 0. A cell that is no number raises error 13.
// Both columns empty of numbers: an empty table.
PassTable PassTableFromOffsets(const std::vector<Value>& radial, const std::vector<Value>& lateral);

// The tooth-bottom arrangement: passCount passes on the root circle whose C angles run evenly
// from -angleRange to +angleRange while their lateral offsets run from -d/2 to +d/2, with d
// widthPercent percent of the straight part of the tool tip. passCount must be at least 2.
PassTable ToothBottomPassTable(double angleRange, double passCount, double widthPercent, double flatTipWidth);

}  // namespace palvex::roughing
