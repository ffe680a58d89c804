#include "tooldb/tool_slots.h"

#include "layout/generation_blocks.h"
#include "runtime/conversions.h"

namespace palvex::tooldb {
namespace {

using layout::SheetId;

constexpr SlotNames kRoughSlots{SheetId::wsRoughGeneration, static_cast<int16_t>(layout::RoughSlotToolColumn(1)), 2,
                                layout::kRoughSlots, false};  // C, E, G, I, K, M
constexpr SlotNames kEndMillSlots{SheetId::wsEndmilGeneration, 3, 1, 4, false};  // C..F
constexpr SlotNames kCutterSlots{SheetId::wsCutterGeneration, 3, 1, 3, false};   // C..E
constexpr SlotNames kSemitopSlot{SheetId::wsSemitopGeneration, 2, 1, 1, true};   // B3

constexpr const SlotNames* kEndMillFormSlots[] = {&kRoughSlots, &kEndMillSlots, &kSemitopSlot};
constexpr const SlotNames* kDiskCutterFormSlots[] = {&kRoughSlots, &kCutterSlots};

template <size_t N>
const SlotNames* Find(const SlotNames* const (&served)[N], const std::string& codeName) {
  for (const SlotNames* s : served)
    if (codeName == layout::CodeName(s->sheet)) return s;
  return nullptr;
}

}  // namespace

const SlotNames* SlotNamesOn(const ToolTable& t, const std::string& codeName) {
  if (&t == &EndMillTable()) return Find(kEndMillFormSlots, codeName);
  return Find(kDiskCutterFormSlots, codeName);
}

std::optional<int16_t> FindSlotColumn(const SlotNames& slots, host::Worksheet& sheet, const std::string& name) {
  for (int16_t i = 1; i <= slots.count; ++i) {
    const int16_t column = slots.NameColumn(i);
    if (vb::CStr(sheet.Cells(kSlotNameRow, column)->GetValue()) == name) return column;
  }
  return std::nullopt;
}

}  // namespace palvex::tooldb
