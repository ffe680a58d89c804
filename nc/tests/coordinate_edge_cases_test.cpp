// The coordinate run's edge cases: which columns programs take, what stops a run, and the
// pressure-angle term of a single pass.
#include "nc/nc_messages.h"
#include "nc/tests/nc_fixture.h"

namespace palvex::nc::testing {
namespace {

struct CoordinateRun : NcWorkbook {
  std::string Cell(int32_t row, int32_t column) {
    return vb::CStr(host.Sheet(CoordinateProgramTab()).Cells(row, column)->GetValue());
  }
  void ClearBlock(const char* tab, int column) {
    host.Sheet(tab).Range(host.Sheet(tab).Cells(8, column), host.Sheet(tab).Cells(400, column + 2))->ClearContents();
  }
};

TEST_F(CoordinateRun, ThirteenthProgramLandsInColumnZAndNoStaleLinesSurvive) {
  for (int n = 1; n <= 13; ++n) SetTool(n, "T", "エンドミル");
  for (int column : {5, 8, 11, 14, 17}) SetPasses(kRoughCoordinatesTab, column, {{1, 2, 3}});
  SetPasses(kEndmilCoordinatesTab, 14, {{1, 2, 3}});
  SetPasses(kCutterCoordinatesTab, 8, {{1, 2, 3}});
  SetPasses(kCutterCoordinatesTab, 14, {{1, 2, 3}});
  SetTool(10, "T", "エンドミル");
  Earlier(CoordinateProgramTab(), 500, 26, "stale");
  Earlier(CoordinateProgramTab(), 500, 25, "stale");
  CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names);
  EXPECT_EQ(Cell(2, 24), "O1012(T)");  // the twelfth program, process 12
  EXPECT_EQ(Cell(2, 26), "O1013(T)");
  EXPECT_EQ(Cell(13, 26), "M99");
  EXPECT_EQ(Cell(500, 26), "");
  EXPECT_EQ(Cell(500, 25), "");
}

TEST_F(CoordinateRun, OnlyProcessesWithPassesTakeColumnsInProcessOrder) {
  for (auto [tab, column] : {std::pair{kRoughCoordinatesTab, 2}, {kEndmilCoordinatesTab, 8}, {kCutterCoordinatesTab, 2},
                             {kSemitopCoordinatesTab, 2}})
    ClearBlock(tab, column);
  SetPasses(kRoughCoordinatesTab, 11, {{1, 2, 3}});  // process 3
  SetTool(3, "R-3", "エンドミル");
  CreateCoordinatePrograms(Coordinates("OSP"), names);
  EXPECT_EQ(Cell(2, 2), "()");  // no coordinate program number configured for process 3
  EXPECT_EQ(Cell(3, 2), "(R-3)");
  EXPECT_EQ(Cell(2, 4), "(O1009)");
  EXPECT_EQ(Cell(2, 6), "");
}

TEST_F(CoordinateRun, UnknownToolKindAndUnknownHandLeaveTheirColumnEmpty) {
  SetTool(8, "E-8", "");
  host.SetCell(kAdjustmentTab, kGearHandCell, Value("lh"));
  CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names);
  EXPECT_EQ(Cell(2, 2), "O1006(ENDMIL R-6)");
  EXPECT_EQ(Cell(2, 4), "");           // process 8, no tool kind
  EXPECT_EQ(Cell(2, 6), "O1009(E-9)");
  EXPECT_EQ(Cell(2, 8), "");           // process 12, disk cutter of no hand
  EXPECT_EQ(Cell(2, 10), "O1013(C-13)");
}

TEST_F(CoordinateRun, RightHandDiskCutterCallsTheRightHandPrograms) {
  host.SetCell(kAdjustmentTab, kGearHandCell, Value("RH"));
  CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names);
  EXPECT_EQ(Cell(8, 8), "M98P9009");
  EXPECT_EQ(Cell(10, 8), "M98P9010");
}

TEST_F(CoordinateRun, SinglePassTakesTheWholePressureAngleAdjustment) {
  ClearBlock(kEndmilCoordinatesTab, 2);
  SetPasses(kEndmilCoordinatesTab, 2, {{1, 2, 3}});
  CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names);
  EXPECT_EQ(Cell(6, 6), "#514 =2.0000+1/1*#525");
  EXPECT_EQ(Cell(9, 6), "#514 =2.0000+1/1*#526");
}

TEST_F(CoordinateRun, UnknownDialectKeepsTheWordsAndNumbersOfThePreviousRun) {
  CreateCoordinatePrograms(Coordinates("SIEMENS"), names);
  CoordinateProgramInputs other = Coordinates("Fanuc");
  other.processProgramText[3] = "O7777";
  CreateCoordinatePrograms(other, names);
  EXPECT_EQ(Cell(2, 6), "O1009(E-9)");  // the header of any other dialect
  EXPECT_EQ(Cell(3, 6), ";(***********************************)");  // the lead of the last run
  EXPECT_EQ(Cell(8, 6), "EXTCALL(\"O9003\")");
  EXPECT_EQ(Cell(27, 6), "M17");
}

struct StoppedRun {
  const char* name;
  const char* tab;
  int column;
  std::vector<Pass> passes;
  int row;        // a cell of the block's first column to empty (0: none)
  std::string message;
};
std::ostream& operator<<(std::ostream& os, const StoppedRun& c) { return os << c.name; }

struct CoordinateStops : CoordinateRun, ::testing::WithParamInterface<StoppedRun> {};

TEST_P(CoordinateStops, MessageNamesTheSheetAndTheProgramsStayAsTheyWere) {
  Earlier(CoordinateProgramTab(), 2, 2, "earlier");
  const StoppedRun& c = GetParam();
  ClearBlock(c.tab, c.column);
  SetPasses(c.tab, c.column, c.passes);
  if (c.row) host.Sheet(c.tab).Cells(c.row, c.column)->ClearContents();
  EXPECT_THROW(CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names), NcRunStopped);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0], c.message + "\r\n" + kStopLine);
  EXPECT_EQ(Cell(2, 2), "earlier");
}

std::vector<Pass> Passes(int count) { return std::vector<Pass>(static_cast<size_t>(count), Pass{1, 2, 3}); }

INSTANTIATE_TEST_SUITE_P(
    Tables, CoordinateStops,
    ::testing::Values(
        StoppedRun{"GapInACountedRow", kEndmilCoordinatesTab, 2, Passes(4), 10,
                   std::string("「ｴﾝﾄﾞﾐﾙ加工座標」の10行目") + kCoordinateNotNumeric},
        StoppedRun{"NinetyFourPasses", kEndmilCoordinatesTab, 8, Passes(94), 0,
                   std::string("「ｴﾝﾄﾞﾐﾙ加工座標」") + kTooManyPasses},
        StoppedRun{"TwoHundredNinetyFourRoughingPasses", kRoughCoordinatesTab, 2, Passes(294), 0,
                   std::string("「粗加工加工座標」") + kTooManyPasses}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoordinateRun, TextInACountedRowStopsWithItsRow) {
  host.Sheet(kCutterCoordinatesTab).Cells(9, 3)->SetValue(Value("x"));
  EXPECT_THROW(CreateCoordinatePrograms(Coordinates("OSP"), names), NcRunStopped);
  EXPECT_EQ(host.Prompts().at(0), std::string("「ﾃﾞｨｽｸｶｯﾀｰ加工座標」の9行目") + kCoordinateNotNumeric + "\r\n" + kStopLine);
}

TEST_F(CoordinateRun, NinetyThreePassesAreTheWholeTable) {
  ClearBlock(kEndmilCoordinatesTab, 8);
  SetPasses(kEndmilCoordinatesTab, 8, Passes(93));
  CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names);
  EXPECT_EQ(Cell(5 + 93 * 6, 4), "(***********************************)");
  EXPECT_EQ(Cell(6 + 93 * 6, 4), "M99");
  EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(CoordinateRun, FewerThan27VariableNamesStopBeforeTheSheetIsTouched) {
  Earlier(CoordinateProgramTab(), 2, 2, "earlier");
  names.resize(26);
  EXPECT_THROW(CreateCoordinatePrograms(Coordinates("FANUC MELDAS"), names), NcRunStopped);
  EXPECT_EQ(host.Prompts().at(0), std::string(kTooFewVariableNames) + "\r\n" + kStopLine);
  EXPECT_EQ(Cell(2, 2), "earlier");
}

}  // namespace
}  // namespace palvex::nc::testing

namespace palvex::nc::testing {
namespace {

// A coordinate whose text holds more than eight digits before the point (the third one written
// doubled) stops the run with the sheet and cell named, before the program sheet is cleared.
TEST_F(CoordinateRun, ACoordinateTooLongForTheControllerStopsBeforeTheSheetIsCleared) {
  const struct {
    int column;  // of the end-mill sheet's tool-1 block, B..D
    double x;
    const char* message;
  } cases[] = {{2, 1e308, "「ｴﾝﾄﾞﾐﾙ加工座標」のB9の値「1E+308」"},
               {3, -123456789, "「ｴﾝﾄﾞﾐﾙ加工座標」のC9の値「-123456789」"},
               // The cell's own value, which has eight digits, and the doubled one written.
               {4, 6e7, "「ｴﾝﾄﾞﾐﾙ加工座標」のD9の値「60000000」の2倍「120000000」"},
               {4, 1e308, "「ｴﾝﾄﾞﾐﾙ加工座標」のD9の値「1E+308」"}};
  for (const auto& c : cases) {
    host.App().Dialogs().ClearRecords();
    Earlier(CoordinateProgramTab(), 2, 2, "OLD");
    host.Sheet(kEndmilCoordinatesTab).Cells(9, c.column)->SetValue(Value(c.x));
    EXPECT_FALSE(Create("FANUC MELDAS", Row::EndMill, false)) << c.x;
    EXPECT_EQ(host.Prompts(), std::vector<std::string>{std::string(c.message) + kValueTooLong + "\r\n" + kStopLine});
    EXPECT_EQ(Cell(2, 2), "OLD");
    host.Sheet(kEndmilCoordinatesTab).Cells(9, c.column)->SetValue(Value(c.column * 1.0));
  }
  host.Sheet(kEndmilCoordinatesTab).Cells(9, 4)->SetValue(Value(49999999.99994));
  host.App().Dialogs().ClearRecords();
  ASSERT_TRUE(Create("FANUC MELDAS", Row::EndMill, false));
  EXPECT_EQ(Cell(2, 6), "O1009(E-9)");
  EXPECT_EQ(Cell(14, 6), "#515 =99999999.9999");  // the doubled third value of pass 2
}

}  // namespace
}  // namespace palvex::nc::testing
