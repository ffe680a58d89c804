// The chart zoom form through its clicks, on the charts of the template's generation sheets.
#include "charts/chart_zoom_form.h"

#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include "charts/chart_axes.h"
#include "headless/forms/headless_control.h"
#include "headless/forms/headless_forms.h"
#include "headless/test_host.h"
#include "layout/form_controls.h"
#include "runtime/entry_table.h"

namespace palvex::charts {
namespace {

constexpr const char* kSheet = "ｴﾝﾄﾞﾐﾙ創成図";
// Compared as a whole with the prompt, so the line break must stay CR LF.
constexpr const char* kRefused = "これ以上拡大出来ません。\r\n拡大を中止します。";

// Installs the form set from the template folder and drives it by simulated clicks. The
// application owns the forms; the raw pointer only observes them and is taken before ownership
// moves.
struct ZoomForm : ::testing::Test {
  headless::TestHost host;
  headless::HeadlessForms* forms = nullptr;

  void SetUp() override {
    auto owned = headless::HeadlessForms::FromFolder(headless::DefaultTemplateFolder() + "/forms");
    forms = owned.get();
    host.App().InstallForms(std::move(owned));
    host.Sheet(kSheet).Select();
  }
  // Looks the control up at each call, because closing and reopening the form makes a new instance
  // and a kept reference would belong to the old one.
  headless::HeadlessControl& Control(const std::string& name) {
    host::Control& control = forms->Instance(layout::ChartZoomControls::kFormName).Controls(name);
    return static_cast<headless::HeadlessControl&>(control);
  }
  void Click(int button) { Control("CommandButton" + std::to_string(button)).UserClick(); }
  // Opens the form through its registered entry, so the registration is exercised too.
  void Open() { EntryTable::Find("ShowChartZoom1")->invoke(nullptr, nullptr); }
  // Value axis from vmin to vmax, category axis from cmin to cmax.
  void Axes(double vmin, double vmax, double cmin, double cmax) {
    auto chart = host.Sheet(kSheet).ChartObject(1);
    // The sheet is unprotected only for the axis writes and protected again, so that the later
    // protection checks start from a protected sheet.
    host.Sheet(kSheet).Unprotect();
    chart->Axes(host::kValueAxis)->SetMinimumScale(vmin);
    chart->Axes(host::kValueAxis)->SetMaximumScale(vmax);
    chart->Axes(host::kCategoryAxis)->SetMinimumScale(cmin);
    chart->Axes(host::kCategoryAxis)->SetMaximumScale(cmax);
    host.Sheet(kSheet).Protect();
  }
  std::vector<double> Limits() {
    auto chart = host.Sheet(kSheet).ChartObject(1);
    // The order matches the parameters of Axes: value minimum and maximum, then category minimum
    // and maximum.
    return {chart->Axes(host::kValueAxis)->MinimumScale(), chart->Axes(host::kValueAxis)->MaximumScale(),
            chart->Axes(host::kCategoryAxis)->MinimumScale(), chart->Axes(host::kCategoryAxis)->MaximumScale()};
  }
  void ExpectNoFailures() {
    EXPECT_TRUE(forms->UnresolvedEntries().empty());
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(forms->Failures().empty()) << forms->Failures().front();
  }
};

TEST_F(ZoomForm, OpensModelessWithTheKeyAndTheStepOne) {
  Open();
  EXPECT_TRUE(forms->IsShown(layout::ChartZoomControls::kFormName));
  EXPECT_EQ(Control("TextBox1").Text(), "1");
  for (const char* list : {"ComboBox1", "ComboBox2"}) {
    EXPECT_EQ(Control(list).ListCount(), 4);
    // The index counts from 0, so 2 is the third of the four steps.
    EXPECT_EQ(Control(list).ListIndex(), 2);
    EXPECT_EQ(Control(list).Text(), "1");
  }
  // Opened again while open: the steps are appended a second time, the step 1 stays chosen.
  Open();
  EXPECT_EQ(Control("ComboBox1").ListCount(), 8);
  EXPECT_EQ(Control("ComboBox1").Text(), "1");
  // Closed and opened: a new instance starts from empty lists.
  forms->CloseByUser(layout::ChartZoomControls::kFormName);
  Open();
  EXPECT_EQ(Control("ComboBox2").ListCount(), 4);
}

TEST_F(ZoomForm, TheFourPansMoveOneAxisByThePanStep) {
  Axes(40, 52, -6, 6);
  Open();
  // ComboBox1 holds the pan step, here 10, which moves the value axis from 40..52 to 50..62.
  Control("ComboBox1").UserInput("10");
  Click(1);
  EXPECT_EQ(Limits(), (std::vector<double>{50, 62, -6, 6}));
  Control("ComboBox1").UserInput("0.1");
  Click(2);
  Click(2);
  // The limits are compared exactly, so the expected values repeat the two subtractions; taking
  // off 0.2 at once could round differently.
  EXPECT_EQ(Limits(), (std::vector<double>{50 - 0.1 - 0.1, 62 - 0.1 - 0.1, -6, 6}));
  Click(3);
  // Buttons 3 and 4 move the category axis down and up, where 1 and 2 move the value axis up and
  // down.
  EXPECT_EQ(Limits()[2], -6.1);
  Click(4);
  EXPECT_EQ(Limits()[2], -6.1 + 0.1);
  EXPECT_TRUE(host.Sheet(kSheet).ProtectContents());
  // A completed pan leaves A1 selected, unlike a refused zoom.
  EXPECT_EQ(host.App().ActiveCell()->Address(), "$A$1");
  ExpectNoFailures();
}

TEST_F(ZoomForm, ZoomInNarrowsBothAxesUntilTheCategoryAxisWouldVanish) {
  Axes(0, 30, 0, 2.1);
  Open();
  Click(5);
  // The step 1 comes off each end: 0..30 becomes 1..29 and 0..2.1 becomes 1..1.1.
  EXPECT_EQ(Limits(), (std::vector<double>{1, 29, 1, 2.1 - 1}));
  // The category axis from 1 to 1.1 cannot lose 1 at each end.
  Click(5);
  EXPECT_EQ(host.Prompts(), (std::vector<std::string>{kRefused}));
  EXPECT_EQ(Limits(), (std::vector<double>{1, 29, 1, 2.1 - 1}));
}

TEST_F(ZoomForm, ZoomInIsRefusedOnANarrowCategoryAxis) {
  // The width 2 less the step 1 at both ends leaves exactly 0, so equality is already refused,
  // while 2.1 still passes in the test above.
  Axes(0, 30, 0, 2);
  // A cell other than A1 is selected beforehand, so a reset of the selection would show.
  host.Sheet(kSheet).Range("C5")->Select();
  Open();
  Click(5);
  EXPECT_EQ(host.Prompts(), (std::vector<std::string>{kRefused}));
  EXPECT_EQ(Limits(), (std::vector<double>{0, 30, 0, 2}));
  EXPECT_EQ(host.App().ActiveCell()->Address(), "$C$5");  // the selection is left alone
}

TEST_F(ZoomForm, ZoomInIsRefusedOnANarrowValueAxisToo) {
  // The category axis has room to spare, yet it stays as it was: one axis that is too narrow
  // blocks both.
  Axes(0, 2, -10, 10);
  Open();
  Click(5);
  EXPECT_EQ(host.Prompts(), (std::vector<std::string>{kRefused}));
  EXPECT_EQ(Limits(), (std::vector<double>{0, 2, -10, 10}));
}

TEST_F(ZoomForm, ZoomOutNeverRefuses) {
  Axes(0, 2, 0, 2);
  Open();
  // ComboBox2 holds the zoom step, separate from the pan step. With 10 at each end, 0..2 becomes
  // -10..12 on both axes.
  Control("ComboBox2").UserInput("10");
  Click(6);
  EXPECT_EQ(Limits(), (std::vector<double>{-10, 12, -10, 12}));
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ZoomForm, TheKeyIsAPositionOrAChartName) {
  Axes(40, 52, -6, 6);
  Open();
  // The chart is addressed by name here, and the pan by 1 moves the minimum from 40 to 41.
  Control("TextBox1").UserInput("グラフ 1");
  Click(1);
  EXPECT_EQ(Limits()[0], 41);
  // No second chart on this sheet, no chart of that name: the click changes nothing, and its
  // frame says which command failed.
  for (const char* key : {"2", "グラフ 9", ""}) {
    Control("TextBox1").UserInput(key);
    Click(1);
    EXPECT_EQ(Limits()[0], 41) << key;
  }
  // One failure is reported for each of the three keys, so an earlier failure does not stop later
  // clicks from running.
  EXPECT_EQ(palvex::testing_support::FailedCommands(host.Prompts()),
            std::vector<std::string>(3, "ChartZoomForm_CommandButton1_Click"));
  EXPECT_TRUE(host.Sheet(kSheet).ProtectContents());
}

TEST_F(ZoomForm, AStepThatIsNoNumberChangesNothing) {
  Axes(40, 52, -6, 6);
  Open();
  // The step is read as a number before an axis is written, so a text leaves all four limits
  // alone.
  Control("ComboBox1").UserInput("abc");
  Click(1);
  EXPECT_EQ(Limits(), (std::vector<double>{40, 52, -6, 6}));
}

TEST_F(ZoomForm, EachClickWorksOnTheSheetActiveAtThatMoment) {
  Open();
  // The form was opened on the end mill sheet; the sheet changes while it stays open, and the key
  // "1" now means the first chart of the newly active sheet.
  host.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").Select();
  auto other = host.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").ChartObject(1);
  host.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").Unprotect();
  other->Axes(host::kValueAxis)->SetMinimumScale(10);
  other->Axes(host::kValueAxis)->SetMaximumScale(20);
  host.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").Protect();
  Click(2);
  // Button 2 lowers the axis by the preset step 1, from 10..20 to 9..19.
  EXPECT_EQ(other->Axes(host::kValueAxis)->MinimumScale(), 9);
  EXPECT_EQ(other->Axes(host::kValueAxis)->MaximumScale(), 19);
}

}  // namespace
}  // namespace palvex::charts
