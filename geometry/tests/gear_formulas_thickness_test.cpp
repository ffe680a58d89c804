/*
 * Checks the tooth thickness formulas by reference values and by round trips, where a measurement
 * made from a known profile shift must lead back to that shift. The round trips cover spans, balls
 * and normal thickness, so a change to one direction alone shows up here. Exact comparison is kept
 * for paths that must hand a number through untouched. Unknown kinds and selectors give Empty,
 * while impossible geometry raises RuntimeError.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {
namespace GF = GearFormulas;
constexpr double kPi = kPi15;

TEST(GearFormulasThickness, SpanToothCountKeepsItsFraction) {
  EXPECT_NEAR(GF::SpanToothCount(30, 20, 0, 0), 3.8333333333333, 5e-14);
  EXPECT_NEAR(GF::SpanToothCount(30, 20, 0, 0), 30.0 * 20 / 180 + 0.5, 1e-13);
}

TEST(GearFormulasThickness, SpanMeasurementAndItsInverse) {
  // By hand: 2 * cos 20 * (3.5 * pi + 30 * inv 20) = 1.87939 * 11.44271 = 21.50525.
  EXPECT_NEAR(GF::SpanMeasurement(30, 2, 20, 0, 4, 0), 21.5052524109046, 5e-14);
  double w = GF::SpanMeasurement(30, 2, 20, 0, 4, 0.25);
  EXPECT_NEAR(GF::ProfileShiftFromSpan(30, 2, 20, 0, w, 4), 0.25, 1e-14);
}

TEST(GearFormulasThickness, OverBallDiameterForEvenAndOddGears) {
  EXPECT_NEAR(GF::OverBallDiameter(30, 2, 20, 0, 3.5, 0), 64.9753284910353, 5e-14);
  // An odd gear has no tooth space exactly opposite another, so its measure is not simply the even
  // formula with one more tooth.
  EXPECT_NEAR(GF::OverBallDiameter(31, 2, 20, 0, 3.5, 0), 66.8971233756195, 5e-14);
  EXPECT_NEAR(GF::ProfileShiftFromOverBall(30, 2, 20, 0, 64.9753284910353, 3.5), 0, 1e-12);
  EXPECT_NEAR(GF::ProfileShiftFromOverBall(31, 2, 20, 0, 66.8971233756195, 3.5), 0, 1e-12);
  double m = GF::OverBallDiameter(36, 2, 20, 30, 4.5, 0.2);
  EXPECT_NEAR(m, 92.3165372415069, 5e-14);
  EXPECT_NEAR(GF::ProfileShiftFromOverBall(36, 2, 20, 30, m, 4.5), 0.2, 1e-12);
}

TEST(GearFormulasThickness, BallContactDiameterLiesJustAboveThePitchCircle) {
  // The ball centre is at radius (64.97533 - 3.5) / 2 = 30.73766 and the base radius is 28.19078.
  // The tangent length 12.2509 less the ball radius 1.75 leaves 10.5009, and hypot(28.19078,
  // 10.5009) * 2 = 60.166.
  EXPECT_NEAR(GF::BallContactDiameter(30, 2, 20, 0, 64.9753284910353, 3.5), 60.1660512714362, 5e-14);
  // The ball centre inside the base circle.
  EXPECT_THROW(GF::BallContactDiameter(30, 2, 20, 0, 50, 3.5), RuntimeError);
}

TEST(GearFormulasThickness, OddEvenConversions) {
  // Even counts return the argument itself in both directions, hence the exact comparison.
  EXPECT_EQ(GF::OverBallOddToEven(30, 65.2, 3.5), 65.2);
  EXPECT_EQ(GF::OverBallEvenToOdd(30, 65.2, 3.5), 65.2);
  double even = GF::OverBallOddToEven(31, 66.8971233756195, 3.5);
  EXPECT_NEAR(even, 3.5 + (66.8971233756195 - 3.5) / std::cos(kPi / 2 / 31), 1e-12);
  EXPECT_NEAR(GF::OverBallEvenToOdd(31, even, 3.5), 66.8971233756195, 1e-12);
  // A fractional tooth count takes the odd branch.
  EXPECT_NE(GF::OverBallOddToEven(30.5, 65.2, 3.5), 65.2);
}

TEST(GearFormulasThickness, NormalThicknessToProfileShift) {
  double sn = GF::NormalToothThickness(30, 2, 20, 15, 0.3);
  EXPECT_NEAR(GF::ProfileShiftFromNormalThickness(30, 2, 20, 15, sn), 0.3, 1e-14);
}

TEST(GearFormulasThickness, ThicknessSpecKinds) {
  EXPECT_EQ(GF::ProfileShiftFromThicknessSpec(30, 2, 20, 15, 0.3, 0, ThicknessInputKind::kNormalShift), Value(0.3));
  EXPECT_NEAR(GF::ProfileShiftFromThicknessSpec(30, 2, 20, 15, 0.3, 0, ThicknessInputKind::kTransverseShift).AsDouble(),
              0.3 / std::cos(15 * kPi / 180), 1e-15);
  // The sixth argument changes meaning with the kind: here it is the ball diameter, for a span the
  // number of teeth spanned.
  EXPECT_NEAR(GF::ProfileShiftFromThicknessSpec(30, 2, 20, 0, 64.9753284910353, 3.5, "OBD").AsDouble(), 0, 1e-12);
  double w = GF::SpanMeasurement(30, 2, 20, 0, 4, 0.25);
  EXPECT_NEAR(GF::ProfileShiftFromThicknessSpec(30, 2, 20, 0, w, 4, ThicknessInputKind::kSpan).AsDouble(), 0.25, 1e-14);
  // The fifth kind and near misses are no kinds here: Empty, no error.
  for (const char* kind : {ThicknessInputKind::kPitchArcThickness, "OBD ", "ＯＢＤ", "obd", ""})
    EXPECT_TRUE(GF::ProfileShiftFromThicknessSpec(30, 2, 20, 0, 3.5, 0, kind).IsEmpty()) << kind;
}

// The equivalent gear keeps the base pitch and base helix of the original, so a new pressure angle
// changes module, helix and shift together. In the last case sin 89 * cos 20 / cos 85 is about
// 10.8, which is the sine of no angle.
TEST(GearFormulasThickness, EquivalentGearForCutter) {
  Value mn = GF::EquivalentGearForCutter(2, 20, 0, 25, "mn", 0, 30);
  // Equal base pitch gives 2 * cos 20 / cos 25 = 2.07367.
  EXPECT_NEAR(mn.AsDouble(), 2.07367217677433, 5e-15);
  EXPECT_EQ(GF::EquivalentGearForCutter(2, 20, 0, 25, "beta", 0, 30), Value(0.0));
  // The cutter of the gear's own pressure angle sees the gear itself.
  EXPECT_NEAR(GF::EquivalentGearForCutter(2, 20, 15, 20, "mn", 0.3, 30).AsDouble(), 2, 1e-13);
  EXPECT_NEAR(GF::EquivalentGearForCutter(2, 20, 15, 20, "beta", 0.3, 30).AsDouble(), 15, 1e-12);
  EXPECT_NEAR(GF::EquivalentGearForCutter(2, 20, 15, 20, "xn", 0.3, 30).AsDouble(), 0.3, 1e-12);
  EXPECT_TRUE(GF::EquivalentGearForCutter(2, 20, 0, 25, "MN", 0, 30).IsEmpty());
  // The angles are computed before the selector is looked at.
  EXPECT_THROW(GF::EquivalentGearForCutter(2, 20, 89, 85, "MN", 0, 30), RuntimeError);
}

TEST(GearFormulasThickness, FailingInputsRaise) {
  EXPECT_THROW(GF::ProfileShiftFromSpan(30, 2, 0, 0, 21.5, 4), RuntimeError);
  EXPECT_THROW(GF::ProfileShiftFromOverBall(30, 2, 0, 0, 65, 3.5), RuntimeError);
  // The centre radius (50 - 3.5) / 2 = 23.25 lies below the base radius 28.19, so the arc cosine
  // would need an argument above 1.
  EXPECT_THROW(GF::ProfileShiftFromOverBall(30, 2, 20, 0, 50, 3.5), RuntimeError);
  EXPECT_THROW(GF::SpanToothCount(0, 20, 0, 0.1), RuntimeError);
  EXPECT_THROW(GF::OverBallDiameter(0, 2, 20, 0, 3.5, 0), RuntimeError);
  // The test command's fixed gear has a zero pressure angle: only its entry swallows the error.
  EXPECT_THROW(GF::TestProfileShiftFromOverBall(), RuntimeError);
}

}  // namespace
}  // namespace palvex
