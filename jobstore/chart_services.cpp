#include "jobstore/chart_services.h"

#include <string>

#include "runtime/entry_table.h"
#include "runtime/runtime_error.h"

namespace palvex::jobstore {
namespace {

// The charts' commands are reached through the library's table of entries by their names, so
// that a library without one of them says which one is missing instead of failing to link.
constexpr int kErrEntryNotFound = 453;

void RunEntry(const char* name, const char* forms, void* const* args) {
  const EntryDescriptor* entry = EntryTable::Find(name);
  if (!entry || entry->kind != EntryKind::Command || std::string(entry->forms) != forms)
    RaiseError(kErrEntryNotFound, std::string("The command ") + name + " is not in this library.");
  entry->invoke(nullptr, args);
}

void RunEntry(const char* name) { RunEntry(name, "", nullptr); }

}  // namespace

void ClearRoughResults() { RunEntry("ClearRoughResults"); }
void ClearEndMillResults() { RunEntry("ClearEndMillResults"); }
void ClearCutterResults() { RunEntry("ClearCutterResults"); }
void ClearChamferResults() { RunEntry("ClearChamferResults"); }
void FitGenerationChart() { RunEntry("FitGenerationChart"); }
void RefreshHobGenerationDiagram() { RunEntry("RefreshHobGenerationDiagram"); }

void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax) {
  void* const args[] = {&chartIndex, &valueMin, &valueMax, &categoryMin, &categoryMax};
  RunEntry("SetChartAxes", "lllll", args);
}

}  // namespace palvex::jobstore
