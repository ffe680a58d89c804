#pragma once
#include <cstdint>

#include "layout/sheets.h"

// The commands behind the menu's buttons: the menu alone, the main tabs, every sheet, going to
// a main tab, opening an auxiliary sheet beside, the two database paths and the stored-job list.
namespace palvex::workbook {

// Every sheet the menu hides is hidden and the menu is the one left visible and active, with
// its footer stamped and event handling on (also after a run that left it off).
void ShowMenuOnly();
// The menu and the seven other main tabs are shown; nothing else changes.
void ShowMainTabs();
void ShowMenuAndMainTabs();
// Every sheet the menu hides is shown but the stored-job and hob generation sheets.
void ShowAllSheets();

// The menu alone, then the main tabs, then the target selected at A1, its footer stamped and the
// sheet protected by its rule.
void GoToMainTab(layout::SheetId target);
// The target shown, selected at A1 and protected by its rule; the two NC-program sheets keep
// their protection as it is. No other sheet changes.
void OpenBeside(layout::SheetId target);

// The path of the tool and machine database (K24) or of the job database (K27) from the
// file-open dialog; A1 of the active sheet selected afterwards.
void PickToolDatabasePath();
void PickJobDatabasePath();
// Selects the stored-job sheet and relists the stored jobs.
void RefreshStoredJobList();

// The footer each working sheet gets when the menu brings it forward.
struct FooterPlace {
  layout::SheetId sheet;
  int16_t firstColumn, row, lastColumn, splitColumn;
};
const FooterPlace& FooterOf(layout::SheetId sheet);

}  // namespace palvex::workbook
