#pragma once
#include <cstdint>

// The one table of the workbook's sheets as the library addresses them (sheets.def).
namespace palvex::layout {

// How the code reaches a sheet: through the reference the host hands in at start (found by its
// code name), by its tab name, or by comparing the active sheet's code name.
enum Reach : uint8_t { kByReference = 1, kByTab = 2, kByCodeName = 4 };

enum class SheetId : uint8_t {
#define PALVEX_SHEET(codeName, tab, reach, menuOrder, mainTab) codeName,
#include "layout/sheets.def"
#undef PALVEX_SHEET
};

struct SheetEntry {
  SheetId id;
  const char* codeName;
  const char* tab;
  uint8_t reach;
  int16_t menuOrder;  // 0: never hidden by the menu
  bool mainTab;
};

inline constexpr SheetEntry kSheets[] = {
#define PALVEX_SHEET(codeName, tab, reach, menuOrder, mainTab) \
  {SheetId::codeName, #codeName, tab, static_cast<uint8_t>(reach), menuOrder, mainTab},
#include "layout/sheets.def"
#undef PALVEX_SHEET
};
inline constexpr int kSheetCount = static_cast<int>(sizeof kSheets / sizeof kSheets[0]);

constexpr const SheetEntry& SheetInfo(SheetId id) { return kSheets[static_cast<int>(id)]; }
constexpr const char* TabName(SheetId id) { return SheetInfo(id).tab; }
constexpr const char* CodeName(SheetId id) { return SheetInfo(id).codeName; }
constexpr bool ReachedBy(SheetId id, Reach reach) { return (SheetInfo(id).reach & reach) != 0; }

}  // namespace palvex::layout
