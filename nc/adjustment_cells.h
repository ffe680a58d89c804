#pragma once

#include "layout/adjustment_cells.h"

// The cells of "調整&NCプログラム出力" whose values the main program's parameter block writes,
// in the order of the block's lines; the gear hand is kGearHandCell (nc_sheets.h).
namespace palvex::nc::AdjustmentCells {

inline constexpr const char* kTeethCount = "O5";
inline constexpr const char* kOutsideDiameter = "O10";
inline constexpr const char* kGearLead = "O15";
using layout::AdjustmentCells::kZPositionMinus;
using layout::AdjustmentCells::kZPositionPlus;
inline constexpr const char* kXAdjustCoefficient = "O23";
inline constexpr const char* kYAdjustCoefficient = "O24";
inline constexpr const char* kCrowningRadiusLeft = "G15";
inline constexpr const char* kCrowningXAdjustLeft = "G16";
inline constexpr const char* kCrowningRadiusRight = "G17";
inline constexpr const char* kCrowningXAdjustRight = "G18";
inline constexpr const char* kLeadLeft = "G19";
inline constexpr const char* kLeadCAdjustLeft = "G20";
inline constexpr const char* kLeadRight = "G21";
inline constexpr const char* kLeadCAdjustRight = "G22";
inline constexpr const char* kPressureAngleAdjustLeft = "G25";
inline constexpr const char* kPressureAngleAdjustRight = "G26";
inline constexpr const char* kHelixAngle = "O8";

}  // namespace palvex::nc::AdjustmentCells
