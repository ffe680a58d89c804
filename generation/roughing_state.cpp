#include "generation/roughing_state.h"

#include "generation/generation_messages.h"

namespace palvex::roughing {

// The run's objects, arrays and section are released when the library is unloaded.
static const ModuleRegistrar kRoughingLifecycle(32, [] {}, [] { RoughingState() = RoughingPathsState{}; });

void AbortRoughing(const std::string& reason, const std::string& consequence) {
  generation::ShowMessage(reason, consequence);
  RoughingState().abortFlag = -1;
}

}  // namespace palvex::roughing
