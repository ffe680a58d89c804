#pragma once
#include <functional>

namespace palvex {

// The program-wide reset: every module registers how to clear what it holds (numbers to 0,
// strings emptied, arrays erased, objects released) and ResetAll clears all of it.
class ResetRegistry {
 public:
  static void Register(std::function<void()> reset);
  static void ResetAll();
};

// Module-level variables of one module: a struct T held once, cleared to T{} by the reset.
template <class T>
T& ModuleVariables() {
  static T* vars = [] {
    static T instance{};
    ResetRegistry::Register([] { instance = T{}; });
    return &instance;
  }();
  return *vars;
}

// Initialisers and terminators of the modules, run at start and stop in module order.
class ModuleLifecycle {
 public:
  static void Register(int order, std::function<void()> initialise, std::function<void()> terminate);
  static void InitialiseAll();
  static void TerminateAll();
};

struct ModuleRegistrar {
  ModuleRegistrar(int order, std::function<void()> initialise, std::function<void()> terminate) {
    ModuleLifecycle::Register(order, std::move(initialise), std::move(terminate));
  }
};

}  // namespace palvex
