#pragma once
#include "host/object_model.h"

// The code behind "調整&NCプログラム出力": its thickness block, O20's formula and its buttons.
namespace palvex::workbook {

// The sheet's change event: relabels the block when C11 is touched. The sheet stays unprotected
// until its next activation.
void OnAdjustmentChange(const host::RangePtr& target);
// The activation event: O20 gets its formula back, the sheet is protected.
void RestoreAlphaShiftFormula();
// Copies the kind, the value at cutting (as current and target) and the parameter of
// "ホブ創成図" into C11..C14; each write raises the change handler.
void CopyThicknessFromHobSheet();
void ShowDeviationSheet();

}  // namespace palvex::workbook
