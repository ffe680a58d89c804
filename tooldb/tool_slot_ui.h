#pragma once
#include <cstdint>

// The tool slots of the roughing sheet as their kind shows them, and the pickers that open a
// record form on the tool of the active column. The roughing sheet's change handler and the
// transfers call the marking; the marking neither unprotects "粗加工" nor switches events, its
// callers do both around it.
namespace palvex::tooldb {

// `slotColumn` is the first column of a slot: 3, 5, 7, 9, 11 or 13 (C .. M). Any other column,
// the even partner column of a slot included, is refused (error 5) before a cell is touched.
// Rows 15 and 16 as end-mill inputs; row 17 of the slot's two columns emptied, grey, struck out.
void MarkEndMillSlot(int16_t slotColumn);
// Rows 15 to 17 as disk-cutter inputs; the strike-out of row 17 removed, its values kept.
void MarkDiskCutterSlot(int16_t slotColumn);

// Fill the form's lists, put the active tool column's model into the model box where that
// column holds a tool of the form's kind, and show the form modeless.
void PickEndMill();
void PickDiskCutter();

}  // namespace palvex::tooldb
