/*
 * Keeps two process-wide lists, reset callbacks and module entries, and runs them on demand.
 * Stopping runs the terminators before the resets, so a terminator still finds its module's
 * variables filled.
 */
#include "runtime/reset_registry.h"

#include <algorithm>
#include <vector>

#include "runtime/fatal_stop.h"

namespace palvex {
namespace {

// Built on first use, so registrations made during static initialisation find the list ready.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

struct ModuleEntry {
  int order;
  std::function<void()> initialise;
  std::function<void()> terminate;
};

std::vector<ModuleEntry>& Modules() {
  static std::vector<ModuleEntry> modules;
  return modules;
}

// Sorts a copy; the stable sort keeps registration order among equals, so orders 2, 1, 2 run as
// second, first, third.
std::vector<ModuleEntry> SortedModules() {
  std::vector<ModuleEntry> sorted = Modules();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ModuleEntry& a, const ModuleEntry& b) { return a.order < b.order; });
  return sorted;
}

}  // namespace

void EndProgram() { throw FatalStop{}; }

void ResetRegistry::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRegistry::ResetAll() {
  // A reset must not register another one: growing the list would invalidate this loop.
  for (auto& reset : Resets()) reset();
}

void ModuleLifecycle::Register(int order, std::function<void()> initialise, std::function<void()> terminate) {
  Modules().push_back({order, std::move(initialise), std::move(terminate)});
}

void ModuleLifecycle::InitialiseAll() {
  for (auto& m : SortedModules())
    if (m.initialise) m.initialise();
}

void ModuleLifecycle::TerminateAll() {
  for (auto& m : SortedModules())
    if (m.terminate) m.terminate();
  ResetRegistry::ResetAll();
}

}  // namespace palvex
