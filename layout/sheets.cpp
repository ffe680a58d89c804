/*
 * Scans the constant sheet table for an exact code name and gives nullptr when no entry has it.
 */
#include "layout/sheets.h"

namespace palvex::layout {

const SheetEntry* SheetWithCodeName(const std::string& codeName) {
  for (const SheetEntry& sheet : kSheets)
    if (codeName == sheet.codeName) return &sheet;
  return nullptr;
}

}  // namespace palvex::layout
