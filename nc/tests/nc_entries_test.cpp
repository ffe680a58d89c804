// The entries of the NC output: declared with their argument forms, and reading NcProgramForm
// when the workbook calls them.
#include <gmock/gmock.h>

#include "headless/forms/headless_forms.h"
#include "layout/form_controls.h"
#include "nc/nc_form_inputs.h"
#include "nc/nc_program_form.h"
#include "nc/tests/nc_fixture.h"
#include "runtime/entry_table.h"

namespace palvex::nc::testing {
namespace {

TEST(NcEntries, EveryProcedureIsOfferedWithItsArgumentForms) {
  const std::vector<std::pair<const char*, const char*>> entries{
      {"CreateCoordinatePrograms", "v"}, {"WriteCoordinatePrograms", ""},    {"CollectCoordinateTables", ""},
      {"CountRoughingRows", "vii"},      {"CountCoordinateRows", "vii"},     {"WriteProcessProgram", "i"},
      {"WriteRoughingProgram", "i"},     {"WriteFlankRoughRootProgram", "i"}, {"WriteFlankFinishProgram", "i"},
      {"WriteTipChamferProgram", "i"},   {"CreateMainProgram", "v"},         {"WriteMainProgramMacroB", "vi"},
      {"WriteMainProgramOsp", "vi"},     {"WriteMainProgramSiemens", "vi"},  {"WriteMainProgramHeidenhain", "vi"},
      {"CopyCoordinateProgramIntoMain", "iiii"}};
  for (const auto& [name, forms] : entries) {
    const EntryDescriptor* e = EntryTable::Find(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, EntryKind::Command) << name;
    EXPECT_STREQ(e->forms, forms) << name;
  }
}

struct NcFormEntries : NcWorkbook {
  void SetUp() override {
    NcWorkbook::SetUp();
    host.App().InstallForms(headless::HeadlessForms::FromFolder(headless::DefaultTemplateFolder() + "/forms"));
  }
  host::Control& Control(const std::string& name) {
    return host.App().UserForms().Get(layout::NcProgramControls::kFormName).Controls(name);
  }
  void Type(const std::string& name, const std::string& text) { Control(name).SetValue(Value(text)); }
  Value NameArray() {
    std::vector<Value> items(names.begin(), names.end());
    return Value(ValueArray::FromList(items));
  }
  void Call(const char* entry, Value& names) {
    void* args[] = {&names};
    Value result;
    EntryTable::Find(entry)->invoke(&result, args);
  }
  // The form as a configuration of the fixture's programs shows it, with one end-mill row.
  void FillForm(const char* dialect) {
    const MainProgramInputs in = Main(dialect, Row::EndMill, false);
    const CoordinateProgramInputs c = Coordinates(dialect);
    Type("ComboBox16", dialect);
    for (int n = 1; n <= 13; ++n) Type("TextBox_C" + std::to_string(n), c.coordProgramNumber[static_cast<size_t>(n)]);
    for (int k = 2; k <= 10; ++k) Type("TextBox_P" + std::to_string(k), c.processProgramText[static_cast<size_t>(k)]);
    for (int i = 1; i <= 6; ++i) Type("TextBox_PP" + std::to_string(i), in.pp[static_cast<size_t>(i)]);
    Type("TextBox_MP", in.mainProgramNumber);
    Type("TextBox_PC", in.programComment);
    Control("CheckBox_integrat").SetValue(Value(false));
    Type("ComboBox1", "エンドミル_歯面仕上げ");
    for (int k = 2; k <= 12; ++k) Control("ComboBox" + std::to_string(k)).SetVisible(false);
    Type("TextBox1", "T12");
    Type("TextBox13", "H12");
    Type("TextBox25", "800");
    Type("TextBox37", "150");
  }
  void TearDown() override { AdjustmentReader() = &ReadAdjustmentInputs; }
};

TEST_F(NcFormEntries, CreateCoordinateProgramsReadsTheDialectAndNumbersFromTheForm) {
  FillForm("FANUC MELDAS");
  Value list = NameArray();
  Call("CreateCoordinatePrograms", list);
  EXPECT_EQ(CoordinateProgram(6), Golden("coord-fanuc-flank-finish-end-mill.txt"));
}

// The run's own message says why it stopped; the entry adds no failure message of its own.
TEST_F(NcFormEntries, AStoppedRunShowsOnlyItsOwnMessage) {
  FillForm("FANUC MELDAS");
  names.resize(26);
  Value list = NameArray();
  Call("CreateCoordinatePrograms", list);
  Value sheet(kEndmilCoordinatesTab);
  int16_t column = 2, n = 9;
  SetPasses(kEndmilCoordinatesTab, 2, {{1, 2, 3}});
  host.Sheet(kEndmilCoordinatesTab).Cells(8, 3)->SetValue(Value("x"));
  void* args[] = {&sheet, &column, &n};
  Value result;
  EntryTable::Find("CountCoordinateRows")->invoke(&result, args);
  EXPECT_THAT(host.Prompts(), ::testing::ElementsAre("変数セットの変数名が足りません。\r\n処理を中止します。",
                                                     "「ｴﾝﾄﾞﾐﾙ加工座標」の8行目の加工座標に数値でないセルが有ります。\r\n処理を中止します。"));
}

// A process number from the workbook outside 1..13 would index the tables of 13 processes out
// of their bounds: each entry that takes one refuses it with a message and writes nothing.
TEST_F(NcFormEntries, ProcessNumbersOutsideOneToThirteenAreRefused) {
  ASSERT_TRUE(Create("FANUC MELDAS", Row::EndMill, false));
  const std::string before = CoordinateProgram(2);
  host.App().Dialogs().ClearRecords();
  std::vector<std::string> expected;
  for (int16_t n : {int16_t{0}, int16_t{14}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
    for (const char* entry : {"WriteRoughingProgram", "WriteFlankRoughRootProgram", "WriteFlankFinishProgram",
                              "WriteTipChamferProgram"}) {
      int16_t number = n;
      void* args[] = {&number};
      Value result;
      EntryTable::Find(entry)->invoke(&result, args);
      expected.push_back("工程番号 " + std::to_string(n) + " の工程は有りません（工程番号は1～13）。\r\n処理を中止します。");
    }
    for (const char* entry : {"CountRoughingRows", "CountCoordinateRows"}) {
      Value sheet(kEndmilCoordinatesTab);
      int16_t column = 2, number = n;
      void* args[] = {&sheet, &column, &number};
      Value result;
      EntryTable::Find(entry)->invoke(&result, args);
      expected.push_back(expected.back());
    }
  }
  EXPECT_EQ(host.Prompts(), expected);
  EXPECT_EQ(CoordinateProgram(2), before);
}

// Where the user meets it: a row whose process is none of the 13 is reported ("工程名称不良")
// and the creation stops at it before the main program sheet is cleared.
TEST_F(NcFormEntries, ARowWithoutAProcessStopsTheCreation) {
  FillForm("FANUC MELDAS");
  Earlier(kMainProgramTab, 3, 2, "O0001(OLD)");
  Type("ComboBox1", "粗１");
  Value list = NameArray();
  const MainProgramInputs fixture = Main("FANUC MELDAS", Row::EndMill, false);
  AdjustmentReader() = [fixture](NcParameterValues& values, ProcessToolTables& tools) {
    values = fixture.parameters;
    tools = fixture.tools;
  };
  Call("CreateMainProgram", list);
  EXPECT_THAT(host.Prompts(), ::testing::ElementsAre("工程名称不良", "工程行 1 の工程名は13の工程のどれでもありません。\r\n処理を中止します。"));
  EXPECT_EQ(vb::CStr(host.Sheet(kMainProgramTab).Cells(3, 2)->GetValue()), "O0001(OLD)");
}

TEST_F(NcFormEntries, CreateMainProgramWritesTheFormsProgramWithTheInstalledAdjustmentReading) {
  FillForm("FANUC MELDAS");
  Value list = NameArray();
  const MainProgramInputs fixture = Main("FANUC MELDAS", Row::EndMill, false);
  AdjustmentReader() = [fixture](NcParameterValues& values, ProcessToolTables& tools) {
    values = fixture.parameters;
    tools = fixture.tools;
  };
  Call("CreateMainProgram", list);
  EXPECT_EQ(MainProgram(), Golden("main-fanuc-end-mill.txt"));
}

TEST_F(NcFormEntries, IntegratedCopyEntryWorksOnTheLastRun) {
  ASSERT_TRUE(Create("OSP", Row::EndMill, false));
  int16_t mainRow = 100, k = 1, count = 1, failed = 0;
  void* args[] = {&mainRow, &k, &count, &failed};
  Value result;
  EntryTable::Find("CopyCoordinateProgramIntoMain")->invoke(&result, args);
  EXPECT_EQ(mainRow, 100 + 20 + 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(vb::CStr(host.Sheet(kMainProgramTab).Cells(101, 2)->GetValue()), "#513 =1.0000");
}

// The template binds the change of the three output switches to one entry with the switch's
// number; each switch shows its own state, and a number that names no switch is refused.
TEST_F(NcFormEntries, ToggleEntryCaptionsTheSwitchOfItsNumber) {
  const EntryDescriptor* toggle = EntryTable::Find("NcProgramForm_ToggleButtonN_Change");
  ASSERT_NE(toggle, nullptr);
  Control("ToggleButton2").SetValue(Value(true));
  for (const char* name : {"ToggleButton1", "ToggleButton2", "ToggleButton3"}) Control(name).SetCaption("?");
  int16_t n = 2;
  void* args[] = {&n};
  Value result;
  toggle->invoke(&result, args);
  EXPECT_EQ(Control("ToggleButton1").Caption(), "?");
  EXPECT_EQ(Control("ToggleButton2").Caption(), "ON");
  EXPECT_EQ(Control("ToggleButton3").Caption(), "?");
  n = 3;
  toggle->invoke(&result, args);
  EXPECT_EQ(Control("ToggleButton3").Caption(), "OFF");
  for (int16_t unbound : {0, 4}) {
    n = unbound;
    EXPECT_THROW(ShowToggleCaption(n), RuntimeError) << n;
  }
}

}  // namespace
}  // namespace palvex::nc::testing
