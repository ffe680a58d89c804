#pragma once
#include "host/object_model.h"

// The tooth-thickness conversion sheet: a thickness given in one kind, expressed by the sheet's
// formulas in every kind, and applied in the kind of "ホブ創成図" to that sheet's block.
namespace palvex::workbook {

// The kind the sheet applies: the kind of "ホブ創成図" when the sheet is opened from there.
inline constexpr const char* kApplyKindCell = "F20";

// The change event: relabels the sheet's block when C12 is touched and stamps the footer.
void OnThicknessConversionChange(const host::RangePtr& target);
// Writes the kind of kApplyKindCell with its values into "ホブ創成図" under manual calculation and hides
// this sheet; calculation, events and the protection of "ホブ創成図" are restored however it ends.
void ApplyThicknessConversion();
void LeaveThicknessSheet();

}  // namespace palvex::workbook
