#include <gtest/gtest.h>

#include <cmath>

#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "geometry/tests/gear_fixture.h"
#include "headless/test_host.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {
using testing::MakeGear;
namespace Kind = ThicknessInputKind;
constexpr double kPi = kPi15;

TEST(Gear, NewGearHasNoInputs) {
  Gear g;
  EXPECT_EQ(g.TeethCount(), 0);
  EXPECT_EQ(g.NormalModule(), 0);
  EXPECT_EQ(g.ThicknessKind(), "");
  EXPECT_EQ(g.TransverseModule(), 0);
  EXPECT_EQ(g.PitchDiameter(), 0);
  EXPECT_EQ(g.BaseDiameter(), 0);
  EXPECT_EQ(g.TransversePressureAngle(), 0);
  EXPECT_EQ(g.HelixLead(), 0);
  EXPECT_THROW(g.BaseHelixAngle(), RuntimeError);  // divides by the zero pitch diameter
}

TEST(Gear, SpurGear) {
  Gear g = MakeGear(30, 2, 20, 0);
  EXPECT_EQ(g.TransverseModule(), 2);
  EXPECT_EQ(g.TransversePressureAngle(), g.NormalPressureAngleRad());
  EXPECT_EQ(g.PitchDiameter(), 60);
  EXPECT_EQ(g.BaseHelixAngle(), 0);
  EXPECT_EQ(g.HelixLead(), 0);
  EXPECT_EQ(g.TimesCosBaseHelix(1.25), 1.25);
  EXPECT_NEAR(g.BaseDiameter(), 56.3815572471545, 1e-12);
}

TEST(Gear, HelicalGear) {
  Gear g = MakeGear(30, 2, 20, 15);
  EXPECT_EQ(g.NormalPressureAngleRad(), 20 * kPi / 180);
  EXPECT_EQ(g.HelixAngleRad(), 15 * kPi / 180);
  EXPECT_NEAR(g.TransversePressureAngleDeg(), 20.647, 5e-4);
  EXPECT_NEAR(g.TransverseModule(), 2.071, 5e-4);
  EXPECT_NEAR(g.PitchDiameter(), 62.117, 5e-4);
  EXPECT_NEAR(g.BaseDiameter(), 58.127, 5e-4);
  EXPECT_NEAR(g.BaseHelixAngleDeg(), 14.076, 5e-4);
  EXPECT_NEAR(g.HelixLead(), 728.29, 5e-3);
  EXPECT_NEAR(g.HelixLead(), 728.290915147773, 1e-10);
  EXPECT_NEAR(g.OverCosBaseHelix(g.TimesCosBaseHelix(0.7)), 0.7, 1e-15);
}

TEST(Gear, NegativeHelixGivesNegativeBaseHelixAndLead) {
  Gear right = MakeGear(30, 2, 20, 15), left = MakeGear(30, 2, 20, -15);
  EXPECT_EQ(left.BaseHelixAngle(), -right.BaseHelixAngle());
  EXPECT_EQ(left.HelixLead(), -right.HelixLead());
  EXPECT_EQ(left.PitchDiameter(), right.PitchDiameter());
  EXPECT_EQ(left.BaseDiameter(), right.BaseDiameter());
}

// With the 15-digit pi neither Cos(90 degrees) nor Tan(180 degrees) is exactly 0: such gears
// give very large but finite values, never a division error.
TEST(Gear, RightAndStraightHelixAnglesStayFinite) {
  Gear right = MakeGear(30, 2, 20, 90);
  EXPECT_GT(right.TransverseModule(), 1e14);
  EXPECT_TRUE(std::isfinite(right.PitchDiameter()));
  EXPECT_TRUE(std::isfinite(right.BaseDiameter()));
  Gear straight = MakeGear(30, 2, 20, 180);
  EXPECT_GT(std::fabs(straight.HelixLead()), 1e16);
  EXPECT_TRUE(std::isfinite(straight.HelixLead()));
}

TEST(Gear, DerivedMembersFollowEveryWrite) {
  Gear g = MakeGear(30, 2, 20, 0);
  double d = g.PitchDiameter();
  g.SetTeethCount(40);
  EXPECT_EQ(g.PitchDiameter(), 80);
  EXPECT_NE(g.PitchDiameter(), d);
  g.SetHelixAngle(15);
  EXPECT_NE(g.HelixLead(), 0);
}

TEST(Gear, InverseInvoluteUsesItsOwnStart) {
  Gear g;
  EXPECT_NEAR(g.InverseInvolute(0), 2.7e-4, 1e-5);
  for (double deg = 0.001; deg <= 89.0; deg = deg < 1 ? deg * 1.5 : deg + 0.25) {
    double x = deg * kPi / 180;
    double back = g.InverseInvolute(g.Involute(x));
    EXPECT_NEAR(back, x, 1.1e-11 / (std::tan(x) * std::tan(x)) + 1e-14) << deg;
  }
  EXPECT_THROW(g.InverseInvolute(300), RuntimeError);
}

TEST(Gear, FlankOffsetConversions) {
  for (double beta : {0.0, 15.0}) {
    Gear g = MakeGear(30, 2, 20, beta);
    EXPECT_NEAR(g.FlankOffsetToShift(g.ShiftToFlankOffset(0.21)), 0.21, 1e-15);
    EXPECT_NEAR(g.FlankOffsetToShift(0.1), 0.1 / (2 * std::sin(g.TransversePressureAngle())), 1e-15);
  }
  EXPECT_THROW(MakeGear(30, 2, 0, 0).FlankOffsetToShift(0.1), RuntimeError);
}

// The class and the library compute the same formulas; both orders of evaluation are kept
// as they are written, so they agree to rounding, not necessarily bit for bit.
TEST(Gear, AgreesWithTheFormulaLibrary) {
  Gear g = MakeGear(31, 2.5, 20, 15, Kind::kNormalShift, 0.3);
  namespace GF = GearFormulas;
  EXPECT_NEAR(g.TransversePressureAngle(), GF::TransversePressureAngle(20, 15), 1e-15);
  EXPECT_NEAR(g.BaseDiameter(), GF::BaseDiameter(31, 2.5, 20, 15), 1e-12);
  EXPECT_NEAR(g.BaseHelixAngle(), GF::BaseHelixAngle(2.5, 31, 20, 15), 1e-15);
  EXPECT_NEAR(g.BaseSpaceAngle(), GF::BaseSpaceAngle(31, 20, 15, 0.3), 1e-15);
  EXPECT_NEAR(g.ToothThicknessAtDiameter(80), GF::ToothThicknessAtDiameter(31, 2.5, 20, 15, 0.3, 80), 1e-13);
  EXPECT_NEAR(g.HelixLead(), GF::HelixLead(2.5, 31, 15), 1e-10);
  EXPECT_NEAR(g.OverBallDiameter(4), GF::OverBallDiameter(31, 2.5, 20, 15, 4, 0.3), 1e-11);
  EXPECT_NEAR(g.SpanMeasurement(4), GF::SpanMeasurement(31, 2.5, 20, 15, 4, 0.3), 1e-13);
  EXPECT_NEAR(g.SpanToothCount(), GF::SpanToothCount(31, 20, 15, 0.3), 1e-13);
  EXPECT_NEAR(g.EquivalentNormalModule(25), GF::EquivalentGearForCutter(2.5, 20, 15, 25, "mn", 0, 0).AsDouble(), 1e-14);
  EXPECT_NEAR(g.EquivalentHelixAngle(25), GF::EquivalentGearForCutter(2.5, 20, 15, 25, "beta", 0, 0).AsDouble(), 1e-12);
}

// --- thickness kinds ---

TEST(GearThickness, NormalShiftKind) {
  Gear g = MakeGear(30, 2, 20, 0, Kind::kNormalShift, 0.3);
  EXPECT_EQ(g.NormalProfileShift(), 0.3);
  EXPECT_EQ(g.TransverseProfileShift(), 0.3);
  EXPECT_NEAR(g.BaseSpaceAngle(), 0.060, 5e-4);
  EXPECT_NEAR(g.ToothThicknessAtDiameter(60), 3.578, 5e-4);
  EXPECT_NEAR(g.ToothThicknessAtDiameter(60), 2 * (kPi / 2 + 2 * 0.3 * std::tan(20 * kPi / 180)), 1e-13);
  EXPECT_NEAR(g.ProfileShiftFromBaseSpaceAngle(g.BaseSpaceAngleDeg()), 0.3, 1e-14);
  EXPECT_EQ(g.BaseSpaceAngleAlongHelix(0), g.BaseSpaceAngleDeg());
  EXPECT_EQ(g.BaseSpaceAngleAlongHelix(3.5), g.BaseSpaceAngleDeg());  // spur: no narrowing
}

TEST(GearThickness, HalfThePitchAtThePitchCircleWithoutShift) {
  Gear g = MakeGear(30, 2, 20, 15);
  EXPECT_NEAR(g.ToothThicknessAtDiameter(g.PitchDiameter()), kPi * g.TransverseModule() / 2, 1e-13);
}

TEST(GearThickness, TransverseShiftKind) {
  EXPECT_EQ(MakeGear(30, 2, 20, 0, Kind::kTransverseShift, 0.3).NormalProfileShift(), 0.3);
  EXPECT_EQ(MakeGear(30, 2, 20, 15, Kind::kTransverseShift, 0.3).NormalProfileShift(),
            0.3 / std::cos(15 * kPi / 180));
}

TEST(GearThickness, HelixNarrowsTheSpaceAlongItsLength) {
  Gear g = MakeGear(30, 2, 20, 15, Kind::kNormalShift, 0.3);
  EXPECT_EQ(g.BaseSpaceAngleAlongHelix(0), g.BaseSpaceAngleDeg());
  EXPECT_LT(g.BaseSpaceAngleAlongHelix(3.5), g.BaseSpaceAngleDeg());
}

// Each measured kind entered with the value the gear itself gives returns xn.
class GearRoundTrip : public ::testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(GearRoundTrip, MeasuredKindsGiveBackTheShift) {
  auto [z, beta] = GetParam();
  for (double xn : {-0.2, 0.0, 0.3}) {
    Gear g = MakeGear(z, 2, 20, beta, Kind::kNormalShift, xn);
    const double dp = 3.5;
    const int16_t k = 4;
    Gear obd = MakeGear(z, 2, 20, beta, Kind::kOverBall, g.OverBallDiameter(dp), dp);
    EXPECT_NEAR(obd.NormalProfileShift(), xn, 1e-11) << z << " " << beta;
    Gear span = MakeGear(z, 2, 20, beta, Kind::kSpan, g.SpanMeasurement(k), k);
    EXPECT_NEAR(span.NormalProfileShift(), xn, 1e-14) << z << " " << beta;
    double s = g.TransverseModule() * (kPi / 2 + 2 * xn * std::tan(g.NormalPressureAngleRad()));
    Gear arc = MakeGear(z, 2, 20, beta, Kind::kPitchArcThickness, s);
    EXPECT_NEAR(arc.NormalProfileShift(), xn, 1e-14) << z << " " << beta;
    // The arc kind agrees with the thickness the gear itself gives at its pitch circle.
    EXPECT_NEAR(g.ToothThicknessAtDiameter(g.PitchDiameter()), s, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(EvenOddSpurHelical, GearRoundTrip,
                         ::testing::Combine(::testing::Values(30.0, 31.0), ::testing::Values(0.0, 15.0)));

TEST(GearThickness, EquivalentGearOfTheGearsOwnPressureAngle) {
  Gear g = MakeGear(30, 2, 20, 15, Kind::kNormalShift, 0.3);
  EXPECT_NEAR(g.EquivalentHelixAngle(20), 15, 1e-12);
  EXPECT_NEAR(g.EquivalentNormalModule(20), 2, 1e-14);
  EXPECT_NEAR(MakeGear(30, 2, 20, 0).EquivalentNormalModule(25), 2.07367217677433, 1e-14);
  // A cutter pressure angle too large for the base helix.
  EXPECT_THROW(MakeGear(30, 2, 20, 80).EquivalentHelixAngle(80), RuntimeError);
}

TEST(GearThickness, FailingInputsRaise) {
  EXPECT_THROW(MakeGear(30, 2, 0, 0, Kind::kSpan, 21.5, 4).NormalProfileShift(), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 0, 0, Kind::kOverBall, 65, 3.5).NormalProfileShift(), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 0, 0, Kind::kPitchArcThickness, 3.2).NormalProfileShift(), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 0, 0).ProfileShiftFromBaseSpaceAngle(3), RuntimeError);
  EXPECT_THROW(MakeGear(0, 2, 20, 0).BaseSpaceAngle(), RuntimeError);
  EXPECT_THROW(MakeGear(0, 2, 20, 0).ToothThicknessAtDiameter(60), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 20, 0, Kind::kOverBall, 50, 3.5).NormalProfileShift(), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 20, 0, Kind::kOverBall, 3.5, 3.5).NormalProfileShift(), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 20, 0).ToothThicknessAtDiameter(50), RuntimeError);
  EXPECT_THROW(MakeGear(30, 2, 20, 0).ToothThicknessAtDiameter(0), RuntimeError);
}

// An unknown kind shows its message and ends the whole run through the program-wide reset.
TEST(GearThickness, UnknownKindShowsTheMessageAndStops) {
  struct Held {
    int value = 0;
  };
  for (const char* kind : {"", "OBD ", "ＯＢＤ", "obd"}) {
    headless::TestHost host;
    ModuleVariables<Held>().value = 7;
    Gear g = MakeGear(30, 2, 20, 0, kind, 65, 3.5);
    EXPECT_THROW(g.NormalProfileShift(), FatalStop) << kind;
    EXPECT_THROW(g.OverBallDiameter(3.5), FatalStop) << kind;
    ASSERT_EQ(host.Boxes().size(), 2u) << kind;
    EXPECT_EQ(host.Boxes()[0].prompt, "歯厚入力選択が正しく有りません。\r\n処理を中止します。");
    EXPECT_EQ(host.Boxes()[0].buttons, host::kMsgOkOnly);
    EXPECT_FALSE(host.Boxes()[0].title.has_value());
    // The reset runs in the entry frame; the stop itself leaves the variables to it.
    EXPECT_EQ(ModuleVariables<Held>().value, 7);
  }
}

}  // namespace
}  // namespace palvex
