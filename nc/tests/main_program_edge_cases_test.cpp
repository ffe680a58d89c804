// The main programs' edge cases: what stops a creation, what the sheet shows afterwards, and the
// cases no program form spells out (unknown tool kinds and processes, empty program numbers).
#include "nc/nc_messages.h"
#include "nc/tests/nc_fixture.h"

namespace palvex::nc::testing {
namespace {

struct MainRun : NcWorkbook {
  std::string Line(int32_t row) { return vb::CStr(host.Sheet(kMainProgramTab).Cells(row, 2)->GetValue()); }
  bool Run(MainProgramInputs in) { return CreateMainProgram(names, Coordinates(in.currentDialect), [in] { return in; }); }
  int32_t MainVisibility() { return host.SheetByCode(kMainProgramCode).Visible(); }
};

TEST_F(MainRun, UnknownDialectShowsAMessageAndLeavesTheSheetHidden) {
  Earlier(kMainProgramTab, 3, 2, "O0001(OLD)");
  EXPECT_FALSE(Create("FANUC", Row::EndMill, false));
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{std::string("「FANUC」") + kUnknownDialect + "\r\n" + kStopLine});
  EXPECT_EQ(MainVisibility(), host::kSheetHidden);
  EXPECT_EQ(Line(3), "O0001(OLD)");
  EXPECT_EQ(CoordinateProgram(6).substr(0, 12), "\nO1009(E-9)\n");  // written all the same
}

TEST_F(MainRun, MissingCoordinateProgramStopsTheBlockAfterItsFeedLine) {
  MainProgramInputs in = Main("FANUC MELDAS", Row::EndMill, true);
  in.processCoordProgram[9] = "O4711";
  EXPECT_FALSE(Run(in));
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{kMissingCoordinateProgram});
  EXPECT_EQ(Line(39), "#516=150(FEED RATE)");
  EXPECT_EQ(Line(41), "");
  EXPECT_EQ(MainVisibility(), host::kSheetHidden);
}

// An empty number on either side never matches, whatever the other side holds.
TEST_F(MainRun, EmptyProgramNumbersNeverMatch) {
  for (const char* dialect : {"FANUC MELDAS", "OSP", "SIEMENS", "HEIDENHAIN"}) {
    MainProgramInputs in = Main(dialect, Row::EndMill, true);
    in.processCoordProgram[9] = "";
    CoordinateProgramInputs coordinates = Coordinates(dialect);
    coordinates.coordProgramNumber[9] = "";
    EXPECT_FALSE(CreateMainProgram(names, coordinates, [in] { return in; })) << dialect;
  }
  EXPECT_EQ(host.Prompts(), std::vector<std::string>(4, kMissingCoordinateProgram));
}

TEST_F(MainRun, LeftmostOfTwoEqualHeadersIsCopied) {
  CoordinateProgramInputs coordinates = Coordinates("SIEMENS");
  coordinates.coordProgramNumber[8] = "O1009";  // process 8, column D, left of process 9
  MainProgramInputs in = Main("SIEMENS", Row::EndMill, true);
  ASSERT_TRUE(CreateMainProgram(names, coordinates, [in] { return in; }));
  EXPECT_EQ(Line(43), "#513 =12.3457");  // the first pass of process 8
  EXPECT_EQ(Line(46), "EXTCALL(\"O9003\")");
  EXPECT_EQ(Line(47), "EXTCALL(\"O9004\")");
}

// Thirteen computed processes take thirteen columns: the chamfer's program stands in Z, right of
// the twelve the range clear names, and the integrated copy finds it there.
TEST_F(MainRun, IntegratedOutputFindsTheThirteenthProgramWithAllThirteenComputed) {
  for (int slot = 2; slot <= 6; ++slot) SetPasses(kRoughCoordinatesTab, 3 * slot - 1, {{1, 2, 3}});
  SetPasses(kEndmilCoordinatesTab, 14, {{1, 2, 3}});
  SetPasses(kCutterCoordinatesTab, 14, {{1, 2, 3}});
  SetPasses(kCutterCoordinatesTab, 8, {{1, 2, 3}});
  for (int n : {1, 2, 3, 4, 5, 7}) SetTool(n, "T", "エンドミル");
  for (int n : {10, 11}) SetTool(n, "T", "ディスクカッター");
  Earlier(CoordinateProgramTab(), 40, 26, "O9999(LONGER EARLIER PROGRAM)");
  CoordinateProgramInputs coordinates = Coordinates("FANUC MELDAS");
  MainProgramInputs in = Main("FANUC MELDAS", Row::None, true);
  for (size_t n = 1; n <= 13; ++n) {
    coordinates.coordProgramNumber[n] = "O" + std::to_string(1000 + n);
    in.processCoordProgram[n] = coordinates.coordProgramNumber[n];
  }
  in.rows.push_back({13, "T41", "H41", "8000", "300"});
  in.tools.processToolText[13] = "C-13 TOOL";
  in.tools.processToolKind[13] = "エンドミル";
  ASSERT_TRUE(CreateMainProgram(names, coordinates, [in] { return in; }));
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(CoordinateProgram(26), Golden("coord-fanuc-tip-chamfer.txt"));
  // The block's feed line in row 39, then the pass lines of the chamfer's one pass.
  EXPECT_EQ(Line(32), "(C-13 TOOL)");
  EXPECT_EQ(Line(39), "#516=300(FEED RATE)");
  EXPECT_EQ(Line(41), "#513 =45.0000");
  EXPECT_EQ(Line(43), "#515 =2.5000+0.0(ADJUST SEMITOP L)");
  EXPECT_EQ(Line(46), "M98P9004");
  EXPECT_EQ(Line(47), "");
  EXPECT_EQ(Line(48), "GOTO1");
  EXPECT_EQ(MainVisibility(), host::kSheetVisible);
}

TEST_F(MainRun, SiemensAndHeidenhainClearAsFarAsTheOtherForms) {
  for (const char* dialect : {"SIEMENS", "HEIDENHAIN"}) {
    Earlier(kMainProgramTab, 20000, 2, "stale");
    ASSERT_TRUE(Create(dialect, Row::None, false));
    EXPECT_EQ(Line(20000), "") << dialect;
  }
}

TEST_F(MainRun, HeidenhainUnknownToolKindKeepsTheTitleRow) {
  MainProgramInputs in = Main("HEIDENHAIN", Row::EndMill, false);
  in.tools.processToolKind[9] = "";
  in.tools.processTiltAngle[9] = "";
  ASSERT_TRUE(Run(in));
  EXPECT_EQ(Line(34), "* - E-9 TOOL");
  EXPECT_EQ(Line(35), "TOOL CALL \"T12\" Z S800");
  EXPECT_EQ(Line(36), "CALL PGM O9102");
}

TEST_F(MainRun, UnknownToolKindLeavesTheToolRowEmptyInTheOtherForms) {
  MainProgramInputs in = Main("OSP", Row::EndMill, false);
  in.tools.processToolKind[9] = "endmill";
  ASSERT_TRUE(Run(in));
  EXPECT_EQ(Line(35), "(E-9 TOOL)");
  EXPECT_EQ(Line(36), "");
  EXPECT_EQ(Line(37), "N1");
}

// A row without a process would call no program ("M98" alone) and cut nothing: the run stops
// at that row before the sheet is cleared, so the earlier program stays as it was.
TEST_F(MainRun, UnknownProcessStopsTheRunBeforeTheSheetIsTouched) {
  for (const char* dialect : {"FANUC MELDAS", "OSP", "SIEMENS", "HEIDENHAIN"}) {
    Earlier(kMainProgramTab, 3, 2, "O0001(OLD)");
    MainProgramInputs in = Main(dialect, Row::EndMill, false);
    in.rows.push_back(in.rows[0]);
    in.rows[1].rowProcessNumber = 0;
    EXPECT_FALSE(Run(in)) << dialect;
    EXPECT_EQ(Line(3), "O0001(OLD)") << dialect;
    EXPECT_EQ(MainVisibility(), host::kSheetHidden);
  }
  EXPECT_EQ(host.Prompts(), std::vector<std::string>(4, std::string("工程行 2 ") + kNotAProcess + "\r\n" + kStopLine));
}

// A value whose text holds more than eight digits before the point stops the run with the sheet
// and cell named, before the sheet is cleared; eight digits are written as they are.
TEST_F(MainRun, AValueTooLongForTheControllerStopsBeforeTheSheetIsTouched) {
  struct Case {
    double NcParameterValues::*value;
    double x;
    const char* message;  // empty: written
  };
  const std::vector<Case> cases{
      {&NcParameterValues::gearLead, 1e308, "「調整&NCプログラム出力」のO15の値「1E+308」"},
      {&NcParameterValues::gearLead, -99999999.99995, "「調整&NCプログラム出力」のO15の値「-99999999.99995」"},
      {&NcParameterValues::gearLead, -99999999.9999, ""},
      {&NcParameterValues::zPositionPlus, 99999999.96, "「調整&NCプログラム出力」のC7の値「99999999.96」"},
      {&NcParameterValues::zPositionPlus, 99999999.94, ""},
      {&NcParameterValues::helixAngle, 1e9, "「調整&NCプログラム出力」のO8の値「1000000000」"},
  };
  for (const Case& c : cases) {
    host.App().Dialogs().ClearRecords();
    Earlier(kMainProgramTab, 3, 2, "O0001(OLD)");
    MainProgramInputs in = Main("FANUC MELDAS", Row::EndMill, false);
    in.parameters.*c.value = c.x;
    const bool written = Run(in);
    EXPECT_EQ(written, *c.message == 0) << c.x;
    if (*c.message) {
      EXPECT_EQ(host.Prompts(), std::vector<std::string>{std::string(c.message) + kValueTooLong + "\r\n" + kStopLine});
      EXPECT_EQ(Line(3), "O0001(OLD)");
    }
  }
  MainProgramInputs in = Main("SIEMENS", Row::DiskCutter, false);
  in.tools.processTiltAngle[12] = "1E+308";
  host.App().Dialogs().ClearRecords();
  EXPECT_FALSE(Run(in));
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{std::string("「DB連携保存」のP15の値「1E+308」") + kValueTooLong + "\r\n" +
                                                     kStopLine});
}

TEST_F(MainRun, LaterRowsNumberTheirLabelsByRow) {
  MainProgramInputs in = Main("FANUC MELDAS", Row::EndMill, false);
  in.rows.push_back({12, "T5", "H5", "300", "80"});
  ASSERT_TRUE(Run(in));
  EXPECT_EQ(Line(46), "(D-12 CUTTER)");
  EXPECT_EQ(Line(49), "N3");
  EXPECT_EQ(Line(52), "IF[#511EQ-1]GOTO4");
  EXPECT_EQ(Line(56), "GOTO3");
  EXPECT_EQ(Line(57), "N4");
  EXPECT_EQ(Line(62), "M30");
}

TEST_F(MainRun, TooFewVariableNamesForTheMainProgramStopBeforeItIsWritten) {
  Earlier(kMainProgramTab, 3, 2, "O0001(OLD)");
  names.resize(33);
  EXPECT_FALSE(Create("OSP", Row::EndMill, false));
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{std::string(kTooFewVariableNames) + "\r\n" + kStopLine});
  EXPECT_EQ(Line(3), "O0001(OLD)");
  EXPECT_EQ(CoordinateProgram(2).substr(0, 9), "\n(O1006)\n");
}

TEST_F(MainRun, DiameterThatIsNoNumberStopsBeforeTheSheetIsTouched) {
  Earlier(kMainProgramTab, 3, 2, "O0001(OLD)");
  MainProgramInputs in = Main("SIEMENS", Row::DiskCutter, false);
  in.tools.processCutterDiameter[12] = "";
  EXPECT_FALSE(Run(in));
  EXPECT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(Line(3), "O0001(OLD)");
}

TEST_F(MainRun, ProgramTextsThroughTheAddressPOnlyInTheFanucForm) {
  MainProgramInputs in = Main("FANUC MELDAS", Row::None, false);
  in.pp[1] = "O9001o";
  in.mainProgramNumber = "O1000";
  ASSERT_TRUE(Run(in));
  EXPECT_EQ(Line(3), "O1000(GEAR)");
  EXPECT_EQ(Line(4), "M98P9001o(BEGINNING OF PROGRAM)");
}

TEST(NumberFormats, FifteenDigitDecimalRoundingAndNoNegativeZero) {
  const std::vector<std::tuple<double, const char*, std::string>> cases{
      {2.00005, "0.0000", "2.0001"}, {-0.00001, "0.0000", "0.0000"}, {-0.0, "0.0000", "0.0000"},
      {-0.04, "0.0", "0.0"},         {150.25, "0.0", "150.3"},       {-702.74315, "0.0000", "-702.7432"},
      {64.1234, "0.000", "64.123"},  {-2.5, "0.0", "-2.5"}};
  for (const auto& [x, pattern, text] : cases) EXPECT_EQ(Fixed(x, pattern), text) << x << " " << pattern;
}

}  // namespace
}  // namespace palvex::nc::testing
