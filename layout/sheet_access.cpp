/*
 * Turns a sheet id into its code name or tab name through the sheet table and looks that up in the
 * active workbook on each call, so no sheet reference is kept here. Protect takes its options from
 * the same rule that SheetUnprotected restores.
 */
#include "layout/sheet_access.h"

namespace palvex::layout {

host::Worksheet& Sheet(SheetId id) { return host::App().ActiveWorkbook().SheetByCodeName(CodeName(id)); }

host::Worksheet& SheetByTab(SheetId id) { return host::App().ActiveWorkbook().Sheet(TabName(id)); }

host::ProtectOptions ProtectionOf(const std::string& codeName) {
  host::ProtectOptions options;
  if (codeName == CodeName(SheetId::wsStoredJobs)) {
    options.allowFiltering = true;
    options.allowFormattingColumns = true;
    options.allowFormattingRows = true;
    options.allowSorting = true;
  }
  return options;
}

void Protect(host::Worksheet& sheet) { sheet.Protect(ProtectionOf(sheet)); }

}  // namespace palvex::layout
