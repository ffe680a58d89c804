// The hob tooth outline, the rack positions and the generated tooth space.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "profiles/tests/hob_fixture.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

using testing::StandardRack;

double X(const PointArray& a, int32_t row) { return a.At(row, a.LBound(2)).AsDouble(); }
double Y(const PointArray& a, int32_t row) { return a.At(row, a.LBound(2) + 1).AsDouble(); }

TEST(HobToothOutline, StandardRackWithStepFive) {
  HobProfile hob = StandardRack(3);
  const PointArray a = hob.ToothOutline(5);
  ASSERT_EQ(a.Rank(), 2);
  EXPECT_EQ(a.LBound(1), 0);
  EXPECT_EQ(a.UBound(1), 39);  // n = 13: 2n + 14 points
  EXPECT_EQ(a.LBound(2), 0);
  EXPECT_EQ(a.UBound(2), 1);
  EXPECT_NEAR(X(a, 0), 5.977, 5e-4);
  EXPECT_NEAR(Y(a, 0), 3.0, 1e-12);
  EXPECT_NEAR(X(a, 1), 3.448, 5e-4);
  EXPECT_EQ(X(a, 2), X(a, 1));  // no chamfer: P2 repeats P1
  EXPECT_EQ(Y(a, 2), Y(a, 1));
  EXPECT_NEAR(X(a, 3), 1.261, 5e-4);
  EXPECT_NEAR(Y(a, 3), -3.010, 5e-4);
  for (int row : {4, 5}) {  // no protuberance: P3, P4 and P5 coincide
    EXPECT_NEAR(X(a, row), X(a, 3), 1e-12);
    EXPECT_NEAR(Y(a, row), Y(a, 3), 1e-12);
  }
  EXPECT_NEAR(X(a, 19), 0.204, 5e-4);
  EXPECT_NEAR(Y(a, 19), -3.75, 1e-12);
  EXPECT_NEAR(X(a, 39), -5.977, 5e-4);
  for (int i = 0; i <= 19; ++i) {
    EXPECT_EQ(X(a, 20 + i), -X(a, 19 - i)) << i;
    EXPECT_EQ(Y(a, 20 + i), Y(a, 19 - i)) << i;
  }
  // The tip arc: every point at the tip radius from its centre.
  const double cx = X(a, 19), cy = Y(a, 19) + 1.125;
  for (int i = 5; i <= 19; ++i) EXPECT_NEAR(std::hypot(X(a, i) - cx, Y(a, i) - cy), 1.125, 1e-12) << i;
}

TEST(HobToothOutline, NormalisesTheInstance) {
  HobProfile hob = StandardRack(3);
  hob.SetChamferDepth(2);
  hob.SetChamferAngle(30);
  hob.SetProtuberanceAngle(4);
  hob.ToothOutline(5);
  EXPECT_EQ(hob.ChamferDepth(), 6.75);
  EXPECT_EQ(hob.ChamferAngle(), 0);
  EXPECT_EQ(hob.ProtuberanceAngle(), 0);
  EXPECT_EQ(hob.ProtuberanceDepth(), hob.TipRadiusTangentDepth());
}

TEST(HobToothOutline, ChamferAndProtuberanceKinks) {
  HobProfile hob = testing::ChamferedRack();
  hob.SetProtuberance(PresenceFlag::kPresent);
  hob.SetProtuberanceAmount(0.05);
  hob.SetProtuberanceAngle(10);
  hob.SetProtuberanceDepth(1.5);
  const PointArray a = hob.ToothOutline(5);
  const double ta = std::tan(20 * kPi15 / 180), tc = std::tan(35 * kPi15 / 180), tp = std::tan(10 * kPi15 / 180);
  // Slopes of the chamfer, main, protuberance and offset flanks.
  EXPECT_NEAR((X(a, 1) - X(a, 2)) / (Y(a, 1) - Y(a, 2)), tc, 1e-12);
  EXPECT_NEAR((X(a, 2) - X(a, 3)) / (Y(a, 2) - Y(a, 3)), ta, 1e-12);
  EXPECT_NEAR((X(a, 3) - X(a, 4)) / (Y(a, 3) - Y(a, 4)), tp, 1e-12);
  EXPECT_NEAR(Y(a, 3) - Y(a, 4), hob.ProtuberanceRise(), 1e-12);
  EXPECT_NEAR((X(a, 4) - X(a, 5)) / (Y(a, 4) - Y(a, 5)), ta, 1e-12);
  EXPECT_NEAR(Y(a, 2), 5.8 - hob.DatumDepth(), 1e-12);
  EXPECT_NEAR(Y(a, 3), 1.5 - hob.DatumDepth(), 1e-12);
}

TEST(HobToothOutline, TransverseSectionStretchesXAndShiftsY) {
  HobProfile hob = StandardRack(3);
  const PointArray normal = hob.ToothOutline(5);
  const PointArray transverse = hob.TransverseToothOutline(5, 20, 0.4);
  ASSERT_EQ(transverse.UBound(1), 39);
  const double c = std::cos(20 * kPi15 / 180);
  for (int i = 0; i <= 39; ++i) {
    EXPECT_DOUBLE_EQ(X(transverse, i), X(normal, i) / c) << i;
    EXPECT_DOUBLE_EQ(Y(transverse, i), Y(normal, i) + 3 * 0.4) << i;
  }
}

// (90 - 17.5) / 0.29 is 250.00000000000003 as a double; the sheet's RoundUp works on the 15
// digits it shows, 250, so the arc has n = 249 points.
TEST(HobToothOutline, ArcPointCountRoundsTheShownQuotientUp) {
  HobProfile hob = StandardRack(3);
  hob.SetPressureAngle(17.5);
  EXPECT_EQ(hob.ToothOutline(0.29).UBound(1), 2 * 249 + 13);
  EXPECT_EQ(hob.ToothOutline(0.3).UBound(1), 2 * 241 + 13);  // 241.67 rounds up to 242
}

TEST(HobToothOutline, StepTooFineForSixteenBitsOverflows) {
  HobProfile hob = StandardRack(3);
  EXPECT_THROW(hob.ToothOutline(0.001), RuntimeError);
}

TEST(HobRackPositions, CountsAndSeparatorsOfTheWorkedExample) {
  HobProfile hob = StandardRack(3);
  const PointArray r = hob.RackPositions(5, 20, 0, 0, 1, 20);
  constexpr int N = 53, M = 39;
  ASSERT_EQ(r.LBound(1), 0);
  ASSERT_EQ(r.UBound(1), 2 * N * (M + 2) + M);
  int separators = 0;
  for (int row = 0; row <= r.UBound(1); ++row) {
    const bool separator = row % (M + 2) == M + 1;
    EXPECT_EQ(r.At(row, 0).IsEmpty(), separator) << row;
    EXPECT_EQ(r.At(row, 1).IsEmpty(), separator) << row;
    separators += separator;
  }
  EXPECT_EQ(separators, 2 * N);  // 107 outlines, the last without a separator
  // Position 0 is the transverse outline raised to the pitch radius, centred on the y axis.
  const PointArray a = hob.TransverseToothOutline(5, 0, 0);
  for (int j = 0; j <= M; ++j) {
    EXPECT_NEAR(X(r, N * (M + 2) + j), X(a, j), 1e-12);
    EXPECT_NEAR(Y(r, N * (M + 2) + j), 30 + Y(a, j), 1e-12);
  }
  // Its tip lies on the root circle.
  EXPECT_NEAR(Y(r, N * (M + 2) + 19), 26.25, 1e-12);
  // Every position keeps its shape: the distance between two points is the outline's.
  for (int i : {0, 17, 2 * N}) {
    const int first = i * (M + 2);
    EXPECT_NEAR(std::hypot(X(r, first) - X(r, first + M), Y(r, first) - Y(r, first + M)),
                X(a, 0) - X(a, M), 1e-10);
  }
}

TEST(HobRackPositions, ProfileShiftMovesEveryPositionOutwards) {
  HobProfile hob = StandardRack(3);
  const PointArray r0 = hob.RackPositions(5, 20, 0, 0, 1, 20);
  const PointArray r1 = hob.RackPositions(5, 20, 0, 0.3, 1, 20);
  // The larger root circle needs more positions to cover the tip circle's half chord.
  const int n0 = (r0.UBound(1) - 39) / (2 * 41), n1 = (r1.UBound(1) - 39) / (2 * 41);
  EXPECT_EQ(n0, 53);
  EXPECT_GT(n1, n0);
  // Position 0 moves straight out by mn x.
  for (int j = 0; j <= 39; ++j) {
    EXPECT_NEAR(Y(r1, n1 * 41 + j) - Y(r0, n0 * 41 + j), 0.9, 1e-12);
    EXPECT_NEAR(X(r1, n1 * 41 + j), X(r0, n0 * 41 + j), 1e-12);
  }
}

class GeneratedToothTest : public ::testing::Test {
 protected:
  HobProfile hob = StandardRack(3);
  PointArray g = hob.GeneratedTooth(5, 20, 0, 0, 1, 20);
  int32_t c() const { return (g.UBound(1) - 3) / 2; }  // 2c + 3 rows from 1
};

TEST_F(GeneratedToothTest, TurnedWithTwoHalvesAndOneSeparator) {
  ASSERT_EQ(g.LBound(1), 1);
  ASSERT_EQ(g.LBound(2), 1);
  ASSERT_EQ(g.UBound(2), 2);
  ASSERT_EQ((g.UBound(1) - 3) % 2, 0);
  const int32_t half = c() + 1;
  EXPECT_TRUE(g.At(half + 1, 1).IsEmpty());
  EXPECT_TRUE(g.At(half + 1, 2).IsEmpty());
  for (int32_t i = 1; i <= half; ++i) {
    EXPECT_EQ(X(g, half + 1 + i), -X(g, i)) << i;
    EXPECT_EQ(Y(g, half + 1 + i), Y(g, i)) << i;
  }
}

TEST_F(GeneratedToothTest, FromTheToothTipToTheRootAtTheSpaceCentre) {
  const double ra = 33, pi = kPi15;
  EXPECT_DOUBLE_EQ(X(g, 1), ra * std::sin(pi / 20));
  EXPECT_DOUBLE_EQ(Y(g, 1), ra * std::cos(pi / 20));
  // x steps of Int(mn * 10) / 1000 = 0.03.
  EXPECT_NEAR(X(g, 1) - X(g, 2), 0.03, 1e-12);
  const int32_t last = c() + 1;
  EXPECT_LT(X(g, last), 0.03);
  EXPECT_GE(X(g, last), 0);
  EXPECT_NEAR(std::hypot(X(g, last), Y(g, last)), 26.25, 1e-3);
  // Nothing of the space lies inside the root circle; the tip is the polygon of the rack's
  // bottom lands, tangent to the tip circle.
  for (int32_t i = 1; i <= last; ++i) {
    const double radius = std::hypot(X(g, i), Y(g, i));
    EXPECT_LE(radius, ra + 1e-3) << i;
    EXPECT_GE(radius, 26.25 - 1e-9) << i;
    EXPECT_GT(X(g, i), -999) << i;
  }
}

struct StepCase {
  double mn;
  double step;
};
// Test names show the case, not the bytes of the struct.
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << "mn " << c.mn << " step " << c.step; }

class GeneratedToothStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GeneratedToothStep, StepRuleOfTheModule) {
  HobProfile hob = StandardRack(GetParam().mn);
  const PointArray g = hob.GeneratedTooth(5, 20, 0, 0, 1, 20);
  EXPECT_NEAR(X(g, 1) - X(g, 2), GetParam().step, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(HobGeneratedTooth, GeneratedToothStep,
                         ::testing::Values(StepCase{0.1, 0.001}, StepCase{0.15, 0.001}, StepCase{2, 0.02},
                                           StepCase{10, 0.1}));

// A large protuberance on few rolling positions leaves a pocket in which a y step meets no
// segment: the march ends there, and its marker is not kept as a point.
TEST(HobGeneratedTooth, MarchEndingOnAStepWithoutSegmentKeepsNoMarker) {
  HobProfile hob = StandardRack(3);
  hob.SetTipRadius(0.25);
  hob.SetProtuberance(PresenceFlag::kPresent);
  hob.SetProtuberanceAmount(0.25);
  hob.SetProtuberanceAngle(5);
  hob.SetProtuberanceDepth(1.25);
  const PointArray g = hob.GeneratedTooth(5, 28, 0, 0.13, 1, 2);
  const int32_t half = (g.UBound(1) - 3) / 2 + 1;
  // The pocket is traced by y steps: y falls by exactly the step while x moves less.
  int ySteps = 0;
  for (int32_t i = 1; i < half; ++i)
    ySteps += std::fabs(Y(g, i) - Y(g, i + 1) - 0.03) < 1e-12 && std::fabs(X(g, i) - X(g, i + 1) - 0.03) > 1e-9;
  EXPECT_GT(ySteps, 0);
  // The march stopped before reaching the space centre ...
  EXPECT_GE(X(g, half), 0.03);
  // ... and no point of either half is the marker or its mirror.
  for (int32_t row = 1; row <= g.UBound(1); ++row) {
    if (row == half + 1) continue;
    EXPECT_LT(std::fabs(X(g, row)), 999) << row;
  }
  EXPECT_EQ(X(g, 2 * half + 1), -X(g, half));
}

TEST(HobGeneratedTooth, StepZeroBelowAHundredthExhaustsTheStore) {
  HobProfile hob = StandardRack(0.005);
  try {
    hob.GeneratedTooth(5, 20, 0, 0, 1, 20);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrSubscript);
  }
}

}  // namespace
}  // namespace palvex
