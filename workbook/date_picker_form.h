#pragma once
#include <cstdint>

// DatePickerForm: one month as a strip of 37 day labels, Sunday first, with a year box, a month
// box and a month step; a click on a day leaves it in pickedDate of the database access, sets
// datePicked and closes the form.
namespace palvex::workbook {

// The initialise event: seven years around the picked date's year, the twelve months, then the
// picked date's month painted with its day shaded.
void InitializeDatePicker();
// Fills the day labels for the year and month in the boxes; nothing while either box is empty.
void PaintMonth();
// Picks the day of label n (1..37) and closes the form; a blank label does nothing.
void PickDay(int16_t n);
void NextMonth();
void PreviousMonth();

}  // namespace palvex::workbook
