// The helpers and process functions as the workbook's cell formulas call them.
#include <gtest/gtest.h>

#include "headless/test_host.h"

namespace palvex {
namespace {

class WorksheetFormulas : public ::testing::Test {
 protected:
  headless::TestHost host;
  host::Worksheet& sheet = host.SheetByCode("wsRoughResult");
  Value Show(const std::string& formula) {
    sheet.Unprotect();
    sheet.Range("Z1")->SetFormula(formula);
    sheet.Protect();
    host.App().Calculate();
    return sheet.Range("Z1")->GetValue();
  }
};

TEST_F(WorksheetFormulas, ResultsReachTheCells) {
  EXPECT_EQ(Show("=QuadraticRoot(1,-3,2,\"minus\")"), Value(1.0));
  EXPECT_EQ(Show("=SegmentIntersection(0,0,1,1,0,3,-1,4,\"X\")"), Value(1.5));
  EXPECT_EQ(Show("=SegmentIntersection(0,0,1,1,0,3,-1,4,\"onY\")"), Value(9999999.0));
  EXPECT_EQ(Show("=NcWordText(\"M98P0100\",\"P\")"), Value("0100"));
  EXPECT_EQ(Show("=NcWord(\"M30\",\"M\",30)"), Value("skip"));
  EXPECT_EQ(Show("=ChordHeight(10,12)"), Value(2.0));
  EXPECT_EQ(Show("=TransverseAngleDifferenceDeg(20,0,5,\"あり\")"), Value(0.0));
}

TEST_F(WorksheetFormulas, FailingInputsShowTheValueError) {
  for (const char* formula : {"=ChordHeight(1,3)", "=QuadraticRoot(1,0,1,\"plus\")",
                              "=SegmentIntersection(0,0,1,1,1,0,2,1,\"X\")", "=ArcRadiusForFlankOffset(2,20,30,0,50.4)"}) {
    Value shown = Show(formula);
    ASSERT_TRUE(shown.IsError()) << formula;
    EXPECT_EQ(shown.AsErrorCode(), kCellErrorValue) << formula;
  }
}

TEST_F(WorksheetFormulas, IntegerArgumentsOfTheLastFilledRow) {
  sheet.Unprotect();
  sheet.Range("B3")->SetValue(Value(1.0));
  sheet.Range("C4")->SetValue(Value("x"));
  sheet.Protect();
  EXPECT_EQ(Show("=LastFilledRow(\"" + sheet.Name() + "\",3,2,2)"), Value(4.0));  // a cell holds every number as a Double
}

}  // namespace
}  // namespace palvex
