/*
 * Checks the point lists that a gear produces for charts: circle, pitch wedge, flanks and ball
 * circles. Each list is tested for its bounds first and then for its geometry, through helpers
 * that read the columns relative to the lower bound, because flank lists start at 1 and the others
 * at 0. Separator rows must be empty, which keeps them distinct from a real point at the origin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/gear.h"
#include "geometry/tests/gear_fixture.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {
using testing::MakeGear;
namespace Kind = ThicknessInputKind;

// Both dimensions must share the same lower bound. A failed rank check leaves only this helper;
// the calling test goes on.
void ExpectShape(const PointArray& p, int32_t lower, int32_t rows, int32_t columns) {
  ASSERT_EQ(p.Rank(), 2);
  EXPECT_EQ(p.LBound(1), lower);
  EXPECT_EQ(p.UBound(1), lower + rows - 1);
  EXPECT_EQ(p.LBound(2), lower);
  EXPECT_EQ(p.UBound(2), lower + columns - 1);
}

double X(const PointArray& p, int32_t row) { return p.At(row, p.LBound(2)).AsDouble(); }
double Y(const PointArray& p, int32_t row) { return p.At(row, p.LBound(2) + 1).AsDouble(); }
// Both coordinates must be empty; a whole 0 is not a separator.
bool IsSeparator(const PointArray& p, int32_t row) {
  return p.At(row, p.LBound(2)).IsEmpty() && p.At(row, p.LBound(2) + 1).IsEmpty();
}

TEST(GearPoints, CircleIsThreeQuartersCounterClockwise) {
  PointArray p = MakeGear(30, 2, 20, 0).CirclePoints(10);
  // One point a degree from 0 to 270, both ends included.
  ExpectShape(p, 0, 271, 2);
  EXPECT_EQ(p.At(0, 0), Value(5.0));
  EXPECT_EQ(p.At(0, 1), Value(0.0));
  EXPECT_NEAR(X(p, 90), 0, 1e-14);
  EXPECT_NEAR(Y(p, 90), 5, 1e-14);
  EXPECT_NEAR(X(p, 180), -5, 1e-14);
  EXPECT_NEAR(Y(p, 180), 0, 1e-13);
  EXPECT_NEAR(X(p, 270), 0, 1e-13);
  EXPECT_NEAR(Y(p, 270), -5, 1e-14);
}

TEST(GearPoints, PitchWedgeHasWholeZerosAndOneSeparator) {
  // Four teeth give a pitch of 90 degrees, so the edges stand 45 degrees either side of the y
  // axis: 5 * sin 45 = 3.536. Rows run centre, edge, separator, centre, mirrored edge.
  PointArray p = MakeGear(4, 2, 20, 0).PitchWedgePoints(10);
  ExpectShape(p, 0, 5, 2);
  for (int32_t row : {0, 3}) {
    EXPECT_EQ(p.At(row, 0), Value::Integer(0));
    EXPECT_EQ(p.At(row, 1), Value::Integer(0));
  }
  EXPECT_TRUE(IsSeparator(p, 2));
  EXPECT_NEAR(X(p, 1), 3.536, 5e-4);
  EXPECT_NEAR(Y(p, 1), 3.536, 5e-4);
  EXPECT_EQ(X(p, 4), -X(p, 1));
  EXPECT_EQ(Y(p, 4), Y(p, 1));
  EXPECT_THROW(MakeGear(0, 2, 20, 0).PitchWedgePoints(10), RuntimeError);
}

TEST(GearPoints, FlankCountsAndSeparator) {
  Gear g = MakeGear(30, 2, 20, 0, Kind::kNormalShift, 0.3);
  EXPECT_NEAR(g.BaseDiameter(), 56.382, 5e-4);
  PointArray p = g.FlankPoints(64, g.BaseSpaceAngleDeg());
  // Two flanks of 154 points and the separator make 309 rows.
  ExpectShape(p, 1, 309, 2);
  EXPECT_TRUE(IsSeparator(p, 155));
  for (int32_t row = 1; row <= 309; ++row)
    if (row != 155) {
      EXPECT_EQ(p.At(row, 1).Kind(), ValueKind::Double) << row;
    }
  // The points advance by 0.2 degrees of roll and stop before passing the tip: 153 steps are 30.6
  // degrees, or 0.53407 rad, and 56.382 * sqrt(1 + 0.53407^2) = 63.92.
  EXPECT_NEAR(2 * std::hypot(X(p, 154), Y(p, 154)), 63.92, 5e-3);
  EXPECT_LE(2 * std::hypot(X(p, 154), Y(p, 154)), 64);
  // The second flank mirrors the first, both from the base circle outward.
  for (int32_t i = 1; i <= 154; ++i) {
    EXPECT_EQ(X(p, 155 + i), -X(p, i));
    EXPECT_EQ(Y(p, 155 + i), Y(p, i));
  }
  // Diameter 60 is reached at 20.85 degrees of roll, so 105 points a flank: 2 * 105 + 1 = 211.
  ExpectShape(g.FlankPoints(60, g.BaseSpaceAngleDeg()), 1, 211, 2);
}

TEST(GearPoints, FlankAtTheBaseCircleIsOnePointAFlank) {
  Gear g = MakeGear(30, 2, 20, 0, Kind::kNormalShift, 0.3);
  double theta = g.BaseSpaceAngleDeg();
  PointArray p = g.FlankPoints(g.BaseDiameter(), theta);
  ExpectShape(p, 1, 3, 2);
  // The space angle is given in full and in degrees; each flank starts half of it from the y axis.
  double rb = g.BaseDiameter() / 2, h = theta * kPi15 / 180 / 2;
  EXPECT_NEAR(X(p, 1), rb * std::sin(h), 1e-14);
  EXPECT_NEAR(Y(p, 1), rb * std::cos(h), 1e-14);
  EXPECT_TRUE(IsSeparator(p, 2));
  EXPECT_EQ(X(p, 3), -X(p, 1));
  // A closed space: both flanks start at (0, rb).
  PointArray closed = g.FlankPoints(64, 0);
  EXPECT_EQ(X(closed, 1), 0);
  EXPECT_EQ(Y(closed, 1), rb);
  EXPECT_EQ(Y(closed, 156), rb);
}

TEST(GearPoints, FlankFailures) {
  Gear g = MakeGear(30, 2, 20, 0);
  EXPECT_THROW(g.FlankPoints(50, 3), RuntimeError);  // inside the base circle
  // Beyond the working list's capacity: a subscript error, not an endless list.
  try {
    g.FlankPoints(g.BaseDiameter() * 200, 3);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    // The number is checked because another RuntimeError would also land here.
    EXPECT_EQ(e.Number(), kErrSubscript);
  }
}

TEST(GearPoints, BallCirclesAroundTheBallCentre) {
  for (double z : {30.0, 31.0}) {
    Gear g = MakeGear(z, 2, 20, 15, Kind::kNormalShift, 0.3);
    double m = g.DiametralOverBall(3.5);
    PointArray p = g.BallCirclePoints(3.5);
    ExpectShape(p, 0, 121, 2);
    for (int32_t i = 0; i <= 120; ++i)
      EXPECT_NEAR(std::hypot(X(p, i), Y(p, i) - (m - 3.5) / 2), 1.75, 1e-12) << i;
    // The last point repeats the first to close the circle, equal only within rounding.
    EXPECT_NEAR(X(p, 120), X(p, 0), 1e-13);
    EXPECT_NEAR(Y(p, 120), Y(p, 0), 1e-13);
    PointArray helical = g.BallCirclePointsHelical(3.5);
    ExpectShape(helical, 0, 121, 2);
    // BaseHelixAngle is in radians, unlike the degrees passed to the fixture.
    double r = 3.5 * std::cos(g.BaseHelixAngle()) / 2;
    for (int32_t i = 0; i <= 120; ++i)
      EXPECT_NEAR(std::hypot(X(helical, i), Y(helical, i) - (m - 3.5) / 2), r, 1e-12) << i;
  }
  Gear spur = MakeGear(30, 2, 20, 0, Kind::kNormalShift, 0.3);
  // Without a helix the radius factor is cos 0 = 1, so the lists match exactly.
  EXPECT_EQ(spur.BallCirclePointsHelical(3.5), spur.BallCirclePoints(3.5));
}

}  // namespace
}  // namespace palvex
