#include "workbook/date_picker_form.h"

#include <string>

#include "host/application.h"
#include "layout/form_controls.h"
#include "runtime/conversions.h"
#include "tooldb/db_access.h"

namespace palvex::workbook {
namespace {

namespace DP = layout::DatePickerControls;

constexpr int16_t kDayLabels = static_cast<int16_t>(DP::kDays.last);
constexpr int32_t kPickedShade = 200 + 256 * 200 + 65536 * 200;

host::Form& Form() { return host::App().UserForms().Get(DP::kFormName); }
host::Control& Control(const std::string& name) { return Form().Controls(name); }
host::Control& DayLabel(int n) { return Control(DP::kDays.Name(n)); }
host::Control& YearBox() { return Control(DP::kYear); }
host::Control& MonthBox() { return Control(DP::kMonth); }

double BoxNumber(host::Control& box) { return vb::CDbl(box.GetValue()); }

}  // namespace

void InitializeDatePicker() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  vb::SplitDate(tooldb::DbAccess().pickedDate, year, month, day, hour, minute, second);
  for (int i = -3; i <= 3; ++i) YearBox().AddItem(Value(std::to_string(year + i)));
  for (int i = 1; i <= 12; ++i) MonthBox().AddItem(Value(std::to_string(i)));
  YearBox().SetValue(Value(int32_t{year}));
  MonthBox().SetValue(Value(int32_t{month}));
}

void PaintMonth() {
  const Value yearText = YearBox().GetValue();
  const Value monthText = MonthBox().GetValue();
  if (vb::CStr(yearText).empty() || vb::CStr(monthText).empty()) return;
  const int16_t year = vb::CInt(yearText);
  const int16_t month = vb::CInt(monthText);
  const int32_t background = Form().BackColor();
  for (int n = 1; n <= kDayLabels; ++n) {
    DayLabel(n).SetCaption("");
    DayLabel(n).SetBackColor(background);
  }
  const double first = vb::DateSerial(year, month, 1);
  const int w = vb::Weekday(first) - 1;
  // The last day: the first of the next month, one day back.
  const int days = static_cast<int>(vb::DateSerial(year, month + 1, 1) - 1 - first) + 1;
  for (int d = 1; d <= days; ++d) {
    host::Control& label = DayLabel(w + d);
    label.SetCaption(std::to_string(d));
    if (vb::DateSerial(year, month, d) == tooldb::DbAccess().pickedDate) label.SetBackColor(kPickedShade);
  }
}

void PickDay(int16_t n) {
  const std::string caption = DayLabel(n).Caption();
  if (caption.empty()) return;
  const std::string text = vb::CStr(YearBox().GetValue()) + "/" + vb::CStr(MonthBox().GetValue()) + "/" + caption;
  const double picked = vb::CDate(Value(text));
  tooldb::DbAccess().pickedDate = picked;
  tooldb::DbAccess().datePicked = true;
  host::App().UserForms().Unload(DP::kFormName);
}

void NextMonth() {
  if (BoxNumber(MonthBox()) == 12) {
    YearBox().SetValue(Value(BoxNumber(YearBox()) + 1));
    MonthBox().SetValue(Value(int32_t{1}));
  } else {
    MonthBox().SetValue(Value(BoxNumber(MonthBox()) + 1));
  }
}

void PreviousMonth() {
  if (BoxNumber(MonthBox()) == 1) {
    YearBox().SetValue(Value(BoxNumber(YearBox()) - 1));
    MonthBox().SetValue(Value(int32_t{12}));
  } else {
    MonthBox().SetValue(Value(BoxNumber(MonthBox()) - 1));
  }
}

}  // namespace palvex::workbook
