#pragma once
// What the workbook interface calls of the job store, in one place.
namespace palvex::workbook {

// Stores the current job; sets ok to False when the save was refused or failed (having shown
// its own message), never to True. An error before the save's connection is open passes.
void SaveCurrentJob(bool& ok);
// Refills the table of stored jobs on the active stored-job sheet.
void ListStoredJobs();

}  // namespace palvex::workbook
