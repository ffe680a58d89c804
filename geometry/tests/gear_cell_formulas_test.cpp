// The worksheet functions as cell formulas of the workbook compute them: each family typed
// into cells of a sheet and read back as the cells' values.
#include <gtest/gtest.h>

#include <string>

#include "headless/test_host.h"

namespace palvex {
namespace {

// Google Test builds a new fixture for each test, so each one starts with its own host.
class GearCellFormulas : public ::testing::Test {
 protected:
  // Unprotects the sheet before writing the formula, then reads the value back from the same cell.
  Value Compute(const std::string& address, const std::string& formula) {
    auto& sheet = host.Sheet("拡大確認");
    sheet.Unprotect();
    sheet.Range(address)->SetFormula(formula);
    return host.Cell("拡大確認", address);
  }
  headless::TestHost host;
};

TEST_F(GearCellFormulas, EachFamilyAnswersFromACell) {
  // The expected number is the iterate at which the search stops, about 3.4e-11 above the exact
  // angle. The exact angle would miss this tolerance.
  EXPECT_NEAR(Compute("A1", "=InverseInvolute(Involute(20*3.14159265358979/180))").AsDouble(), 0.34906585043312, 1e-13);
  EXPECT_NEAR(Compute("A2", "=OverBallDiameter(30,2,20,0,3.5,0)").AsDouble(), 64.9753284910353, 1e-12);
  EXPECT_NEAR(Compute("A3", "=SpanMeasurement(30,2,20,0,4,0)").AsDouble(), 21.5052524109046, 1e-13);
  // Reads the diameter computed in A2, so that cell must be filled first. The round trip returns
  // the shift 0.
  EXPECT_NEAR(Compute("A4", "=ProfileShiftFromThicknessSpec(30,2,20,0,A2,3.5,\"OBD\")").AsDouble(), 0, 1e-12);
  EXPECT_NEAR(Compute("A5", "=MaxWholeDepth(\"なし\",2,20,2.5,3.14159265358979,0,0)").AsDouble(), 6.81572743843124,
              1e-13);
  EXPECT_EQ(Compute("A6", "=MaxTipRadius(\"なし\",\"N/A\",0,0,0)"), Value("N/A"));
  EXPECT_NEAR(Compute("A7", "=CorrectedHelixLead(30,2,15,20,0,\"RH\")").AsDouble(), -728.290915147773, 1e-11);
}

TEST_F(GearCellFormulas, AFailingInputShowsTheValueError) {
  Value v = Compute("B1", "=ArcSin(1)");
  ASSERT_TRUE(v.IsError());
  EXPECT_EQ(v.AsErrorCode(), kCellErrorValue);
  // The diameter 50 lies inside the base circle of this gear, about 56.38.
  v = Compute("B2", "=BallContactDiameter(30,2,20,0,50,3.5)");
  ASSERT_TRUE(v.IsError());
  EXPECT_EQ(v.AsErrorCode(), kCellErrorValue);
}

}  // namespace
}  // namespace palvex
