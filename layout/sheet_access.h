#pragma once
#include "host/application.h"
#include "host/guards.h"
#include "layout/sheets.h"

// Reaching a catalogued sheet of the bound workbook, and protecting it by its rule.
namespace palvex::layout {

// Through the reference the host handed in: found by the sheet's code name, whatever its tab.
host::Worksheet& Sheet(SheetId id);
// By tab name, for the sheets that the code reaches so: a tab with another name fails (error 9).
host::Worksheet& SheetByTab(SheetId id);

// The stored-job sheet leaves filtering, sorting and the formatting of its columns and rows open
// to the user; every other sheet is protected without options.
host::ProtectOptions ProtectionOf(const std::string& codeName);
inline host::ProtectOptions ProtectionOf(const host::Worksheet& sheet) { return ProtectionOf(sheet.CodeName()); }
void Protect(host::Worksheet& sheet);

// Unprotects a sheet for the scope and protects it again by its rule on every exit path.
class SheetUnprotected : public host::SheetUnprotected {
 public:
  explicit SheetUnprotected(host::Worksheet& sheet) : host::SheetUnprotected(sheet, ProtectionOf(sheet)) {}
};

}  // namespace palvex::layout
