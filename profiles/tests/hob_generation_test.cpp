// What the rack generates on a gear.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/gear.h"
#include "profiles/tests/hob_fixture.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

using testing::ChamferedRack;
using testing::StandardRack;

TEST(HobGeneration, RootDiameterOfTheStandardRack) {
  HobProfile hob = StandardRack(3);
  EXPECT_EQ(hob.GeneratedRootDiameter(20, 0, 0), 60 - 2.5 * 3);
  EXPECT_DOUBLE_EQ(hob.GeneratedRootDiameter(20, 0, 0.5), 60 - 2.5 * 3 + 3);
  // A helix angle changes the pitch diameter; the datum depth stays a normal-section value.
  const double d = 20 * (3 / std::cos(15 * kPi15 / 180));
  EXPECT_DOUBLE_EQ(hob.GeneratedRootDiameter(20, 15, 0), d - 7.5);
}

TEST(HobGeneration, UndercutOfFewTeeth) {
  HobProfile hob = StandardRack(3);
  EXPECT_EQ(hob.CheckUndercut(8, 0, 0), "あり");
  EXPECT_EQ(hob.CheckUndercut(8, 0, 1), "なし");
  EXPECT_EQ(hob.CheckUndercut(40, 0, 0), "なし");
}

TEST(HobGeneration, FormDiameterTakesTheProtuberanceDepthOnlyForTheExactFlag) {
  HobProfile hob = StandardRack(3);
  hob.SetProtuberanceDepth(1.5);
  const double alpha = 20 * kPi15 / 180;
  auto expected = [&](double h) {
    const double R = 52.5 / 2 + h;
    return 2 * std::sqrt(std::pow(std::fabs(R - 30) / std::tan(alpha), 2) + R * R);
  };
  hob.SetProtuberance("ありません");
  EXPECT_DOUBLE_EQ(hob.FormDiameter(20, 0, 0), expected(hob.TipRadiusTangentDepth()));
  hob.SetProtuberance(PresenceFlag::kPresent);
  EXPECT_DOUBLE_EQ(hob.FormDiameter(20, 0, 0), expected(1.5));
  // The form diameter lies between the base and the pitch diameter of the gear.
  EXPECT_GT(hob.FormDiameter(20, 0, 0), 60 * std::cos(alpha));
  EXPECT_LT(hob.FormDiameter(20, 0, 0), 60);
}

TEST(HobGeneration, ChamferStartOfTheWorkedExample) {
  HobProfile hob = ChamferedRack();
  const double start = hob.ChamferStartDiameter(20, 0, 0);
  EXPECT_NEAR(start, 64.599, 0.0005);
  // Between the search limits 64.367 and 66.0.
  EXPECT_GT(start, 64.367);
  EXPECT_LT(start, 66.0);
  // There both involutes have the same x within the halving's tolerance.
  HobProfile copy = hob;
  const double d = 60, df = 52.5;
  const double at = 20 * kPi15 / 180, act = 35 * kPi15 / 180;
  const double W = hob.HalfPitch() + (2 * (5.8 - 3.75)) * std::tan(at);
  EXPECT_NEAR(copy.ChamferEdgePoint(start, act, d * std::cos(act), d, df, W),
              copy.ChamferEdgePoint(start, at, d * std::cos(at), d, df, W), 1e-10);
}

TEST(HobGeneration, ChamferStartNotBracketed) {
  HobProfile hob = ChamferedRack();
  // A chamfer flank flatter than the main flank: the involutes are not in crossing order.
  hob.SetChamferAngle(10);
  EXPECT_EQ(hob.ChamferStartDiameter(20, 0, 0), HobProfile::kNotFound);
  EXPECT_EQ(HobProfile::kNotFound, 999999);
}

TEST(HobGeneration, TipChamferSizeAgainstTheUnchamferedTooth) {
  HobProfile hob = ChamferedRack();
  EXPECT_NEAR(hob.TipChamferSize(20, 0, 0, 66.0), 1.673, 0.0005);
  Gear gear;
  gear.SetTeethCount(20);
  gear.SetNormalModule(3);
  gear.SetNormalPressureAngle(20);
  gear.SetThicknessKind(ThicknessInputKind::kNormalShift);
  gear.SetThicknessValue(0);
  EXPECT_NEAR(gear.ToothThicknessAtDiameter(66.0), 2.085, 0.0005);
}

TEST(HobGeneration, ChamferDepthForTheWorkedExampleDiameter) {
  HobProfile hob = ChamferedRack();
  const double start = hob.ChamferStartDiameter(20, 0, 0);
  const double depth = hob.ChamferDepthForDiameter(20, 0, 0, start);
  EXPECT_NEAR(depth, 5.8, 1e-4);
  HobProfile check = hob;
  check.SetChamferDepth(depth);
  EXPECT_NEAR(check.ChamferStartDiameter(20, 0, 0), start, 1e-6);
  // The calling rack is unchanged.
  EXPECT_EQ(hob.ChamferDepth(), 5.8);
  EXPECT_EQ(hob.WholeDepth(), 6.75);
}

TEST(HobGeneration, ChamferDepthForAWantedDiameterOnAHelicalShiftedGear) {
  HobProfile hob = ChamferedRack();
  const double depth = hob.ChamferDepthForDiameter(31, 12, 0.2, 101.5);
  ASSERT_NE(depth, HobProfile::kNotFound);
  HobProfile check = hob;
  check.SetChamferDepth(depth);
  check.SetWholeDepth(101.5 - hob.GeneratedRootDiameter(31, 12, 0.2));
  EXPECT_NEAR(check.ChamferStartDiameter(31, 12, 0.2), 101.5, 1e-6);
}

// Every trial chamfer depth answers "no crossing": the halving ends at its bound, not in a hang.
TEST(HobGeneration, ChamferDepthNotFoundAtTheBound) {
  HobProfile hob = ChamferedRack();
  hob.SetChamferAngle(10);
  EXPECT_EQ(hob.ChamferDepthForDiameter(20, 0, 0, 64.6), HobProfile::kNotFound);
  // Also where the trials do cross but never at the wanted diameter.
  hob.SetChamferAngle(20);
  EXPECT_EQ(hob.ChamferDepthForDiameter(20, 0, 0, 64.6), HobProfile::kNotFound);
}

TEST(HobGeneration, DiameterBelowTheBaseCircleRaises) {
  HobProfile hob = ChamferedRack();
  EXPECT_THROW(hob.TipChamferSize(20, 0, 0, 40), RuntimeError);
  EXPECT_THROW(hob.ChamferDepthForDiameter(20, 0, 0, 40), RuntimeError);
  EXPECT_THROW(HobProfile().ChamferStartDiameter(20, 0, 0), RuntimeError);  // Tan(0) divides
}

}  // namespace
}  // namespace palvex
