/*
 * Tests the headless forms from two sides: calls made by code, and a user's typing, clicking and
 * closing. A design written as text binds form events to the entries registered at the top, and
 * these entries push a line onto Seen(), so a test can check which events ran, in what order and
 * with which values. The entries are free functions, so they reach the forms under test through
 * Runtime(), which the fixture sets up and clears again. The last tests read designs without the
 * fixture, among them the template's own forms.
 */
#include "headless/forms/headless_forms.h"

#include <gtest/gtest.h>

#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// What the test entries saw, and the runtime they work on.
std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}
HeadlessForms*& Runtime() {
  static HeadlessForms* runtime = nullptr;
  return runtime;
}
// FormsTest_QueryClose copies this into its cancel argument: 0 lets the form close, and 1 keeps it
// open.
int16_t& CancelToGive() {
  static int16_t cancel = 0;
  return cancel;
}

}  // namespace
}  // namespace palvex::headless

using palvex::headless::Runtime;
using palvex::headless::Seen;

static void FormsTest_Initialize() {
  palvex::RunCommandFrame([] { Seen().push_back("Initialize"); });
}
// The design finds the entry by this registered name, so the two spellings must agree; a name that
// is not found ends up in UnresolvedEntries().
PALVEX_REGISTER_COMMAND(FormsTest_Initialize);

// The arguments are those the design lists as @cancel and @closemode. The answer goes back through
// cancel; closeMode is 1 when code unloads the form and 0 when the user closes it.
static void FormsTest_QueryClose(int16_t* cancel, int16_t* closeMode) {
  palvex::RunCommandFrame([&] {
    Seen().push_back("QueryClose " + std::to_string(*closeMode));
    *cancel = palvex::headless::CancelToGive();
  });
}
PALVEX_REGISTER_COMMAND(FormsTest_QueryClose);

static void FormsTest_Terminate() {
  palvex::RunCommandFrame([] { Seen().push_back("Terminate"); });
}
PALVEX_REGISTER_COMMAND(FormsTest_Terminate);

// Reads the control back while its change event runs: the value must already be the new one.
static void FormsTest_BoxN_Change(int16_t* n) {
  palvex::RunCommandFrame([&] {
    const std::string name = "Box" + std::to_string(*n);
    Seen().push_back(name + " " + palvex::vb::CStr(Runtime()->Get("FormsTestForm").Controls(name).GetValue()));
  });
}
PALVEX_REGISTER_COMMAND(FormsTest_BoxN_Change);

// @control in the design passes the control itself as an object, so one entry can serve all three
// option buttons.
static void FormsTest_Option_Change(palvex::Value* control) {
  palvex::RunCommandFrame([&] {
    auto c = control->ObjectAs<palvex::host::Control>();
    Seen().push_back(c->Name() + " " + palvex::vb::CStr(c->GetValue()));
  });
}
PALVEX_REGISTER_COMMAND(FormsTest_Option_Change);

static void FormsTest_Close_Click() {
  palvex::RunCommandFrame([] {
    Seen().push_back("Close clicked");
    // Unloads the form from inside its own click event, while the modal loop that sent the click
    // is still running.
    Runtime()->Unload("FormsTestForm");
  });
}
PALVEX_REGISTER_COMMAND(FormsTest_Close_Click);

namespace palvex::headless {
namespace {

// Box{1..2} stands for two controls, and {n} becomes the number of the one being made: Box2 starts
// with the text "start 2" and passes 2 to its change entry. Unbound names an entry that is
// deliberately not registered.
const char* const kDesign = R"(# a form of this test
form FormsTestForm
caption テスト
modal yes
on Initialize FormsTest_Initialize
on QueryClose FormsTest_QueryClose @cancel @closemode
on Terminate FormsTest_Terminate
control Box{1..2} TextBox
  value start {n}
  on Change FormsTest_BoxN_Change {n}
control List ComboBox
  item 0.01
  item 0.1
control Choice ComboBox
  style 2
  item A
  item B
control Option{1..3} OptionButton
  group GroupA
  on Change FormsTest_Option_Change @control
control Tick CheckBox
  value True
control Title Label
  caption 1.5
control Pages MultiPage
  pages 2
  hidden-page 1
control Closer CommandButton
  caption 閉じる
  on Click FormsTest_Close_Click
control Unbound CommandButton
  on Click FormsTest_NoSuchEntry
)";

class FormsTest : public ::testing::Test {
 protected:
  // Seen() and CancelToGive() are static and outlive a single test, so they are reset here;
  // otherwise one test's events would show up in the next.
  FormsTest() : forms_({{"FormsTestForm", ParseFormDesign(kDesign, "test.form")}}) {
    Runtime() = &forms_;
    Seen().clear();
    CancelToGive() = 0;
  }
  ~FormsTest() override { Runtime() = nullptr; }
  // Creates the form if none is loaded. After an unload this starts a new one and adds
  // "Initialize" to Seen(), which is why tests call it before clearing the list.
  HeadlessForm& Form() { return forms_.Instance("FormsTestForm"); }
  HeadlessForms forms_;
};

TEST_F(FormsTest, DefaultInstanceIsCreatedOnFirstUseAndFreshAfterUnload) {
  EXPECT_FALSE(forms_.IsLoaded("FormsTestForm"));
  // Reading a control creates the instance.
  EXPECT_EQ(forms_.Get("FormsTestForm").Controls("Box1").GetValue(), Value("start 1"));
  EXPECT_TRUE(forms_.IsLoaded("FormsTestForm"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Initialize"}));
  EXPECT_EQ(Form().Caption(), "テスト");
  Form().Control("Box1").SetValue(Value("edited"));
  // Changes page visibility as well as a value, so that the checks after the unload cover both
  // kinds of state.
  Form().Control("Pages").SetPageVisible(1, true);
  Seen().clear();

  forms_.Unload("FormsTestForm");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"QueryClose 1", "Terminate"}));
  EXPECT_FALSE(forms_.IsLoaded("FormsTestForm"));

  Seen().clear();
  EXPECT_EQ(Form().Control("Box1").Text(), "start 1");  // the design again
  EXPECT_FALSE(Form().Control("Pages").PageVisible(1));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Initialize"}));
}

// The host language's End: the shown form is gone without QueryClose or Terminate, and the
// next use starts from the design.
TEST_F(FormsTest, EndDropsEveryFormWithoutItsEvents) {
  Form().Control("Box1").SetValue(Value("edited"));
  Form().Show(false);
  Seen().clear();
  forms_.EndAll();
  EXPECT_TRUE(Seen().empty());
  EXPECT_FALSE(forms_.IsLoaded("FormsTestForm"));
  EXPECT_FALSE(forms_.IsShown("FormsTestForm"));
  EXPECT_EQ(Form().Control("Box1").Text(), "start 1");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Initialize"}));
}

TEST_F(FormsTest, ChangeFromCodeFiresAtOnceAndOnlyOnARealChange) {
  Form();
  Seen().clear();
  Form().Control("Box2").SetValue(Value(2.5));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Box2 2.5"}));
  // The box already shows 2.5 from the number set above, so the same content given as text is no
  // change and fires nothing.
  Form().Control("Box2").SetText("2.5");
  EXPECT_EQ(Seen().size(), 1u);
  Form().Control("Option1").SetValue(Value(true));
  // Turning on Option3 turns off Option1 in the same group. The chosen button reports first, then
  // the one switched off; Option2 was off already and stays silent.
  Form().Control("Option3").SetValue(Value(true));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Box2 2.5", "Option1 True", "Option3 True", "Option1 False"}));
  EXPECT_EQ(Form().Control("Option2").GetValue(), Value(false));
  EXPECT_EQ(Form().Control("Tick").GetValue(), Value(true));
  EXPECT_EQ(Form().Control("Title").GetValue(), Value("1.5"));
  // The design binds no Click to the option buttons, so this also shows that Events() lists events
  // without an entry.
  EXPECT_EQ(forms_.Events().back(), "FormsTestForm.Option1.Click");
}

TEST_F(FormsTest, ComboBoxListIndexValueAndClear) {
  HeadlessControl& list = Form().Control("List");
  list.AddItem(Value(10.0));
  EXPECT_EQ(list.ListCount(), 3);
  // Indexes count from 0, so the item added after the two of the design is number 2, and the
  // number 10.0 is listed as the text "10".
  EXPECT_EQ(list.List(2), Value("10"));
  list.SetListIndex(1);
  EXPECT_EQ(list.GetValue(), Value("0.1"));
  list.SetValue(Value("5"));  // outside the list: accepted
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "5");
  // Setting a text that equals a list entry selects that entry again.
  list.SetValue(Value("0.01"));
  EXPECT_EQ(list.ListIndex(), 0);
  list.ClearList();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.Text(), "0.01");  // an editable box keeps its text

  HeadlessControl& choice = Form().Control("Choice");
  EXPECT_EQ(choice.Style(), 2);
  choice.SetListIndex(1);
  EXPECT_EQ(choice.Text(), "B");
  // With style 2 the text goes with the list, unlike the editable box above.
  choice.ClearList();
  EXPECT_EQ(choice.Text(), "");
  EXPECT_THROW(choice.SetListIndex(0), RuntimeError);
}

TEST_F(FormsTest, ModalShowRunsTheLoopUntilTheFormIsClosed) {
  // The loop plays the user: Show calls it with the form on screen, and the form has to be closed
  // by the time it returns.
  forms_.SetModalLoop([&](HeadlessForm& form) {
    Seen().push_back("loop " + form.Name());
    form.Control("Box1").UserInput("typed");
    form.Control("Closer").UserClick();
  });
  Form().Show();
  EXPECT_FALSE(forms_.IsLoaded("FormsTestForm"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Initialize", "loop FormsTestForm", "Box1 typed", "Close clicked",
                                              "QueryClose 1", "Terminate"}));
}

TEST_F(FormsTest, ModalFormLeftOpenOrWithoutALoopIsAnError) {
  // No loop has been set yet, so nothing could close the form. Show must fail and also leave the
  // form hidden, or the next Show would meet a form already shown.
  EXPECT_THROW(Form().Show(true), RuntimeError);
  EXPECT_FALSE(Form().Visible());
  // This loop returns without closing the form, which is an error too.
  forms_.SetModalLoop([](HeadlessForm&) {});
  EXPECT_THROW(Form().Show(), RuntimeError);
  // Modeless: Show returns at once, and a second modal Show of the shown form is refused.
  forms_.Unload("FormsTestForm");
  Form().Show(false);
  EXPECT_TRUE(forms_.IsShown("FormsTestForm"));
  EXPECT_THROW(Form().Show(true), RuntimeError);
}

TEST_F(FormsTest, UserCloseBoxCanBeRefusedByQueryClose) {
  Form().Show(false);
  Seen().clear();
  CancelToGive() = 1;
  // The refused attempt still runs QueryClose, hence the two "QueryClose 0" lines below, but
  // Terminate waits for the attempt that succeeds.
  EXPECT_FALSE(forms_.CloseByUser("FormsTestForm"));
  EXPECT_TRUE(forms_.IsShown("FormsTestForm"));
  CancelToGive() = 0;
  EXPECT_TRUE(forms_.CloseByUser("FormsTestForm"));
  EXPECT_FALSE(forms_.IsLoaded("FormsTestForm"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"QueryClose 0", "QueryClose 0", "Terminate"}));
}

TEST_F(FormsTest, UserActsOnlyOnShownEnabledControlsAndListEntries) {
  HeadlessControl& box = Form().Control("Box1");
  EXPECT_THROW(box.UserInput("x"), RuntimeError);  // the form is not shown
  Form().Show(false);
  box.SetEnabled(false);
  EXPECT_THROW(box.UserInput("x"), RuntimeError);
  // Choice has style 2 and lists A and B, so a user cannot enter C.
  EXPECT_THROW(Form().Control("Choice").UserInput("C"), RuntimeError);
  Form().Control("Choice").UserInput("B");
  EXPECT_EQ(Form().Control("Choice").ListIndex(), 1);
  Form().Control("Tick").UserClick();
  EXPECT_EQ(Form().Control("Tick").GetValue(), Value(false));
  EXPECT_THROW(Form().Control("Pages").UserInput("1"), RuntimeError);  // hidden page
  // A click whose entry cannot be found does not throw; the name is collected for the caller to
  // inspect.
  Form().Control("Unbound").UserClick();
  EXPECT_EQ(forms_.UnresolvedEntries(), (std::vector<std::string>{"FormsTest_NoSuchEntry"}));
}

TEST_F(FormsTest, UnknownNamesAndMissingMembersAreHostErrors) {
  EXPECT_THROW(forms_.Get("NoSuchForm"), RuntimeError);
  EXPECT_THROW(Form().Controls("box1"), RuntimeError);  // names are exact
  try {
    Form().Control("Box1").Caption();
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    // 438 is the host language's error for a property or method the object does not support.
    EXPECT_EQ(e.Number(), 438);
  }
  EXPECT_THROW(Form().Control("Tick").AddItem(Value("x")), RuntimeError);
  EXPECT_THROW(Form().Control("Box1").SetValue(Value::Null()), RuntimeError);
}

TEST(FormDesign, UnreadableLinesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"caption x\n", "line 1"},
      {"form F\ncontrol A Slider\n", "line 2"},
      {"form F\n\n# c\ncontrol A TextBox\n  style two\n", "line 5"},
      {"form F\non Change X\n", "line 2"},
      {"form F\ncontrol A{3..1} TextBox\n", "line 2"},
      {"form F\ncontrol A TextBox\ncontrol A Label\n", "line 3"},
      {"form F\nmodal maybe\n", "line 2"},
  };
  for (const auto& [text, where] : cases) {
    try {
      ParseFormDesign(text, "f.form");
      ADD_FAILURE() << text;
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.Description().find(std::string("f.form ") + where), std::string::npos) << e.Description();
    }
  }
}

TEST(FormDesign, TemplateFormsLoadWithTheirControls) {
  auto designs = LoadFormDesigns(std::string(PALVEX_SOURCE_DIR) + "/workbook/template/forms");
  // An exact count, so a form added to or removed from the template folder means changing this
  // number.
  EXPECT_EQ(designs.size(), 9u);
  // This resolver finds no entry for any name, so the template's forms are created without running
  // event code.
  HeadlessForms forms(designs, [](const std::string&) { return nullptr; });
  auto& nc = forms.Instance("NcProgramForm");
  EXPECT_EQ(nc.Caption(), "NCプログラムの作成");
  EXPECT_TRUE(nc.Design().modal);
  for (const char* name : {"ComboBox_ConfigList", "TextBox_PP6", "TextBox_C13", "TextBox_O13", "TextBox_P10", "ToggleButton3",
                           "ComboBox17", "TextBox60", "CommandButton_up11", "CheckBox_memorize", "Label111", "MultiPage1"})
    EXPECT_NO_THROW(nc.Control(name)) << name;
  EXPECT_EQ(nc.Control("MultiPage1").PageCount(), 2);
  EXPECT_EQ(nc.Control("ToggleButton2").Caption(), "OFF");
  EXPECT_EQ(forms.Instance("DiskCutterForm").Control("TextBox_d11").Type(), "TextBox");
  EXPECT_FALSE(forms.Instance("RootPassForm").Design().modal);
  EXPECT_EQ(forms.Instance("ThicknessConversionForm").Control("OptionButton2").GroupName(), "GroupA");
  EXPECT_EQ(forms.Instance("DatePickerForm").Control("Label37").Binding("Click")->arguments,
            (std::vector<std::string>{"37"}));
  EXPECT_EQ(forms.Instance("ChartZoomForm").Caption(), "グラフ表示範囲の調整");
}

}  // namespace
}  // namespace palvex::headless
