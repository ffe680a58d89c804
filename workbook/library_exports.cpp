// The library's own entries: start, stop and the table of every entry with its argument forms,
// which the host reads as the workbook's declarations.
#include "host/application.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "runtime/program_constants.h"
#include "runtime/reset_registry.h"

PALVEX_EXPORT void PalvexStart(palvex::host::Application* application) {
  palvex::RunCommandFrame([&] {
    palvex::InitProgramConstants();
    palvex::host::BoundApplication() = application;
    palvex::ModuleLifecycle::InitialiseAll();
  });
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
