// The library's own entries: start, stop and the table of every entry with its argument forms,
// which the host reads as the workbook's declarations.
#include <string>

#include "host/application.h"
#include "layout/workbook_census.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "runtime/program_constants.h"
#include "runtime/reset_registry.h"

// Returns nullptr once the library has taken the workbook; otherwise the reason it refused it,
// valid until the next start. A workbook without every catalogued sheet, chart and control is refused
// before anything is bound, so that no command runs against it.
PALVEX_EXPORT const char* PalvexStart(palvex::host::Application* application) {
  static std::string refusal;
  refusal.clear();
  try {
    if (!application) palvex::RaiseError(palvex::kErrObjectVariable, "no host application was handed in");
    palvex::layout::RequireCataloguedWorkbook(*application);
  } catch (const palvex::RuntimeError& e) {
    refusal = e.Description().empty() ? "error " + std::to_string(e.Number()) : e.Description();
  } catch (...) {
    refusal = "the workbook could not be examined";
  }
  if (!refusal.empty()) return refusal.c_str();
  palvex::RunCommandFrame([&] {
    palvex::InitProgramConstants();
    palvex::host::BoundApplication() = application;
    palvex::ModuleLifecycle::InitialiseAll();
  });
  return nullptr;
}

PALVEX_EXPORT void PalvexStop() {
  palvex::RunCommandFrame([] {
    palvex::ModuleLifecycle::TerminateAll();
    palvex::host::BoundApplication() = nullptr;
  });
}

PALVEX_EXPORT const palvex::EntryDescriptor* PalvexEntryTable(int32_t* count) {
  const auto& all = palvex::EntryTable::All();
  *count = static_cast<int32_t>(all.size());
  return all.data();
}
