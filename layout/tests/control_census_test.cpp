// The catalogue of the forms' controls and of the sheet buttons against the workbook template:
// every catalogued control stands on its form with its kind, and a template that lacks one, or
// has it of another kind, is refused at the start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless/headless_application.h"
#include "headless/forms/headless_forms.h"
#include "headless/host_session.h"
#include "layout/control_census.h"
#include "layout/form_controls.h"
#include "layout/tests/trimmed_template.h"
#include "layout/workbook_census.h"
#include "runtime/runtime_error.h"

namespace palvex::layout {
namespace {

// Loads a template folder, installs the forms from its forms subfolder and returns what the
// control census adds to an empty list. The forms are installed before the census runs because it
// looks for the controls on them. The application lasts for this call alone; the result is plain
// strings.
std::vector<std::string> MissingControlsOf(const std::string& folder) {
  headless::HeadlessApplication app(folder);
  app.InstallForms(headless::HeadlessForms::FromFolder(folder + "/forms"));
  std::vector<std::string> missing;
  AddMissingControls(app, missing);
  return missing;
}

TEST(ControlCensus, TemplateHoldsEveryCataloguedControlOfItsKind) {
  // Compared with an empty list instead of testing for emptiness, so a failure prints the entries
  // found.
  EXPECT_EQ(MissingControlsOf(headless::DefaultTemplateFolder()), std::vector<std::string>{});
}

TEST(ControlCensus, FamiliesNameTheirMembersFromTheFirstNumber) {
  EXPECT_EQ(NcProgramControls::kRowOffsetNumbers.Name(1), "TextBox13");
  // Member k carries the family's first number plus k - 1: with 60 for member 12, this family
  // starts at 49 and covers TextBox49 to TextBox60.
  EXPECT_EQ(NcProgramControls::kRowToolKinds.Name(12), "TextBox60");
  EXPECT_EQ(NcProgramControls::kCoordProgramNumbers.Name(13), "TextBox_C13");
  EXPECT_EQ(DatePickerControls::kDays.Name(37), "Label37");
}

// One change to a template file and the complete list of entries it must produce, in order.
struct ControlCase {
  const char* name;
  const char* file;
  const char* removed;   // prefixes of the lines taken out, separated by ';'
  const char* appended;  // lines added at the end of the file
  std::vector<std::string> reported;
};

// Makes GoogleTest show the case's name where it would otherwise print the struct's contents.
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class ControlCensusRefuses : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlCensusRefuses, NamesEachMissingOrMistypedControl) {
  const ControlCase& c = GetParam();
  // Removal comes first and the append second, so a case can replace a line that declares a
  // numbered range. Taking out TextBox{1..60} and adding TextBox{1..59} drops just TextBox60.
  TrimmedTemplate trimmed(c.file, c.removed);
  trimmed.Append(c.file, c.appended);
  // Equality of the whole list also fails on surplus entries, for instance if neighbours of the
  // changed control were reported too.
  EXPECT_EQ(MissingControlsOf(trimmed.Folder()), c.reported);
}

// A gap inside a range is made by splitting it: 1..4 and 6..11 leave out number 5. In the kind
// case ComboBox14 comes back as a TextBox, so it is found by name and the entry states both the
// expected and the actual kind.
INSTANTIATE_TEST_SUITE_P(
    Items, ControlCensusRefuses,
    ::testing::Values(
        ControlCase{"Control", "forms/NcProgramForm.form", "control TextBox_MP ", "",
                    {"form NcProgramForm: TextBox \"TextBox_MP\""}},
        ControlCase{"Kind",
                    "forms/NcProgramForm.form",
                    "control ComboBox{14..17} ",
                    "control ComboBox14 TextBox\ncontrol ComboBox{15..17} ComboBox\n",
                    {"form NcProgramForm: ComboBox \"ComboBox14\" is a TextBox"}},
        ControlCase{"FamilyMember", "forms/NcProgramForm.form", "control TextBox{1..60} ",
                    "control TextBox{1..59} TextBox\n", {"form NcProgramForm: TextBox \"TextBox60\""}},
        ControlCase{"ProcessCheckBox", "forms/NcProgramForm.form", "control CheckBox{1..13} ",
                    "control CheckBox{1..12} CheckBox\n", {"form NcProgramForm: CheckBox \"CheckBox13\""}},
        ControlCase{"DiskCutterOnly", "forms/DiskCutterForm.form", "control TextBox_d{1..11} ",
                    "control TextBox_d{1..4} TextBox\ncontrol TextBox_d{6..11} TextBox\n",
                    {"form DiskCutterForm: TextBox \"TextBox_d5\""}},
        // Past the rows the end mill lacks, its own controls are still held.
        ControlCase{"EndMillAfterDiskCutterOnly", "forms/EndMillForm.form", "control TextBox{1..8} ",
                    "control TextBox{1..4} TextBox\ncontrol TextBox{6..8} TextBox\n",
                    {"form EndMillForm: TextBox \"TextBox5\""}},
        ControlCase{"SheetButton", "sheets/wsHobGeneration.sheet", "button CommandButton_obdOnOff ", "",
                    {"sheet wsHobGeneration: button \"CommandButton_obdOnOff\""}}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

TEST(ControlCensus, NamesAMissingFormOnce) {
  TrimmedTemplate trimmed("forms/DatePickerForm.form", "");
  // Deletes the form's file altogether. The census must then give a single entry for the form, not
  // one for each of its controls.
  trimmed.Remove("forms/DatePickerForm.form");
  EXPECT_EQ(MissingControlsOf(trimmed.Folder()), std::vector<std::string>{"form DatePickerForm"});
}

TEST(ControlCensus, LibraryRefusesATemplateWithAControlOfAnotherKind) {
  TrimmedTemplate trimmed("forms/RackProfileForm.form", "control Label_p_c ");
  trimmed.Append("forms/RackProfileForm.form", "control Label_p_c TextBox\n");
  // Goes through a complete session start with the library loaded, not through the census
  // function, to show that the library itself stops on such a template.
  headless::HostSessionOptions options;
  options.loadLibrary = true;
  options.templateFolder = trimmed.Folder();
  headless::HostSession session(options);
  try {
    // Start has to throw; coming back from it means that the template was accepted.
    session.Start();
    ADD_FAILURE() << "the library took a form whose label is a text box";
  } catch (const RuntimeError& e) {
    // A substring search, because the description may carry more text around the census entry.
    EXPECT_NE(e.Description().find("form RackProfileForm: Label \"Label_p_c\" is a TextBox"), std::string::npos)
        << e.Description();
  }
}

}  // namespace
}  // namespace palvex::layout
