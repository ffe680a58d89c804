#include "generation/roughing_state.h"

#include "generation/generation_messages.h"

namespace palvex::roughing {

void AbortRoughing(const std::string& reason, const std::string& consequence) {
  generation::ShowMessage(reason, consequence);
  RoughingState().abortFlag = -1;
}

}  // namespace palvex::roughing
