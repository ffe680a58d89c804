#pragma once
#include <cstdint>

// What the workbook interface calls of the job store and of the tool and machine database, in
// one place.
namespace palvex::workbook {

// Stores the current job; sets ok to False when the save was refused or failed (having shown
// its own message), never to True. An error before the save's connection is open passes.
void SaveCurrentJob(bool& ok);
// Refills the table of stored jobs on the active stored-job sheet.
void ListStoredJobs();
// The file-open dialog; the chosen path into the menu sheet's cell (row, column).
void PickFileToCell(int16_t row, int16_t column);

}  // namespace palvex::workbook
