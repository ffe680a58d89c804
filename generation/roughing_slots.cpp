#include "generation/roughing_slots.h"

#include "runtime/runtime_error.h"

namespace palvex::roughing {

RoughSlot SlotByNumber(int16_t slot) {
  if (slot < 1 || slot > layout::kRoughSlots) RaiseError(kErrSubscript);
  return RoughSlot{slot, static_cast<int16_t>(layout::RoughSlotToolColumn(slot)), static_cast<int16_t>(6 * slot - 4),
                   static_cast<int16_t>(3 * slot - 1), "粗_" + std::to_string(slot)};
}

std::optional<RoughSlot> SlotByToolColumn(int32_t toolColumn) {
  for (int16_t s = 1; s <= layout::kRoughSlots; ++s)
    if (layout::RoughSlotToolColumn(s) == toolColumn) return SlotByNumber(s);
  return std::nullopt;
}

std::optional<RoughSlot> SlotByProcess(const std::string& process) {
  for (int16_t s = 1; s <= layout::kRoughSlots; ++s) {
    RoughSlot slot = SlotByNumber(s);
    if (slot.process == process) return slot;
  }
  return std::nullopt;
}

}  // namespace palvex::roughing
