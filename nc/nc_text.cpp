#include "nc/nc_text.h"

#include <cmath>

#include "host/application.h"
#include "nc/nc_messages.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::nc {

std::string Fixed(double x, const char* pattern) { return vb::Format(x, pattern); }

std::string IntText(int32_t n) { return vb::CStr(Value(n)); }

std::string ColumnLetters(int32_t column) {
  std::string letters;
  for (int32_t c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters;
}

std::string CellName(int32_t row, int32_t column) { return ColumnLetters(column) + IntText(row); }

bool FitsController(double x, const char* pattern) {
  // Anything that large has more digits than any bound worth checking, and formatting it would
  // spell out hundreds of them.
  if (!(std::fabs(x) < 1e15)) return false;
  const std::string text = Fixed(x, pattern);
  const size_t point = text.find('.');
  const size_t digits = (point == std::string::npos ? text.size() : point) - (text.front() == '-' ? 1 : 0);
  return digits <= kControllerIntegerDigits;
}

void RequireFitsController(double x, const char* pattern, const std::string& sheet, const std::string& cell,
                           int32_t factor) {
  const double written = factor * x;
  if (FitsController(written, pattern)) return;
  std::string value = "「" + sheet + "」の" + cell + "の値「" + vb::CStr(Value(x)) + "」";
  if (factor != 1) value += "の" + IntText(factor) + "倍「" + vb::CStr(Value(written)) + "」";
  StopWithMessage(value + kValueTooLong);
}

void StopWithMessage(const std::string& reason) {
  host::App().UserDialogs().MsgBox(reason + "\r\n" + kStopLine, host::kMsgOkOnly);
  throw NcRunStopped{};
}

void ProgramLines::Line(const std::string& text) { sheet_.Cells(Advance(1), column_)->SetValue(Value(text)); }

void ProgramLines::Blank() { Advance(1); }

void ProgramLines::Separator(const char* line) {
  if (line) Line(line);
  else Blank();
}

void ProgramLines::Block(const Value& lines, int32_t count) {
  const int32_t first = lastRow_ + 1;
  const int32_t last = Advance(count);
  sheet_.Range(sheet_.Cells(first, column_), sheet_.Cells(last, column_))->SetValue(lines);
}

int32_t ProgramLines::Advance(int32_t rows) {
  const int32_t next = lastRow_ + rows;
  if (next > INT16_MAX) RaiseError(kErrOverflow);
  lastRow_ = next;
  return next;
}

}  // namespace palvex::nc
