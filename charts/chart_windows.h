#pragma once

// Fits the charts of the active sheet to one tooth space of the gear on "ホブ創成図", read afresh
// at each call: teeth C5, tip diameter C13, root diameter C14, generated root diameter S11 (which
// the hob generation diagram writes). Callers activate the sheet first. Every input is read and
// the window computed before any axis changes.
namespace palvex::charts {

void FitGenerationChart();    // chart 1, sized to the depth and to the pitch at the tip
void FitOverlayChart();       // chart 1, from the tip and root diameters
void FitUprightWindow1();     // chart 1, radius up the value axis
void FitUprightWindow1Alt();  // the same steps, a separate entry of the workbook
void FitUprightWindow2();     // chart 2
void FitSidewaysWindow1();    // chart 1, radius along the negative category axis
void FitSidewaysWindow2();    // chart 2

}  // namespace palvex::charts
