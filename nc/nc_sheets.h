#pragma once
#include <cstdint>

#include "layout/adjustment_cells.h"
#include "layout/sheets.h"

// The cells of the NC output that only the NC output addresses; the sheets themselves come from
// the workbook's catalogue.
namespace palvex::nc {

// The gear hand of the adjustment sheet.
inline constexpr const char* kGearHandCell = layout::AdjustmentCells::kGearHand;

// What the coordinate run clears: the twelve program columns the range text names, and the
// columns Y..Z that a thirteenth program reaches.
inline constexpr const char* kCoordinateClearRange = "B1: X100000 ";
inline constexpr const char* kCoordinateThirteenthClearRange = "Y1:Z100000";
// Column B of the main program, as far as the longest program form reaches.
inline constexpr const char* kMainProgramClearRange = "B1: B90000 ";
inline constexpr int32_t kProgramColumn = 2;
inline constexpr int32_t kMainProgramFirstRow = 3;
inline constexpr int32_t kCoordinateHeaderRow = 2;

}  // namespace palvex::nc
