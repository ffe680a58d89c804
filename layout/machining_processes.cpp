/*
 * A linear scan of the constant process table; the first match wins, and its pointer stays valid
 * throughout the program.
 */
#include "layout/machining_processes.h"

namespace palvex::layout {

const MachiningProcess* MachiningProcessNamed(const std::string& name) {
  for (const MachiningProcess& process : kMachiningProcesses)
    if (name == process.name) return &process;
  return nullptr;
}

}  // namespace palvex::layout
