/*
 * Shows a two-line message in the host's dialog; the button pressed is not reported back.
 */
#include "generation/generation_messages.h"

#include "host/application.h"

namespace palvex::generation {

void ShowMessage(const std::string& reason, const std::string& consequence) {
  host::App().UserDialogs().MsgBox(reason + kCrLf + consequence, host::kMsgOkOnly);
}

}  // namespace palvex::generation
