/*
 * Sorts the exception in flight into a number and a description and passes the combined prompt to
 * the one installed message box. While that box is null, nothing is shown.
 */
#include "runtime/entry_failure.h"

#include <exception>
#include <new>

#include "runtime/runtime_error.h"

namespace palvex {
namespace {

constexpr int kErrOutOfMemory = 7;
constexpr int kErrInternal = 51;

CriticalMessageBox& InstalledBox() {
  static CriticalMessageBox box = nullptr;
  return box;
}

}  // namespace

// Installing the returned box again undoes the change.
CriticalMessageBox InstallCriticalMessageBox(CriticalMessageBox box) {
  const CriticalMessageBox before = InstalledBox();
  InstalledBox() = box;
  return before;
}

std::string CommandFailurePrompt(const std::string& command, int number, const std::string& description) {
  return command + "\nRun-time error '" + std::to_string(number) + "':\n" + description;
}

void ReportCommandFailure(const char* command) noexcept {
  try {
    int number = kErrInternal;
    std::string description = "Internal error";
    try {
      // Rethrows what the caller's catch is handling, to sort it by type; with no exception in
      // flight this ends the program. RuntimeError is itself a std::exception, so its clause must
      // come first to keep its number.
      throw;
    } catch (const RuntimeError& e) {
      number = e.Number();
      description = e.Description();
    } catch (const std::bad_alloc&) {
      number = kErrOutOfMemory;
      description = "Out of memory";
    } catch (const std::exception& e) {
      description += std::string(": ") + e.what();
    } catch (...) {
    }
    if (InstalledBox()) InstalledBox()(CommandFailurePrompt(command ? command : "", number, description));
  } catch (...) {
    // The message box itself failed: the host has nothing left to tell the user with.
  }
}

}  // namespace palvex
