#include "workbook/menu_sheet.h"

#include "charts/notice_footer.h"
#include "host/application.h"
#include "host/guards.h"
#include "jobstore/stored_job_list.h"
#include "layout/sheet_access.h"
#include "layout/shared_cells.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

constexpr FooterPlace kFooters[] = {
    {SheetId::wsMenu, 31, 30, 37, 34},
    {SheetId::wsStoredJobs, 11, 10, 14, 13},
    {SheetId::wsHobGeneration, 3, 31, 6, 5},
    {SheetId::wsRoughGeneration, 17, 35, 23, 20},
    {SheetId::wsEndmilGeneration, 7, 36, 11, 9},
    {SheetId::wsCutterGeneration, 7, 36, 11, 9},
    {SheetId::wsSemitopGeneration, 5, 35, 9, 7},
    {SheetId::wsAdjustment, 8, 29, 14, 14},
};

constexpr SheetId kMainTabs[] = {SheetId::wsMenu,           SheetId::wsStoredJobs,       SheetId::wsHobGeneration,
                                 SheetId::wsRoughGeneration, SheetId::wsEndmilGeneration, SheetId::wsCutterGeneration,
                                 SheetId::wsSemitopGeneration, SheetId::wsAdjustment};

// The sheet whose footer the menu stamped last, released with the library.
struct MenuState {
  host::Worksheet* footerSheet = nullptr;
};
MenuState& Menu() { return ModuleVariables<MenuState>(); }
const ModuleRegistrar kMenuLifecycle(80, [] {}, [] { Menu() = MenuState{}; });

// With event handling off: a sheet's change handler would otherwise protect the sheet again
// after the footer's first write, and the next write would be refused.
void StampFooter(SheetId id) {
  const FooterPlace& place = FooterOf(id);
  host::EventsOff eventsOff;
  Menu().footerSheet = &layout::Sheet(id);
  charts::StampNoticeFooter(*Menu().footerSheet, place.firstColumn, place.row, place.lastColumn, place.splitColumn);
}

// The sheets the menu hides, in menu order.
template <class Visit>
void ForEachMenuSheet(Visit visit) {
  for (const layout::SheetEntry& entry : layout::kSheets)
    if (entry.menuOrder > 0) visit(entry.id);
}

void SelectA1OfActiveSheet() { host::App().ActiveSheet().Range("A1")->Select(); }

}  // namespace

const FooterPlace& FooterOf(SheetId sheet) {
  for (const FooterPlace& place : kFooters)
    if (place.sheet == sheet) return place;
  RaiseError(kErrInvalidCall, std::string("no footer for ") + layout::CodeName(sheet));
}

void ShowMenuOnly() {
  // Brought forward first, so that it is the sheet left active whichever sheet was, and the
  // last visible sheet is never the one being hidden.
  host::Worksheet& menu = layout::Sheet(SheetId::wsMenu);
  menu.SetVisible(host::kSheetVisible);
  menu.Select();
  ForEachMenuSheet([](SheetId id) { layout::Sheet(id).SetVisible(host::kSheetHidden); });
  StampFooter(SheetId::wsMenu);
  host::App().SetEnableEvents(true);
}

void ShowMainTabs() {
  for (SheetId id : kMainTabs) layout::Sheet(id).SetVisible(host::kSheetVisible);
}

void ShowMenuAndMainTabs() {
  ShowMenuOnly();
  ShowMainTabs();
}

void ShowAllSheets() {
  ForEachMenuSheet([](SheetId id) {
    if (id != SheetId::wsStoredJobs && id != SheetId::wsHobGeneration)
      layout::Sheet(id).SetVisible(host::kSheetVisible);
  });
}

void GoToMainTab(SheetId target) {
  ShowMenuAndMainTabs();
  host::Worksheet& sheet = layout::Sheet(target);
  if (target != SheetId::wsHobGeneration) sheet.SetVisible(host::kSheetVisible);
  sheet.Select();
  SelectA1OfActiveSheet();
  StampFooter(target);
  // By the sheet's rule: the stored-job sheet keeps filtering and sorting open to the user.
  layout::Protect(sheet);
}

void OpenBeside(SheetId target) {
  host::Worksheet& sheet = layout::Sheet(target);
  sheet.SetVisible(host::kSheetVisible);
  sheet.Select();
  SelectA1OfActiveSheet();
  if (target != SheetId::wsMainProgram && target != SheetId::wsCoordinatePrograms) layout::Protect(sheet);
}

void PickToolDatabasePath() {
  tooldb::PickFileToCell(24, 11);
  SelectA1OfActiveSheet();
}

void PickJobDatabasePath() {
  tooldb::PickFileToCell(27, 11);
  SelectA1OfActiveSheet();
}

void RefreshStoredJobList() {
  layout::Sheet(SheetId::wsStoredJobs).Select();
  jobstore::ListStoredJobs();
}

}  // namespace palvex::workbook
