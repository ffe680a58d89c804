/*
 * Checks the measuring methods of a gear object built by the shared fixture. A parameterised table
 * covers even and odd tooth counts, spur and helical; the separate tests cover an unshifted gear,
 * the unrounded span count and failing input. Table values have three decimals, so their tolerance
 * is half a unit of the last one, while relations between two computed results are held far
 * tighter.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "geometry/gear.h"
#include "geometry/tests/gear_fixture.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {
using testing::MakeGear;
namespace Kind = ThicknessInputKind;

// One row of the table: z and beta are the inputs, the rest are expected results. span4 is the
// measurement over 4 teeth, whatever spanCount says.
struct MeasurementCase {
  double z, beta;
  double overBall, diametral, contact, span4, spanCount;
};
// Test names show the case, not the bytes of the struct.
inline void PrintTo(const MeasurementCase& c, std::ostream* os) { *os << "z " << c.z << " beta " << c.beta; }

// mn = 2, an = 20, xn = 0.3, dp = 3.5.
class GearMeasurement : public ::testing::TestWithParam<MeasurementCase> {};

TEST_P(GearMeasurement, TableOfWorkedValues) {
  const MeasurementCase& c = GetParam();
  Gear g = MakeGear(c.z, 2, 20, c.beta, Kind::kNormalShift, 0.3);
  EXPECT_NEAR(g.OverBallDiameter(3.5), c.overBall, 5e-4);
  EXPECT_NEAR(g.DiametralOverBall(3.5), c.diametral, 5e-4);
  EXPECT_NEAR(g.BallContactDiameter(3.5), c.contact, 5e-4);
  EXPECT_NEAR(g.SpanMeasurement(4), c.span4, 5e-4);
  EXPECT_NEAR(g.SpanToothCount(), c.spanCount, 5e-4);
  // The angle is 90 / z degrees. For 31 teeth the factor is 0.998716, and 3.5 + (67.890 - 3.5) /
  // 0.998716 is about 67.97.
  double factor = std::cos(kPi15 / 2 / c.z);
  double m = g.OverBallDiameter(3.5);
  if (c.z == 30) {
    // Even gears need no conversion, so the two results must be identical.
    EXPECT_EQ(g.DiametralOverBall(3.5), m);
  } else {
    EXPECT_NEAR(g.DiametralOverBall(3.5) - 3.5, (m - 3.5) / factor, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(EvenOddSpurHelical, GearMeasurement,
                         ::testing::Values(MeasurementCase{30, 0, 65.965, 65.965, 61.040, 21.916, 4.320},
                                           MeasurementCase{31, 0, 67.890, 67.972, 63.053, 21.944, 4.432},
                                           MeasurementCase{30, 15, 68.106, 68.106, 63.198, 22.003, 4.657},
                                           MeasurementCase{31, 15, 70.098, 70.184, 65.281, 22.034, 4.780}));

TEST(GearMeasurementSmall, UnshiftedTwentyTeeth) {
  Gear g = MakeGear(20, 1, 20, 0, Kind::kNormalShift, 0);
  // By hand: cos 20 * (2.5 * pi + 20 * inv 20) = 0.93969 * 8.15207 = 7.660.
  EXPECT_NEAR(g.SpanMeasurement(3), 7.660, 5e-4);
  EXPECT_NEAR(g.SpanToothCount(), 2.722, 5e-4);
  EXPECT_NEAR(g.OverBallDiameter(1.728), 22.390, 5e-4);
}

TEST(GearMeasurementSmall, SpanToothCountKeepsItsFraction) {
  double count = MakeGear(30, 2, 20, 0, Kind::kNormalShift, 0.3).SpanToothCount();
  EXPECT_NE(count, std::floor(count));
}

TEST(GearMeasurementSmall, FailingInputsRaise) {
  // The ball centre inside the base circle: a very small ball on a strongly thinned tooth.
  Gear thin = MakeGear(30, 2, 20, 0, Kind::kNormalShift, -1.5);
  // The involute at the ball centre comes to 0.00887 - 0.05236 + 0.01490 - 0.03640 = -0.065, and
  // no pressure angle has a negative involute.
  EXPECT_THROW(thin.BallContactDiameter(0.5), RuntimeError);
  EXPECT_THROW(MakeGear(0, 2, 20, 0, Kind::kNormalShift, 0.3).OverBallDiameter(3.5), RuntimeError);
  EXPECT_THROW(MakeGear(0, 2, 20, 0, Kind::kNormalShift, 0.3).SpanToothCount(), RuntimeError);
}

}  // namespace
}  // namespace palvex
