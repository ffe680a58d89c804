#include "workbook/subsystem_services.h"

#include <string>

#include "runtime/runtime_error.h"

namespace palvex::workbook {
namespace {
[[noreturn]] void NotInThisBuild(const std::string& service) {
  RaiseError(kErrHost, service + " is not part of this build.");
}
}  // namespace

void SaveCurrentJob(bool& /*ok*/) { NotInThisBuild("SaveCurrentJob"); }
void ListStoredJobs() { NotInThisBuild("ListStoredJobs"); }

}  // namespace palvex::workbook
