#pragma once
#include "layout/sheets.h"

// The sheet buttons the library reaches by name (sheet_buttons.def).
namespace palvex::layout {

struct SheetButtonEntry {
  SheetId sheet;
  const char* name;
};

#define PALVEX_SHEET_BUTTON(role, sheet, name) inline constexpr SheetButtonEntry role{SheetId::sheet, name};
#include "layout/sheet_buttons.def"
#undef PALVEX_SHEET_BUTTON

inline constexpr SheetButtonEntry kSheetButtons[] = {
#define PALVEX_SHEET_BUTTON(role, sheet, name) role,
#include "layout/sheet_buttons.def"
#undef PALVEX_SHEET_BUTTON
};

}  // namespace palvex::layout
