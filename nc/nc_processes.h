#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "generation/roughing_sheets.h"

// The 13 machining processes as the NC output addresses them: name, coordinate block and the
// form of their coordinate sub-program. Kept in one place until the workbook's catalogue holds it.
namespace palvex::nc {

inline constexpr int16_t kProcessCount = 13;

enum class CoordinateProgramForm { Roughing, FlankRoughRoot, FlankFinish, TipChamfer };

struct MachiningProcessInfo {
  const char* name;
  const char* coordinateTab;
  int16_t firstColumn;   // first of the three columns read: C angle, a, b of the left flank
  int16_t lastCountedRow;
  CoordinateProgramForm form;
};

// Index n = 1..13; element 0 is no process.
const std::array<MachiningProcessInfo, kProcessCount + 1>& MachiningProcesses();

// 1..13 by exact comparison, 0 for any other text.
int16_t ProcessNumberOf(const std::string& name);

inline constexpr const char* kToolKindEndMill = roughing::kToolKindEndMill;
inline constexpr const char* kToolKindDiskCutter = roughing::kToolKindDiskCutter;

// Passes of a block start in row 8.
inline constexpr int16_t kFirstPassRow = 8;

}  // namespace palvex::nc
