#include "nc/machining_processes.h"

#include "nc/nc_messages.h"
#include "nc/nc_text.h"
#include "runtime/runtime_error.h"

namespace palvex::nc {

const layout::MachiningProcess& ProcessByNumber(int16_t n) {
  if (n < 1 || n > kProcessCount) RaiseError(kErrSubscript);
  return layout::kMachiningProcesses[n - 1];
}

void RequireProcessNumber(int16_t n) {
  if (n < 1 || n > kProcessCount) StopWithMessage("工程番号 " + IntText(n) + " " + kNoSuchProcessNumber);
}

int16_t ProcessNumberOf(const std::string& name) {
  const layout::MachiningProcess* process = layout::MachiningProcessNamed(name);
  return process ? process->number : int16_t{0};
}

}  // namespace palvex::nc
