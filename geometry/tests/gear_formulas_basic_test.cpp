/*
 * Checks the basic gear formulas by direct calls, so a failing input appears as a thrown
 * RuntimeError and not as a cell error. Exact comparisons pin the order of the floating-point
 * steps, while tolerances cover rounded reference values and iterated results. Conversions that
 * have an inverse are also checked by going there and back. The tests share only the constant for
 * pi and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {
namespace GF = GearFormulas;
// Expected values must use the same shortened pi as the formulas; the full double would break the
// exact comparisons.
constexpr double kPi = kPi15;

TEST(GearFormulasBasic, ArcCosAndArcSinAtTheirEnds) {
  EXPECT_EQ(GF::ArcCos(0), 1.570796326794895);
  EXPECT_EQ(GF::ArcCos(0), kPi / 2);
  EXPECT_EQ(GF::ArcCos(1), 0.0);
  EXPECT_EQ(GF::ArcSin(0), 0.0);
  EXPECT_EQ(GF::ArcCos(-1), 0.0);  // the angle of |x|
  EXPECT_NEAR(GF::ArcSin(0.5), kPi / 6, 1e-15);
  EXPECT_NEAR(GF::ArcCos(0.5), kPi / 3, 1e-15);
}

TEST(GearFormulasBasic, FailingArgumentsRaise) {
  EXPECT_THROW(GF::ArcSin(1), RuntimeError);
  EXPECT_THROW(GF::ArcSin(-1), RuntimeError);
  EXPECT_THROW(GF::ArcSin(1.5), RuntimeError);
  EXPECT_THROW(GF::ArcCos(1.5), RuntimeError);
  EXPECT_THROW(GF::HelixLead(2, 30, 0), RuntimeError);
  EXPECT_THROW(GF::NormalToothThickness(0, 2, 20, 0, 0), RuntimeError);
  EXPECT_THROW(GF::BaseSpaceAngle(0, 20, 0, 0), RuntimeError);
  EXPECT_THROW(GF::ToothThicknessAtDiameter(0, 2, 20, 0, 0, 60), RuntimeError);
  EXPECT_THROW(GF::ToothThicknessAtDiameter(30, 2, 20, 0, 0, 0), RuntimeError);
  // Diameter 50 is below the base diameter of about 56.38, so there is no flank to measure.
  EXPECT_THROW(GF::ToothThicknessAtDiameter(30, 2, 20, 0, 0, 50), RuntimeError);
  // The conversion divides by a product of the module and the sine of the pressure angle, which is
  // zero in both of these calls.
  EXPECT_THROW(GF::FlankOffsetToShift(2, 0, 0, 0.1), RuntimeError);
  EXPECT_THROW(GF::FlankOffsetToShift(0, 20, 0, 0.1), RuntimeError);
}

TEST(GearFormulasBasic, InverseInvoluteOfZeroStopsAtTheFirstIterateWithinTolerance) {
  double a = GF::InverseInvolute(0);
  // The true answer is 0, but the search stops as soon as the involute error is within 1e-11. For
  // this small angle the involute is about a cubed / 3, here 6.6e-12.
  EXPECT_NEAR(a, 2.7078e-4, 5e-9);
  EXPECT_LE(std::fabs(std::tan(a) - a), 1e-11);
}

TEST(GearFormulasBasic, InverseInvoluteOfTwentyDegrees) {
  double angle = 20 * kPi / 180;
  EXPECT_NEAR(GF::InverseInvolute(GF::Involute(angle)), 0.34906585043312, 5e-15);
  // The stopped iterate lies about 3.4e-11 from the true angle, hence a wider tolerance than for
  // the pinned value.
  EXPECT_NEAR(GF::InverseInvolute(GF::Involute(angle)), angle, 4e-11);
}

// The tolerance bounds the involute error, so the angle comes back within what the slope of
// the involute allows: loose near 0, tight near 90 degrees.
TEST(GearFormulasBasic, InverseInvoluteRoundTripFromAThousandthTo89Degrees) {
  // Steps grow by half below 1 degree, to cover the small angles quickly, then advance by a
  // quarter degree.
  for (double deg = 0.001; deg <= 89.0; deg = deg < 1 ? deg * 1.5 : deg + 0.25) {
    double x = deg * kPi / 180;
    double back = GF::InverseInvolute(GF::Involute(x));
    // The derivative of tan(x) - x. At 1 degree it is about 0.0003, which allows an angle error
    // near 3.6e-8; at 45 degrees it is 1, which allows about 1.1e-11.
    double slope = std::tan(x) * std::tan(x);
    EXPECT_LE(std::fabs((std::tan(back) - back) - (std::tan(x) - x)), 1e-11 + 1e-15) << deg;
    EXPECT_NEAR(back, x, 1.1e-11 / slope + 1e-14) << deg;
  }
}

TEST(GearFormulasBasic, InverseInvoluteFailsAtItsBound) {
  // Far above the involute of 89 degrees, about 55.7, which the round trip still converts.
  EXPECT_THROW(GF::InverseInvolute(300), RuntimeError);
  EXPECT_THROW(GF::InverseInvolute(-50), RuntimeError);
}

TEST(GearFormulasBasic, DegreesAreConvertedMultiplyingFirst) {
  double an = 20;
  EXPECT_EQ(GF::TransversePressureAngle(an, 0), std::atan(std::tan(an * kPi / 180) / std::cos(0 * kPi / 180)));
  EXPECT_EQ(GF::ShiftToNormalFlankOffset(1, 20, 1), std::sin(20 * kPi / 180));
  // 13 degrees tells the two orders apart.
  EXPECT_NE(13 * kPi / 180, 13 * (kPi / 180));
  EXPECT_EQ(GF::ShiftToNormalFlankOffset(1, 13, 1), std::sin(13 * kPi / 180));
}

TEST(GearFormulasBasic, SpurGearBaseQuantities) {
  EXPECT_NEAR(GF::TransversePressureAngle(20, 0), 20 * kPi / 180, 1e-16);
  // Spelled out in the formula's own steps, because the cosine of atan(tan(x)) need not round to
  // the same double as cos(x).
  EXPECT_EQ(GF::BaseDiameter(30, 2, 20, 0), 30.0 * 2 * std::cos(std::atan(std::tan(20 * kPi / 180))) / 1);
  EXPECT_NEAR(GF::BaseDiameter(30, 2, 20, 0), 56.3815572471545, 1e-12);
  EXPECT_EQ(GF::BaseHelixAngle(2, 30, 20, 0), 0.0);
  EXPECT_EQ(GF::BaseHelixAngleDeg(20, 0), 0.0);
  EXPECT_EQ(GF::BaseDiameterFromZm(60, 20, 0), GF::BaseDiameter(30, 2, 20, 0));
}

TEST(GearFormulasBasic, HelicalGearQuantities) {
  // z = 30, mn = 2, an = 20, beta = 15.
  EXPECT_NEAR(GF::TransversePressureAngle(20, 15) * 180 / kPi, 20.6468, 1e-4);
  EXPECT_NEAR(GF::BaseDiameter(30, 2, 20, 15), 58.127, 5e-4);
  EXPECT_NEAR(GF::BaseHelixAngle(2, 30, 20, 15) * 180 / kPi, 14.076, 5e-4);
  EXPECT_NEAR(GF::BaseHelixAngleDeg(20, 15), 14.076, 5e-4);
  EXPECT_NEAR(GF::BaseHelixAngleDeg(20, 15), GF::BaseHelixAngle(2, 30, 20, 15) * 180 / kPi, 1e-12);
  // pi * mn * z / sin(beta) is the lead of the pitch helix.
  EXPECT_NEAR(GF::HelixLead(2, 30, 15), kPi * 60 / std::sin(15 * kPi / 180), 1e-9);
}

TEST(GearFormulasBasic, ThicknessesAndFlankOffsets) {
  EXPECT_NEAR(GF::NormalToothThickness(30, 2, 20, 15, 0.3), 2 * (kPi / 2 + 2 * 0.3 * std::tan(20 * kPi / 180)), 1e-13);
  // With xn = 0 the thickness at the pitch circle is half the transverse circular pitch.
  double mt = 2 / std::cos(15 * kPi / 180);
  EXPECT_NEAR(GF::ToothThicknessAtDiameter(30, 2, 20, 15, 0, 30 * mt), kPi * mt / 2, 1e-12);
  // For a spur gear at its pitch diameter 60 this equals the normal thickness: 2 * (1.5708 +
  // 0.2184) = 3.578.
  EXPECT_NEAR(GF::ToothThicknessAtDiameter(30, 2, 20, 0, 0.3, 60), 3.578, 5e-4);
  EXPECT_NEAR(GF::BaseSpaceAngle(30, 20, 0, 0.3), 0.060, 5e-4);
  // Runs once without a helix and once with one, so the base helix factor is covered too.
  for (double beta : {0.0, 15.0}) {
    double offset = GF::ShiftToFlankOffset(2, 20, beta, 0.137);
    EXPECT_NEAR(GF::FlankOffsetToShift(2, 20, beta, offset), 0.137, 1e-15) << beta;
  }
}

}  // namespace
}  // namespace palvex
