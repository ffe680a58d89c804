// The date picker: the month grid Sunday first, the shaded picked day, month stepping and a pick.
#include <gtest/gtest.h>

#include <functional>

#include "layout/form_controls.h"
#include "tooldb/db_access.h"
#include "workbook/date_picker_form.h"
#include "workbook/tests/workbook_host.h"

namespace palvex::workbook {
namespace {

constexpr int32_t kShade = 200 + 256 * 200 + 65536 * 200;

struct DatePicker : ::testing::Test {
  WorkbookHost wb;
  headless::HeadlessForm& Form() { return wb.forms->Instance(layout::DatePickerControls::kFormName); }
  headless::HeadlessControl& Control(const std::string& name) { return WorkbookHost::Control(Form(), name); }
  std::string Day(int n) { return Control("Label" + std::to_string(n)).Caption(); }
  bool Shaded(int n) { return Control("Label" + std::to_string(n)).BackColor() == kShade; }
  void Show(int year, int month) {
    Control("ComboBox1").SetValue(Value(std::to_string(year)));
    Control("ComboBox2").SetValue(Value(std::to_string(month)));
  }
  // The user's clicks need the form on the screen.
  void WhileShown(std::function<void()> steps) {
    wb.play = [steps](headless::HeadlessForm&) { steps(); };
    Form().Show();
  }
  // Labels first..last show 1, 2, ...; all others are blank.
  void ExpectDays(int first, int last) {
    for (int n = 1; n <= 37; ++n) {
      const std::string expected = n >= first && n <= last ? std::to_string(n - first + 1) : "";
      EXPECT_EQ(Day(n), expected) << "label " << n;
    }
  }
};

TEST_F(DatePicker, OpensOnTheZeroDateWithItsDayShaded) {
  EXPECT_EQ(Form().Caption(), "カレンダー");
  headless::HeadlessControl& years = Control("ComboBox1");
  ASSERT_EQ(years.ListCount(), 7);
  EXPECT_EQ(vb::CStr(years.List(0)), "1896");
  EXPECT_EQ(vb::CStr(years.List(6)), "1902");
  EXPECT_EQ(Control("ComboBox2").ListCount(), 12);
  EXPECT_EQ(vb::CStr(years.GetValue()), "1899");
  EXPECT_EQ(vb::CStr(Control("ComboBox2").GetValue()), "12");
  ExpectDays(6, 36);
  for (int n = 1; n <= 37; ++n) EXPECT_EQ(Shaded(n), n == 35) << "label " << n;
}

TEST_F(DatePicker, LaysOutMonthsSundayFirst) {
  Show(2026, 2);  // begins on a Sunday, 28 days
  ExpectDays(1, 28);
  Show(2025, 3);  // a 31-day month beginning on a Saturday reaches the last label
  ExpectDays(7, 37);
  Show(2024, 2);  // a leap February beginning on a Thursday
  ExpectDays(5, 33);
  for (int n = 1; n <= 37; ++n) EXPECT_FALSE(Shaded(n));  // the picked date lies elsewhere
}

TEST_F(DatePicker, StepsAcrossTheYear) {
  WhileShown([this] {
    Show(2024, 12);
    Control("CommandButton_Next").UserClick();
    EXPECT_EQ(vb::CStr(Control("ComboBox1").GetValue()), "2025");
    EXPECT_EQ(vb::CStr(Control("ComboBox2").GetValue()), "1");
    Control("CommandButton_Previous").UserClick();
    EXPECT_EQ(vb::CStr(Control("ComboBox1").GetValue()), "2024");
    EXPECT_EQ(vb::CStr(Control("ComboBox2").GetValue()), "12");
    Control("CommandButton_Previous").UserClick();
    EXPECT_EQ(vb::CStr(Control("ComboBox1").GetValue()), "2024");
    EXPECT_EQ(vb::CStr(Control("ComboBox2").GetValue()), "11");
  });
}

TEST_F(DatePicker, APickClosesTheFormAndTheNextOpeningShowsIt) {
  wb.play = [this](headless::HeadlessForm&) {
    Show(2024, 5);  // begins on a Wednesday: label 20 is the 17th
    Control("Label2").UserClick();  // blank: nothing happens
    EXPECT_TRUE(wb.forms->IsShown(layout::DatePickerControls::kFormName));
    Control("Label20").UserClick();
  };
  Form().Show();
  EXPECT_FALSE(wb.forms->IsLoaded(layout::DatePickerControls::kFormName));
  EXPECT_EQ(tooldb::DbAccess().pickedDate, vb::DateSerial(2024, 5, 17));
  EXPECT_TRUE(tooldb::DbAccess().datePicked);

  headless::HeadlessControl& years = Control("ComboBox1");
  EXPECT_EQ(vb::CStr(years.List(0)), "2021");
  EXPECT_EQ(vb::CStr(years.List(6)), "2027");
  EXPECT_EQ(vb::CStr(Control("ComboBox2").GetValue()), "5");
  EXPECT_TRUE(Shaded(20));
  EXPECT_EQ(Day(20), "17");
  WhileShown([this] {
    Control("CommandButton_Next").UserClick();
    EXPECT_FALSE(Shaded(20));
    Control("CommandButton_Previous").UserClick();
    EXPECT_TRUE(Shaded(20));
  });
}

}  // namespace
}  // namespace palvex::workbook
