// The cutting-edge points and the section curve of the tilted disk cutter.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "profiles/tests/tool_fixture.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

using testing::DiskCutter;
using testing::EndMill;

double At(const PointArray& a, int32_t row, int32_t column) { return a.At(row, column).AsDouble(); }

TEST(ToolEdgePoints, FlatTipGivesFortyTwoPointsMirrored) {
  ToolShape t = DiskCutter();
  const PointArray e = t.EdgePoints();
  ASSERT_EQ(e.LBound(1), 1);
  ASSERT_EQ(e.UBound(1), 42);
  ASSERT_EQ(e.UBound(2), 3);
  // From the right flank root over the tip to the left flank root, y from the cutter axis.
  EXPECT_DOUBLE_EQ(At(e, 1, 1), t.FlankRootHalfWidth());
  EXPECT_EQ(At(e, 1, 2), 20 - 50);
  EXPECT_NEAR(At(e, 21, 1), t.FlatTipWidth() / 2, 1e-14);
  EXPECT_NEAR(At(e, 21, 2), -50, 1e-14);
  for (int i = 1; i <= 21; ++i) {
    EXPECT_EQ(At(e, 43 - i, 1), -At(e, i, 1)) << i;
    EXPECT_EQ(At(e, 43 - i, 2), At(e, i, 2)) << i;
  }
  for (int i = 1; i <= 42; ++i) EXPECT_EQ(At(e, i, 3), 0) << i;
  // The flank points are evenly spaced down to the nose tangent point.
  EXPECT_NEAR(At(e, 11, 2) + 50, t.NoseTangentDepth(), 1e-14);
}

TEST(ToolEdgePoints, FullyRoundedTipSharesItsCentre) {
  ToolShape t = DiskCutter();
  t.SetTipWidth(0);
  const PointArray e = t.EdgePoints();
  ASSERT_EQ(e.UBound(1), 41);
  EXPECT_EQ(e.At(21, 1), Value::Integer(0));
  EXPECT_NEAR(At(e, 21, 2), -50, 1e-14);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(At(e, 42 - i, 1), -At(e, i, 1)) << i;
}

TEST(ToolEdgePoints, OtherKindsMeasureYFromTheTip) {
  const PointArray e = EndMill().EdgePoints();
  EXPECT_EQ(At(e, 1, 2), 20);
  EXPECT_NEAR(At(e, 21, 2), 0, 1e-14);
}

struct SpacingCase {
  double taper, nose;
  int32_t rows;
};
// Test names show the case, not the bytes of the struct.
inline void PrintTo(const SpacingCase& c, std::ostream* os) { *os << "taper " << c.taper << " nose " << c.nose; }

class EdgeSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(EdgeSpacing, CountsAtZeroSpacingAndSymmetry) {
  ToolShape t = EndMill();
  t.SetTaperAngle(GetParam().taper);
  t.SetNoseRadius(GetParam().nose);
  const PointArray e = t.EdgePointsBySpacing(0);
  ASSERT_EQ(e.LBound(1), 1);
  ASSERT_EQ(e.UBound(1), GetParam().rows);
  ASSERT_EQ(e.UBound(2), 2);
  // At spacing 0 every stored x is the full half width of its point.
  const int half = GetParam().rows / 2;
  EXPECT_DOUBLE_EQ(At(e, 1, 1), t.FlankRootHalfWidth());
  EXPECT_EQ(At(e, 1, 2), 20);
  for (int i = 1; i <= half; ++i) EXPECT_EQ(At(e, GetParam().rows + 1 - i, 1), -At(e, i, 1)) << i;
  EXPECT_EQ(t.EdgePointsBySpacing(0.7), t.EdgePointsBySpacing(-0.7));
  // A plane off the axis cuts the half chord sqrt(w^2 - s^2).
  const PointArray cut = t.EdgePointsBySpacing(0.7);
  EXPECT_NEAR(At(cut, 1, 1), std::sqrt(std::pow(t.FlankRootHalfWidth(), 2) - 0.49), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ToolEdgePoints, EdgeSpacing,
                         ::testing::Values(SpacingCase{10, 1, 42}, SpacingCase{10, 0, 22}, SpacingCase{0, 1, 24},
                                           SpacingCase{0, 0, 4}));

TEST(ToolEdgePoints, PointsBeyondThePlaneAreNotCut) {
  ToolShape t = EndMill();
  // Only the flank points wider than the spacing are cut, an unbroken run from the first.
  const double s = 4;
  const PointArray e = t.EdgePointsBySpacing(s);
  const double tanA = std::tan(10 * kPi15 / 180);
  const double dz = (20 - t.NoseTangentDepth()) / 10;
  int cut = 0;
  for (int k = 0; k <= 10; ++k) cut += t.FlankRootHalfWidth() - dz * k * tanA >= s;
  ASSERT_EQ(e.UBound(1), 2 * cut);
  for (int i = 1; i <= 2 * cut; ++i) EXPECT_FALSE(e.At(i, 1).IsEmpty()) << i;
}

// Beyond the flank root no point is cut: the first point stays empty and its mirror holds the
// host's negation of an empty element.
TEST(ToolEdgePoints, PlaneBeyondTheFlankRootCutsNothing) {
  ToolShape t = EndMill();
  const PointArray e = t.EdgePointsBySpacing(t.FlankRootHalfWidth() + 0.1);
  ASSERT_EQ(e.UBound(1), 2);
  EXPECT_TRUE(e.At(1, 1).IsEmpty());
  EXPECT_TRUE(e.At(1, 2).IsEmpty());
  EXPECT_EQ(e.At(2, 1), Value::Integer(0));
  EXPECT_TRUE(e.At(2, 2).IsEmpty());
}

TEST(ToolEdgePoints, ZeroTaperBeyondTheFlankFails) {
  ToolShape t = EndMill();
  t.SetTaperAngle(0);
  EXPECT_THROW(t.EdgePointsBySpacing(1.6), RuntimeError);
}

TEST(ToolSectionCurve, PlaneThroughTheAxisGivesTheEdgeShifted) {
  ToolShape t = DiskCutter();
  const PointArray e = t.EdgePoints();
  const PointArray c = t.SectionCurve(0, 0);
  ASSERT_EQ(c.LBound(1), 1);
  ASSERT_EQ(c.UBound(1), 42);
  ASSERT_EQ(c.UBound(2), 3);
  for (int i = 1; i <= 42; ++i) {
    EXPECT_EQ(At(c, i, 1), At(e, i, 1)) << i;
    EXPECT_EQ(At(c, i, 2), At(e, i, 2) + 50) << i;
    EXPECT_EQ(At(c, i, 3), 0) << i;
  }
}

TEST(ToolSectionCurve, TiltedPlanePointsLieOnThePlane) {
  ToolShape t = DiskCutter();
  const PointArray c = t.SectionCurve(10, 20);
  ASSERT_EQ(c.UBound(1), 42);
  for (int i = 1; i <= 42; ++i) EXPECT_NEAR(At(c, i, 3), 10, 1e-6) << i;
}

TEST(ToolSectionCurve, PlaneReachedOnlyByTheTipRegion) {
  ToolShape t = DiskCutter();
  // Radius from the axis: 50 at the tip, 30 at the flank roots.
  const PointArray c = t.SectionCurve(40, 0);
  ASSERT_GT(c.UBound(1), 0);
  ASSERT_LT(c.UBound(1), 42);
  const PointArray e = t.EdgePoints();
  int row = 1;
  for (int i = 1; i <= 42 && row <= c.UBound(1); ++i) {
    const double rho = -At(e, i, 2);
    if (rho < 40) continue;
    EXPECT_EQ(At(c, row, 1), At(e, i, 1)) << i;  // in edge order
    ++row;
  }
  EXPECT_EQ(row, c.UBound(1) + 1);
}

TEST(ToolSectionCurve, PlaneBeyondEveryPointGivesNoRows) {
  const PointArray c = DiskCutter().SectionCurve(60, 0);
  EXPECT_EQ(c.LBound(1), 1);
  EXPECT_EQ(c.UBound(1), 0);
}

// A disk of radius 1000 with a sharp tip: the tip points sit exactly 1000 below the axis.
// The halving meets the plane z = 1000 sin(t) at its midpoint 90 / 2^(k - 1), first in
// iteration k; iteration 30 is accepted, iteration 31 is not.
TEST(ToolSectionCurve, ThirtyAcceptedIterations) {
  ToolShape t = DiskCutter();
  t.SetToolRadius(1000);
  t.SetNoseRadius(0);
  t.SetTipWidth(2);
  auto heightMetAt = [](int k) { return 1000 * std::sin(std::ldexp(90.0, 1 - k) * Constants().piOver180); };
  auto hasTip = [&](double height) {
    const PointArray c = t.SectionCurve(height, 0);
    for (int i = 1; i <= c.UBound(1); ++i)
      if (At(c, i, 1) == 1 && At(c, i, 2) == 0) return true;
    return false;
  };
  EXPECT_TRUE(hasTip(heightMetAt(30)));
  EXPECT_FALSE(hasTip(heightMetAt(31)));
}

TEST(ToolSectionCurve, EndMillEdgeAboveTheAxisIsMetOnlyAtTheFirstMidpoint) {
  ToolShape t = EndMill();
  EXPECT_EQ(t.SectionCurve(0, 0).UBound(1), 42);
  EXPECT_EQ(t.SectionCurve(0.5, 0).UBound(1), 0);
}

}  // namespace
}  // namespace palvex
