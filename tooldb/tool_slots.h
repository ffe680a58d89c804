#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "host/object_model.h"
#include "layout/sheets.h"
#include "tooldb/tool_tables.h"

// The tool slots that a record form offers on each sheet: the cells of row 3 that name them.
namespace palvex::tooldb {

inline constexpr int32_t kSlotNameRow = 3;

struct SlotNames {
  layout::SheetId sheet;
  int16_t firstColumn;  // the name cell of slot 1
  int16_t columnStep;   // 2 on the roughing sheet (column pairs), else 1
  int16_t count;
  bool chosenAfterFill;  // the tip-chamfer sheet's single slot is chosen by the fill
  int16_t NameColumn(int16_t slot) const { return static_cast<int16_t>(firstColumn + (slot - 1) * columnStep); }
};

// The slots of the sheet with this code name for this form; nothing where the form serves none.
const SlotNames* SlotNamesOn(const ToolTable& t, const std::string& codeName);

// The column of the first slot whose name cell holds exactly `name` (as text).
std::optional<int16_t> FindSlotColumn(const SlotNames& slots, host::Worksheet& sheet, const std::string& name);

}  // namespace palvex::tooldb
