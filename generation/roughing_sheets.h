#pragma once
#include <cstdint>

#include "generation/generation_sheets.h"
#include "layout/generation_blocks.h"
#include "layout/sheet_access.h"

// The roughing sheet, which the roughing commands reach by its tab, and its cells that are not
// part of a slot.
namespace palvex::roughing {

inline host::Worksheet& RoughSheet() { return layout::SheetByTab(layout::SheetId::wsRoughGeneration); }

inline constexpr const char* kBottomProcessCell = layout::kRootPassProcessCell;  // "なし" or the slot's process
inline constexpr const char* kBottomAngleRangeCell = layout::kRootPassAngleRangeCell;
inline constexpr const char* kBottomPassCountCell = layout::kRootPassCountCell;
inline constexpr const char* kBottomWidthPercentCell = layout::kRootPassWidthPercentCell;
inline constexpr const char* kSweepOptionCell = "B36";  // "あり" swept section, "なし" outline path

// Tool kinds of row 4 of a slot.
inline constexpr const char* kToolKindEndMill = "エンドミル";
inline constexpr const char* kToolKindDiskCutter = "ディスクカッター";

// Rows of a slot's tool column.
namespace RoughToolRow = layout::RoughToolRow;
inline constexpr int32_t kToolKindRow = RoughToolRow::kKind;

// Blocks of the two result sheets: coordinates from row 8, point lists from row 4; the fixed
// clear reaches these rows, a longer earlier run further.
using layout::kCoordinateClearLastRow;
using layout::kCoordinateFirstRow;
inline constexpr int32_t kCoordinateTiltRow = layout::kCutterTiltRow;
inline constexpr int32_t kResultFirstRow = layout::kSlotResultFirstRow;
inline constexpr int32_t kResultClearLastRow = layout::kSlotResultClearLastRow;

}  // namespace palvex::roughing
