#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "layout/cell_position.h"
#include "layout/generation_blocks.h"
#include "layout/shared_cells.h"
#include "layout/sheets.h"

// The row of ALL_DATA as the job store reads and writes it: the list columns with the cells
// that feed each item, in item order. The single-value columns stand in job_record.h.
namespace palvex::jobstore {

struct JobCell {
  int32_t row;
  int32_t column;
};

// One list column: its name, its sheet and its cells in item order. A lead list begins with the
// separator, so its first value is item 1.
struct JobListColumn {
  const char* name;
  layout::SheetId sheet;
  bool lead;
  std::vector<JobCell> cells;
};

// The 28 list columns in the order that the save writes them: HobGeneration, rough1..rough6,
// rough1P..rough6P (the second update), endmil1..3, disk1..3, semitop, makeProgram,
// programInfo and the six remembered process-row columns (the third update).
const std::vector<JobListColumn>& JobListColumns();
const JobListColumn& JobListColumnNamed(const std::string& name);

// The first column of roughing slot 1..6 (C, E, G, I, K, M); its partner is the next one.
constexpr int32_t RoughSlotColumn(int slot) { return layout::RoughSlotToolColumn(slot); }
using layout::kRoughSlots;
inline constexpr int kOffsetPairs = layout::kRoughOffsetLastRow - layout::kRoughOffsetFirstRow + 1;
inline constexpr int32_t kOffsetFirstRow = layout::kRoughOffsetFirstRow;
inline constexpr int32_t kRoughToolFirstRow = layout::RoughToolRow::kKind;
inline constexpr int32_t kRoughToolLastRow = layout::RoughToolRow::kCutterShankDiameter;
// The root-pass inputs B29..B32 that ride at the end of rough1, and their defaults.
using layout::kRootPassColumn;
using layout::kRootPassFirstRow;
using layout::kRootPassItems;

// The gear columns Z, Mn, Pa, Beta of ALL_DATA, in this order.
inline constexpr const char* kGearCells[] = {layout::HobGenerationCells::kTeethCount,
                                             layout::HobGenerationCells::kNormalModule,
                                             layout::HobGenerationCells::kNormalPressureAngle,
                                             layout::HobGenerationCells::kHelixAngle};

// End mills and disk cutters.
inline constexpr int kToolColumns = layout::kLastToolColumn - layout::kFirstToolColumn + 1;
inline constexpr int32_t kToolDimensionFirstRow = layout::ToolRow::kFirstDimension;
inline constexpr int kEndMillDimensionRows = layout::ToolRow::kLastEndMillDimension - kToolDimensionFirstRow + 1;
inline constexpr int kCutterDimensionRows = layout::ToolRow::kLastCutterDimension - kToolDimensionFirstRow + 1;
// The items of a tool column before its dimensions.
inline constexpr int kToolItemsBeforeDimensions = 19;
// Item 7 of semitop (C17 of the tip-chamfer sheet) is saved but not restored.
inline constexpr int kSemitopItemNotRestored = 7;

inline constexpr int kProcessRows = 12;
inline constexpr layout::CellPosition kProcessFirstCell = layout::PositionOf(layout::DbSettingsCells::kRememberedProcessRows);
inline constexpr int32_t kProcessFirstRow = kProcessFirstCell.row;
inline constexpr int32_t kProcessFirstColumn = kProcessFirstCell.column;
inline constexpr int kProcessColumns = 6;  // J..O

// The address of a cell, "C5".
std::string AddressOf(const JobCell& cell);

}  // namespace palvex::jobstore
