#include "nc/nc_text.h"

#include "host/application.h"
#include "nc/nc_messages.h"
#include "runtime/conversions.h"

namespace palvex::nc {

std::string Fixed(double x, const char* pattern) { return vb::Format(x, pattern); }

std::string IntText(int32_t n) { return vb::CStr(Value(n)); }

void StopWithMessage(const std::string& reason) {
  host::App().UserDialogs().MsgBox(reason + "\r\n" + kStopLine, host::kMsgOkOnly);
  throw NcRunStopped{};
}

void ProgramColumn::Put(int32_t row, const std::string& line) { sheet_.Cells(row, column_)->SetValue(Value(line)); }

}  // namespace palvex::nc
