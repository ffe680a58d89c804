#pragma once
#include <cstdint>

#include "layout/sheets.h"

// The cells, tables and charts of the workbook that more than one subsystem uses. A cell that
// only one subsystem reads stays with that subsystem.
namespace palvex::layout {

// What the census holds a catalogued cell to in the template: an input is unlocked, so that the
// user and a loaded job can write it on the protected sheet; a formula is the template's own; a
// result, which the library writes, is locked against typing.
enum class CellRole : uint8_t { kInput, kFormula, kResult };

// Each table names its cells once; the census walks the same lines (kCataloguedCells).
#define PALVEX_CELL(name, address, role, label) inline constexpr const char* name = address;

namespace MenuCells {
#include "layout/menu_cells.def"
}  // namespace MenuCells

namespace HobGenerationCells {
#include "layout/hob_generation_cells.def"
}  // namespace HobGenerationCells

// The header of the current job in C2..C9: id, creation date, update time, production number,
// customer name, part name, part number, comment; below it the table of stored jobs.
namespace StoredJobsCells {
inline constexpr int32_t kHeaderColumn = 3;
inline constexpr int32_t kHeaderFirstRow = 2;
inline constexpr int32_t kHeaderLastRow = 9;
inline constexpr const char* kHeader = "C2:C9";
inline constexpr const char* kJobTable = "保管データ";  // ListObjects item 1
inline constexpr int32_t kJobTableHeaderRow = 13;
inline constexpr int32_t kJobTableFirstRow = 14;
inline constexpr int32_t kJobTableFirstColumn = 2;   // B
inline constexpr int32_t kJobTableLastColumn = 14;   // N
inline constexpr const char* kCreatedColumn = "作成日";
inline constexpr const char* kUpdatedColumn = "更新日時";
inline constexpr const char* kCustomerNames = "R13:R1000";
}  // namespace StoredJobsCells

namespace ChartDataCells {
inline constexpr const char* kHobDiagramTables = "B4:AW10000";
// The hob's tooth outline that the diagram writes and the hob data sheet fits its chart to.
inline constexpr const char* kHobOutline = "B4:C100";
inline constexpr const char* kHobOutlineX = "B4:B100";
inline constexpr const char* kHobOutlineY = "C4:C100";
// The target profile of the pass corrections: x in AN, y in AO, from row 4.
inline constexpr int32_t kTargetProfileXColumn = 40;
inline constexpr int32_t kTargetProfileYColumn = 41;
inline constexpr int32_t kTargetProfileFirstRow = 4;
}  // namespace ChartDataCells

// Defaults of the NC-program form and its twelve remembered process rows.
namespace DbSettingsCells {
#include "layout/db_settings_cells.def"
// The row of process n (MachiningProcess::DbSettingsRow) holds its tool in these columns.
inline constexpr int32_t kProcessToolTextColumn = 11;        // K
inline constexpr int32_t kProcessToolKindColumn = 12;        // L: "エンドミル" or "ディスクカッター"
inline constexpr int32_t kProcessSpindleSpeedColumn = 13;    // M
inline constexpr int32_t kProcessFeedRateColumn = 14;        // N
inline constexpr int32_t kProcessCutterDiameterColumn = 15;  // O
inline constexpr int32_t kProcessTiltAngleColumn = 16;       // P
}  // namespace DbSettingsCells

#undef PALVEX_CELL

// Every cell of the tables above with its sheet, for the census.
struct CataloguedCell {
  SheetId sheet;
  const char* name;
  const char* address;
  CellRole role;
  const char* label;  // the text of the cell to its left; nullptr: no label is held
};

inline constexpr CataloguedCell kCataloguedCells[] = {
#define PALVEX_CELL(name, address, role, label) {SheetId::wsMenu, "MenuCells::" #name, address, CellRole::role, label},
#include "layout/menu_cells.def"
#undef PALVEX_CELL
#define PALVEX_CELL(name, address, role, label) \
  {SheetId::wsHobGeneration, "HobGenerationCells::" #name, address, CellRole::role, label},
#include "layout/hob_generation_cells.def"
#undef PALVEX_CELL
#define PALVEX_CELL(name, address, role, label) \
  {SheetId::wsDbSettings, "DbSettingsCells::" #name, address, CellRole::role, label},
#include "layout/db_settings_cells.def"
#undef PALVEX_CELL
};

// The chart object of the sheets whose chart subsystem 5 binds; the hob data sheet's chart is
// its first chart object whatever its name.
inline constexpr const char* kChartName = "グラフ 1";
inline constexpr SheetId kSheetsWithNamedChart[] = {SheetId::wsHobGeneration,     SheetId::wsRoughGeneration,
                                                    SheetId::wsEndmilGeneration,  SheetId::wsCutterGeneration,
                                                    SheetId::wsSemitopGeneration, SheetId::wsZoom};
inline constexpr SheetId kHobOutlineChartSheet = SheetId::wsHobData;

}  // namespace palvex::layout
