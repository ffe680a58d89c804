#pragma once
#include <cstdint>
#include <string>

// The 13 machining processes of the NC output in their fixed order, with the coordinate block
// whose first pass row tells whether a process has been computed, and the controller dialects.
namespace palvex::nc {

inline constexpr int16_t kProcessCount = 13;
inline constexpr int16_t kProcessRowCount = 12;  // at most 12 processes go into one program

struct MachiningProcess {
  const char* name;
  const char* coordinateSheet;
  const char* firstPassRow;  // row 8 of the process's block
  int32_t computedCells;     // numbers in that row when the process is computed
};

// Process n = 1..13.
const MachiningProcess& ProcessByNumber(int16_t n);
// 1..13 for one of the 13 names exactly as written, else 0.
int16_t ProcessNumberOf(const std::string& name);

inline constexpr const char* kDialects[] = {"FANUC MELDAS", "Kashifuji", "OSP", "SIEMENS", "HEIDENHAIN"};

}  // namespace palvex::nc
