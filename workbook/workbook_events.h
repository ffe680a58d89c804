#pragma once

// The workbook's own events: the first view when it opens, and the offer to store the job
// before it closes.
namespace palvex::workbook {

// The menu zoomed so that A1:AL32 fills the window, then the stored-job sheet brought forward.
void OnWorkbookOpen();

// Asks whether to store the current job too. Yes stores it, and the workbook stays open
// (cancel set) unless the job was stored; No closes without touching the job database; any
// other answer keeps the workbook open. Cancel is left as it came when the workbook may close.
void OnWorkbookBeforeClose(bool& cancel);

}  // namespace palvex::workbook
