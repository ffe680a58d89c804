#pragma once
#include "layout/hob_sheet_gear.h"

// The hob data sheet: a copy of the hob's basic rack, its tooth outline drawn and fitted, the
// chamfer depth for a wanted chamfer-start diameter, and the way back to "ホブ創成図".
namespace palvex::workbook {

// The rack cells of the hob data sheet, one for one with layout::kHobSheetRackCells of
// "ホブ創成図", in the order of the HobProfile inputs: module, pressure angle, then the eleven
// rack values.
inline constexpr const char* kHobDataCells[] = {"D5",  "D6",  "D7",  "D8",  "D9",  "D10", "D11",
                                                "D12", "D13", "D14", "D15", "D16", "D17"};

// Clear, load, draw, fit and stamp the footer, with the chart-data sheet unprotected for the
// run and protected again however it ends.
void RedrawHobProfile();
void ClearHobOutlineData();
// A new sheet's hob from D5..D17.
void LoadHobFromSheet();
// The outline of the sheet's hob into B4 of the chart-data sheet and the two pitch markers.
void DrawHobToothOutline();
void FitHobProfileChart();

// After a Yes, D5..D17 go back into "ホブ創成図" (events off); then back to it in any case.
void ReflectHobData();
void CloseHobDataSheet();
// K12: the chamfer depth that starts the tip chamfer at the diameter K11.
void ComputeChamferDepth();

// The axes of the outline chart for an outline within [xMin, xMax] x [yMin, yMax].
struct OutlineChartWindow {
  double xLow, xHigh, yLow, yHigh;
};
OutlineChartWindow HobOutlineWindow(double xMin, double xMax, double yMin, double yMax);

}  // namespace palvex::workbook
