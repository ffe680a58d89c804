#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "layout/generation_blocks.h"

// The six slots of the roughing sheet and the columns each slot owns on the three roughing
// sheets. Slot s sits in the column pair 2s + 1, 2s + 2 of the roughing sheet, its result block
// starts at column 6s - 4 and its coordinate block at 3s - 1; it draws chart series s.
namespace palvex::roughing {

struct RoughSlot {
  int16_t number;        // 1..6, also the chart series
  int16_t toolColumn;    // 3, 5, ..., 13
  int16_t resultColumn;  // 2, 8, ..., 32
  int16_t coordColumn;   // 2, 5, ..., 17
  std::string process;   // "粗_1".."粗_6"
};

RoughSlot SlotByNumber(int16_t slot);  // 1..6, else error 9
std::optional<RoughSlot> SlotByToolColumn(int32_t toolColumn);
std::optional<RoughSlot> SlotByProcess(const std::string& process);

// First and last row of a slot's offset table on the roughing sheet (at most 204 passes).
inline constexpr int32_t kOffsetFirstRow = layout::kRoughOffsetFirstRow;
inline constexpr int32_t kOffsetLastRow = layout::kRoughOffsetLastRow;
inline constexpr int32_t kOffsetRowCount = kOffsetLastRow - kOffsetFirstRow + 1;

}  // namespace palvex::roughing
