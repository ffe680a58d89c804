#pragma once
#include <cstdint>

// Empties a tool's results again: its cells on the result and coordinate sheets, the chart series
// of the emptied tools pointed back at rows 7 to 10 (roughing 4 to 10) of empty cells, the result
// sheet hidden, and the generation sheet active with A1 selected. The sheets are protected again
// on every exit path; a failing host call ends the command at that step.
namespace palvex::charts {

enum class ResultKind : uint8_t { DiskCutter, EndMill, Roughing, TipChamfer };

enum class ClearCommand : uint8_t {
#define PALVEX_CLEAR(name, kind, tool, flank, result1, result2, coordinates) name,
#include "charts/result_clear_commands.def"
#undef PALVEX_CLEAR
};

struct ClearCommandInfo {
  const char* name;
  ResultKind kind;
  int16_t tool;  // 0: every tool (or slot) of the kind
  const char* flank;
  const char* resultRanges[2];  // the second may be nullptr
  const char* coordinateRange;
};

const ClearCommandInfo& InfoOf(ClearCommand command);
inline constexpr int kClearCommandCount = 24;

void RunClearCommand(ClearCommand command);

}  // namespace palvex::charts
