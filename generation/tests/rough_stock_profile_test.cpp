// The rough stock profile on the template workbook: the flanks of the thickened gear in AM:AN of
// "計算結果（粗加工）" from row 4, old rows cleared, the sheet protected again.
#include <gtest/gtest.h>

#include <cmath>

#include "generation/flank_stock.h"
#include "generation/generation_sheets.h"
#include "generation/hob_sheet_inputs.h"
#include "generation/tests/finishing_run_fixture.h"
#include "geometry/gear.h"
#include "runtime/program_constants.h"

namespace palvex::generation {
namespace {

class RoughStock : public ::testing::Test, public FinishingRunFixture {
 protected:
  PointArray FlanksOf(double stock) {
    auto gear = GearFromHobSheet(Tab(kHobGenerationTab), Number(kHobGenerationTab, 10, 6));
    LeaveFlankStock(*gear, stock);
    return gear->FlankPoints(Number(kHobGenerationTab, 13, 3), gear->BaseSpaceAngleDeg());
  }
  void ExpectWritten(const PointArray& points, double tolerance) {
    const int32_t n = points.Count(1);
    for (int32_t k = 0; k < n; ++k) {
      const Value x = points.At(points.LBound(1) + k, points.LBound(2));
      const Value y = points.At(points.LBound(1) + k, points.LBound(2) + 1);
      const Value cx = Get(kRoughResultTab, 4 + k, 39), cy = Get(kRoughResultTab, 4 + k, 40);
      ASSERT_EQ(cx.IsEmpty(), x.IsEmpty()) << k;
      if (x.IsEmpty()) continue;
      EXPECT_NEAR(cx.AsDouble(), x.AsDouble(), tolerance) << k;
      EXPECT_NEAR(cy.AsDouble(), y.AsDouble(), tolerance) << k;
    }
    EXPECT_TRUE(Get(kRoughResultTab, 4 + n, 39).IsEmpty());
    EXPECT_TRUE(Get(kRoughResultTab, 4 + n, 40).IsEmpty());
  }
};

TEST_F(RoughStock, NoStockDrawsTheFinishedGearOfTheHobSheet) {
  Put(kRoughGenerationTab, 23, 15, Value(0.0));
  Call("WriteRoughStockProfile");
  auto finished = GearFromHobSheet(Tab(kHobGenerationTab), Number(kHobGenerationTab, 10, 6));
  ExpectWritten(finished->FlankPoints(Number(kHobGenerationTab, 13, 3), finished->BaseSpaceAngleDeg()), 1e-9);
  EXPECT_TRUE(Tab(kRoughResultTab).ProtectContents());
}

TEST_F(RoughStock, AStockNarrowsTheBaseSpaceByTwiceItsAngleOnTheBaseCircle) {
  const double stock = 0.2;
  Put(kRoughGenerationTab, 23, 15, Value(stock));
  Call("WriteRoughStockProfile");
  ExpectWritten(FlanksOf(stock), 0);

  auto finished = GearFromHobSheet(Tab(kHobGenerationTab), Number(kHobGenerationTab, 10, 6));
  auto rough = GearFromHobSheet(Tab(kHobGenerationTab), Number(kHobGenerationTab, 10, 6));
  LeaveFlankStock(*rough, stock);
  const double narrowing = stock / std::cos(finished->BaseHelixAngle()) * 720 / (finished->BaseDiameter() * kPi15);
  EXPECT_NEAR(finished->BaseSpaceAngleDeg() - rough->BaseSpaceAngleDeg(), narrowing, 1e-9);
  EXPECT_GT(rough->NormalProfileShift(), finished->NormalProfileShift());
  EXPECT_EQ(rough->ThicknessKind(), finished->ThicknessKind());
}

TEST_F(RoughStock, ASecondCallClearsTheRowsOfTheFirst) {
  Put(kRoughResultTab, 9000, 39, Value(777.0));
  Put(kRoughResultTab, 4, 38, Value(777.0));  // beside the block: kept
  Call("WriteRoughStockProfile");
  const int32_t first = FlanksOf(Number(kRoughGenerationTab, 23, 15)).Count(1);
  // A smaller outside diameter gives fewer flank points.
  Put(kHobGenerationTab, 13, 3, Value(64.0));
  Call("WriteRoughStockProfile");
  const PointArray second = FlanksOf(Number(kRoughGenerationTab, 23, 15));
  ASSERT_LT(second.Count(1), first);
  ExpectWritten(second, 0);
  EXPECT_TRUE(Get(kRoughResultTab, 3 + first, 40).IsEmpty());
  EXPECT_TRUE(Get(kRoughResultTab, 9000, 39).IsEmpty());
  EXPECT_EQ(Number(kRoughResultTab, 4, 38), 777.0);
  EXPECT_TRUE(Tab(kRoughResultTab).ProtectContents());
}

TEST_F(RoughStock, TheButtonOfTheRoughingSheetRunsIt) {
  Tab(kRoughGenerationTab).Select();
  App().PressButton(kRoughGenerationTab, "CommandButton_RoughStock");
  ExpectWritten(FlanksOf(Number(kRoughGenerationTab, 23, 15)), 0);
}

}  // namespace
}  // namespace palvex::generation
