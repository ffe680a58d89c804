#pragma once
#include <cstdint>
#include <string>

#include "layout/sheets.h"

// The machining processes (machining_processes.def) and where each keeps its data: the block of
// its coordinate sheet, the tool column it takes its tool from, its columns of POST_PROGRAM and
// its row of "DB連携保存".
namespace palvex::layout {

struct MachiningProcess {
  int16_t number;  // n, 1..13
  const char* name;
  const char* checkBox;  // on NcProgramForm
  SheetId coordinateSheet;
  int16_t firstColumn;  // of the coordinate block
  int16_t cellsInRow8;  // every one holds a number once the process is computed
  SheetId toolSheet;
  int16_t toolColumn;
  const char* coordProgramColumn;
  const char* toolNumberColumn;
  const char* offsetNumberColumn;
  int16_t DbSettingsRow() const { return static_cast<int16_t>(number + 3); }
};

inline constexpr MachiningProcess kMachiningProcesses[] = {
#define PALVEX_PROCESS(n, name, checkBox, coordSheet, firstColumn, cells, toolSheet, toolColumn, coordP, toolNum, \
                       offsetNum)                                                                                \
  {n,          name,        #checkBox, SheetId::coordSheet, firstColumn, cells, SheetId::toolSheet,              \
   toolColumn, #coordP,     #toolNum,  #offsetNum},
#include "layout/machining_processes.def"
#undef PALVEX_PROCESS
};
inline constexpr int kMachiningProcessCount = static_cast<int>(sizeof kMachiningProcesses / sizeof kMachiningProcesses[0]);

// The pass rows of a coordinate block start here.
inline constexpr int32_t kProcessFirstPassRow = 8;
// The NC-program form has twelve process rows.
inline constexpr int kMaxProcessesPerProgram = 12;

// By exact, case-sensitive comparison of the name; nullptr for none.
const MachiningProcess* MachiningProcessNamed(const std::string& name);

}  // namespace palvex::layout
