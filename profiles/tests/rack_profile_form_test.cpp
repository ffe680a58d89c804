// The rack profile form driven as a person drives it: opened modally from the hob generation
// sheet, categories and profiles chosen, boxes ticked, and the rack transferred to C19..C29.
#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include <functional>

#include "headless/platform/entry_invocation.h"
#include "headless/forms/headless_control.h"
#include "headless/forms/headless_form.h"
#include "headless/forms/headless_forms.h"
#include "headless/test_host.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/reset_registry.h"

namespace palvex {
namespace {

using palvex::testing_support::FailedCommands;

constexpr const char* kForm = "RackProfileForm";
constexpr const char* kHob = "ホブ創成図";

struct RackFormHost {
  headless::TestHost host;
  headless::HeadlessForms* forms = nullptr;
  // The user's steps on the shown form; then the form is closed with its close box, unless
  // hideOnly leaves it loaded.
  std::function<void(headless::HeadlessForm&)> play;
  bool hideOnly = false;

  RackFormHost() {
    ResetRegistry::ResetAll();
    auto owned = headless::HeadlessForms::FromFolder(headless::DefaultTemplateFolder() + "/forms");
    forms = owned.get();
    forms->SetModalLoop([this](headless::HeadlessForm& form) {
      if (play) play(form);
      if (hideOnly) form.Hide();
      else forms->CloseByUser(kForm);
    });
    host.App().InstallForms(std::move(owned));
    host.Sheet(kHob).Activate();
  }
  ~RackFormHost() { ResetRegistry::ResetAll(); }

  void Open(double mn, double alpha) {
    const EntryDescriptor* open = EntryTable::Find("OpenRackProfileForm");
    ASSERT_NE(open, nullptr);
    std::vector<Value> arguments{Value(mn), Value(alpha)};
    headless::InvokeEntry(*open, arguments);
    EXPECT_TRUE(forms->Failures().empty()) << forms->Failures().front();
    EXPECT_TRUE(forms->UnresolvedEntries().empty()) << forms->UnresolvedEntries().front();
  }
  static headless::HeadlessControl& Control(headless::HeadlessForm& form, const std::string& name) {
    return static_cast<headless::HeadlessControl&>(form.Controls(name));
  }
  // Picks a category and a profile, then ticks the given boxes.
  void Choose(const std::string& category, const std::string& profile, std::vector<std::string> ticks = {}) {
    play = [=](headless::HeadlessForm& form) {
      Control(form, "ComboBox1").UserInput(category);
      Control(form, "ComboBox2").UserInput(profile);
      for (const auto& box : ticks) Control(form, box).UserClick();
      Control(form, "CommandButton1").UserClick();
    };
  }
  Value Hob(int32_t row) { return host.Sheet(kHob).Cells(row, 3)->GetValue(); }
};

TEST(RackProfileForm, PreShavingRackWithProtuberanceIsTransferredUnrounded) {
  RackFormHost h;
  std::map<std::string, std::string> captions;
  h.Choose("前加工用歯形", "プリシェービング歯形", {"CheckBox2"});
  auto choose = h.play;
  h.play = [&](headless::HeadlessForm& form) {
    choose(form);
    for (const char* l : {"Label_hk", "Label_s", "Label_h", "Label_r", "Label_prochu", "Label_p_h", "Label_p_theta",
                          "Label_p_c"})
      captions[l] = form.Controls(l).Caption();
  };
  h.Open(2, 20);
  const double pi = Constants().pi;
  const double amount = 0.75 * 0.05 / 2;  // 0.01875
  const Value expected[] = {Value(1.35 * 2), Value((pi / 2 + 0.02) * 2 - 0.05), Value(2.6 * 2), Value(0.3 * 2),
                            Value("なし"), Value(0.0), Value(0.0), Value("あり"), Value(amount), Value(5.0),
                            Value(0.2974 * 2 + 11.0828 * amount)};
  for (int32_t k = 0; k < 11; ++k) EXPECT_EQ(h.Hob(19 + k), expected[k]) << "C" << 19 + k << " " << vb::CStr(h.Hob(19 + k));
  EXPECT_EQ(captions["Label_hk"], "2.7");
  EXPECT_EQ(captions["Label_s"], "3.132");
  EXPECT_EQ(captions["Label_h"], "5.2");
  EXPECT_EQ(captions["Label_r"], "0.6");
  EXPECT_EQ(captions["Label_prochu"], "あり");
  EXPECT_EQ(captions["Label_p_h"], "0.019");
  EXPECT_EQ(captions["Label_p_theta"], "5");
  EXPECT_EQ(captions["Label_p_c"], "0.803");
  EXPECT_FALSE(h.forms->IsLoaded(kForm));
}

TEST(RackProfileForm, PreGrindingRackAtFourteenAndAHalfDegrees) {
  RackFormHost h;
  h.Choose("前加工用歯形", "プリグラインディング歯形", {"CheckBox2"});
  h.Open(3, 14.5);
  EXPECT_EQ(h.Hob(20), Value((Constants().pi / 2 + 0.02) * 3 - 0.25));
  EXPECT_EQ(h.Hob(26), Value("あり"));
  const double amount = 0.7 * 0.25 / 2;  // 0.0875
  EXPECT_EQ(h.Hob(27), Value(amount));
  EXPECT_EQ(h.Hob(28), Value(6.0));
  EXPECT_EQ(h.Hob(29), Value(0.2849 * 3 + 9.4617 * amount));
}

TEST(RackProfileForm, OtherPressureAngleKeepsTheTipRadiusAndTheSheetsAngle) {
  RackFormHost h;
  h.play = [](headless::HeadlessForm& form) {
    RackFormHost::Control(form, "ComboBox1").UserInput("JIS インボリュートスプライン");
    RackFormHost::Control(form, "ComboBox2").UserInput("新JIS 平底型（PA30°）");
    RackFormHost::Control(form, "ComboBox1").UserInput("仕上げ用歯形");
    RackFormHost::Control(form, "ComboBox2").UserInput("標準歯形");
    RackFormHost::Control(form, "CommandButton1").UserClick();
  };
  h.Open(2, 25);
  EXPECT_EQ(h.Hob(19), Value(1.25 * 2));
  EXPECT_EQ(h.Hob(22), Value(0.2 * 2));  // from the profile chosen before
  EXPECT_EQ(h.host.Cell(kHob, "C7"), Value(20.0));
}

TEST(RackProfileForm, NewFormAtOtherAngleLeavesTipRadiusZeroAndTransferBeforeAnyProfileWritesZeros) {
  RackFormHost h;
  h.Choose("仕上げ用歯形", "標準歯形");
  h.Open(2, 25);
  EXPECT_EQ(h.Hob(22), Value(0.0));
  h.play = [](headless::HeadlessForm& form) { RackFormHost::Control(form, "CommandButton1").UserClick(); };
  h.Open(2, 20);
  for (int32_t row = 19; row <= 22; ++row) EXPECT_EQ(h.Hob(row), Value(0.0)) << row;
  EXPECT_EQ(h.Hob(23), Value("なし"));
  EXPECT_EQ(h.Hob(26), Value("なし"));
}

TEST(RackProfileForm, TipChamferBoxShowsTheNoticeButWritesNothing) {
  RackFormHost h;
  std::string chamferCaption;
  h.Choose("仕上げ用歯形", "トッピング歯形", {"CheckBox1"});
  auto choose = h.play;
  h.play = [&](headless::HeadlessForm& form) {
    choose(form);
    chamferCaption = form.Controls("Label_chamfer").Caption();
  };
  h.Open(2, 20);
  EXPECT_EQ(h.host.Prompts(), std::vector<std::string>{"面取りは、まだ設定出来ていません"});
  EXPECT_EQ(chamferCaption, "あり");
  EXPECT_EQ(h.Hob(21), Value(2.25 * 2));
  EXPECT_EQ(h.Hob(23), Value("なし"));
  EXPECT_EQ(h.Hob(24), Value(0.0));
  EXPECT_EQ(h.Hob(25), Value(0.0));
}

TEST(RackProfileForm, ChoosingAnotherProfileUnticksTheProtuberanceThroughItsHandler) {
  RackFormHost h;
  bool boxTicked = true, boxVisible = true;
  std::string amountCaption;
  h.play = [&](headless::HeadlessForm& form) {
    RackFormHost::Control(form, "ComboBox1").UserInput("前加工用歯形");
    RackFormHost::Control(form, "ComboBox2").UserInput("プリシェービング歯形");
    RackFormHost::Control(form, "CheckBox2").UserClick();
    RackFormHost::Control(form, "ComboBox2").UserInput("プリグラインディング歯形");
    boxTicked = form.Controls("CheckBox2").GetValue() == Value(true);
    boxVisible = form.Controls("CheckBox2").Visible();
    amountCaption = form.Controls("Label_p_h").Caption();
    RackFormHost::Control(form, "CommandButton1").UserClick();
  };
  h.Open(2, 20);
  EXPECT_FALSE(boxTicked);
  EXPECT_TRUE(boxVisible);
  EXPECT_EQ(amountCaption, "0");
  EXPECT_EQ(h.Hob(26), Value("なし"));
  for (int32_t row = 27; row <= 29; ++row) EXPECT_EQ(h.Hob(row), Value(0.0)) << row;
  // The box's change event ran on the code's untick as on the click.
  const auto& events = h.forms->Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "RackProfileForm.CheckBox2.Change"), 2);
}

// The stub rack is defined for 20 degrees; at another angle its values are still what the
// transfer writes, so the captions show them, not those of the profile chosen before.
TEST(RackProfileForm, StubRackAtOtherAngleShowsTheValuesItTransfers) {
  for (double alpha : {14.5, 20.0, 25.0}) {
    SCOPED_TRACE(alpha);
    RackFormHost h;
    std::vector<std::string> captions;
    std::string chamferCaption;
    bool chamferTicked = true;
    h.play = [&](headless::HeadlessForm& form) {
      RackFormHost::Control(form, "ComboBox1").UserInput("JIS インボリュートスプライン");
      RackFormHost::Control(form, "ComboBox2").UserInput("新JIS 丸底型（PA30°）");
      RackFormHost::Control(form, "CheckBox1").UserClick();
      RackFormHost::Control(form, "ComboBox1").UserInput("仕上げ用歯形");
      RackFormHost::Control(form, "ComboBox2").UserInput("標準低歯（スタブ）歯形");
      for (const char* label : {"Label_hk", "Label_s", "Label_h", "Label_r"})
        captions.push_back(form.Controls(label).Caption());
      chamferCaption = form.Controls("Label_chamfer").Caption();
      chamferTicked = form.Controls("CheckBox1").GetValue() == Value(true);
      RackFormHost::Control(form, "CommandButton1").UserClick();
    };
    h.Open(3, alpha);
    // m = 3: addendum 1 m, thickness pi/2 m = 4.71238898038469, whole depth 2 m, tip radius 0.3 m.
    EXPECT_EQ(captions, (std::vector<std::string>{"3", "4.712", "6", "0.9"}));
    EXPECT_EQ(chamferCaption, "なし");
    EXPECT_FALSE(chamferTicked);
    EXPECT_EQ(h.Hob(19), Value(1.0 * 3));
    EXPECT_EQ(h.Hob(21), Value(2.0 * 3));
    EXPECT_EQ(h.Hob(22), Value(0.3 * 3));
  }
}

TEST(RackProfileForm, CategoryListDoesNotGrowWhenTheLoadedFormOpensAgain) {
  RackFormHost h;
  h.hideOnly = true;
  h.Open(2, 20);
  h.Open(2, 20);
  ASSERT_TRUE(h.forms->IsLoaded(kForm));
  host::Control& categories = h.forms->Get(kForm).Controls("ComboBox1");
  ASSERT_EQ(categories.ListCount(), 4);
  EXPECT_EQ(categories.List(3), Value("DIN・ANSI・SAE インボリュートスプライン"));
}

TEST(RackProfileForm, TextThatIsNoCategoryLeavesTheProfileListEmpty) {
  RackFormHost h;
  int32_t profiles = -1;
  h.play = [&](headless::HeadlessForm& form) {
    RackFormHost::Control(form, "ComboBox1").UserInput("仕上げ用歯形");
    RackFormHost::Control(form, "ComboBox1").UserInput("仕上げ用");
    profiles = form.Controls("ComboBox2").ListCount();
  };
  h.Open(2, 20);
  EXPECT_EQ(profiles, 0);
}

TEST(RackProfileForm, ModuleCaptionThatIsNoNumberEndsTheProfileHandlerWithItsErrorMessage) {
  RackFormHost h;
  h.play = [](headless::HeadlessForm& form) {
    form.Controls("Label_mn").SetCaption("abc");
    RackFormHost::Control(form, "ComboBox1").UserInput("仕上げ用歯形");
    RackFormHost::Control(form, "ComboBox2").UserInput("標準歯形");
    RackFormHost::Control(form, "CommandButton1").UserClick();
  };
  h.Open(2, 20);
  EXPECT_EQ(FailedCommands(h.host.Prompts()), std::vector<std::string>{"RackProfileForm_ComboBox2_Change"});
  EXPECT_EQ(h.Hob(19), Value(0.0));
}

}  // namespace
}  // namespace palvex
