#pragma once

// The equivalent-gear sheet: its formulas give the module and the angles of an equivalent gear,
// which its button writes into the gear cells of "ホブ創成図".
namespace palvex::workbook {

// C13, C12, C14 into C6, C7, C8 of "ホブ創成図" with events on, so that sheet's handler runs for
// each; then hides this sheet.
void ApplyEquivalentGear();
void LeaveEquivalentGearSheet();

}  // namespace palvex::workbook
