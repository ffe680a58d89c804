#include "nc/machining_processes.h"

#include "runtime/runtime_error.h"

namespace palvex::nc {

const layout::MachiningProcess& ProcessByNumber(int16_t n) {
  if (n < 1 || n > kProcessCount) RaiseError(kErrSubscript);
  return layout::kMachiningProcesses[n - 1];
}

int16_t ProcessNumberOf(const std::string& name) {
  const layout::MachiningProcess* process = layout::MachiningProcessNamed(name);
  return process ? process->number : int16_t{0};
}

}  // namespace palvex::nc
