// Entries of the end-mill and disk-cutter calculate commands and their checks; the sheets'
// buttons call the commands.
#include "generation/calc_commands.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

namespace gen = palvex::generation;

// The tool number is fixed at compile time, so the exported function takes no arguments:
// RunCutterTool2 runs gen::RunCutterTool(2) inside the command frame.
#define PALVEX_TOOL_COMMAND(name, run, tool)             \
  PALVEX_EXPORT void name() {                            \
    palvex::RunCommandFrame([] { gen::run(tool); });     \
  }                                                      \
  PALVEX_REGISTER_COMMAND(name)

PALVEX_TOOL_COMMAND(RunCutterTool1, RunCutterTool, 1);
PALVEX_TOOL_COMMAND(RunCutterTool2, RunCutterTool, 2);
PALVEX_TOOL_COMMAND(RunCutterTool3, RunCutterTool, 3);
PALVEX_TOOL_COMMAND(RunEndMillTool1, RunEndMillTool, 1);
PALVEX_TOOL_COMMAND(RunEndMillTool2, RunEndMillTool, 2);
PALVEX_TOOL_COMMAND(RunEndMillTool3, RunEndMillTool, 3);

#undef PALVEX_TOOL_COMMAND

// Checks the toolColumn left in the module state by the last tool command, for example 5 after
// RunCutterTool3.
PALVEX_EXPORT void CheckToolDataComplete() {
  palvex::RunCommandFrame([] { gen::CheckToolDataComplete(); });
}
PALVEX_REGISTER_COMMAND(CheckToolDataComplete);

// Takes the sheet column, 3 to 5 for tools 1 to 3, not the tool number. A refusal is left in
// abortFlag.
PALVEX_EXPORT void CheckEndMillForGear(int16_t* column) {
  palvex::RunCommandFrame([&] { gen::CheckEndMillForGear(*column); });
}
PALVEX_REGISTER_COMMAND(CheckEndMillForGear);
