// The tool outline, its copies, the tilted tip offset and the rotations of a point.
#include <gtest/gtest.h>

#include <cmath>

#include "headless/test_host.h"
#include "profiles/tests/tool_fixture.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

using testing::DiskCutter;
using testing::EndMill;

// Rows count from 1 while Outline numbers its points from 0, so row i holds point i - 1.
double X(const PointArray& a, int32_t row) { return a.At(row, 1).AsDouble(); }
double Y(const PointArray& a, int32_t row) { return a.At(row, 2).AsDouble(); }

// The flag starts at 0 because Outline writes it only on a shape fault. The default of 30 segments
// per nose arc gives the row numbers used throughout these tests.
PointArray OutlineOf(const ToolShape& t, double n = 30) {
  int16_t err = 0;
  PointArray o = t.Outline(n, err);
  EXPECT_EQ(err, 0);
  return o;
}

// With n = 30 the last point is 15 + 2 * 30 = 75, which makes 76 rows. Rows 1 to 6 run down the
// right side, 7 to 37 are the right nose arc, 38 and 39 the flat tip and its centre, 40 to 70 the
// left arc and 71 to 76 the left side going up.
TEST(ToolOutline, SeventySixRowsForThirtySegments) {
  ToolShape t = EndMill();
  const PointArray o = OutlineOf(t);
  ASSERT_EQ(o.LBound(1), 1);
  ASSERT_EQ(o.UBound(1), 76);
  ASSERT_EQ(o.LBound(2), 1);
  ASSERT_EQ(o.UBound(2), 2);
  const double h = t.FlatTipWidth() / 2;
  // Row 37 comes from the cosine and sine of a rounded right angle, so it needs a tolerance; rows
  // 38 and 39 are stored directly and compare exactly.
  EXPECT_NEAR(X(o, 37), h, 1e-14);
  EXPECT_NEAR(Y(o, 37), 0, 1e-14);
  EXPECT_EQ(X(o, 38), h);
  EXPECT_EQ(Y(o, 38), 0);
  EXPECT_EQ(X(o, 39), 0);
  EXPECT_EQ(Y(o, 39), 0);
  // The shaft, shank and body corners of both sides.
  EXPECT_EQ(X(o, 1), 10);
  EXPECT_EQ(Y(o, 1), 30);
  EXPECT_EQ(X(o, 2), 8);
  EXPECT_EQ(X(o, 3), 7);
  EXPECT_EQ(Y(o, 3), 25);
  EXPECT_EQ(X(o, 4), 6);
  EXPECT_EQ(Y(o, 5), 22);
  EXPECT_DOUBLE_EQ(X(o, 6), t.FlankRootHalfWidth());
  EXPECT_EQ(Y(o, 6), 20);
  EXPECT_DOUBLE_EQ(X(o, 71), -t.FlankRootHalfWidth());
  EXPECT_EQ(X(o, 72), -6);
  EXPECT_EQ(Y(o, 73), 25);
  EXPECT_EQ(X(o, 76), -10);
  EXPECT_EQ(Y(o, 76), 30);
  // Both nose arcs lie on their circles and end on their flank tangent points.
  for (int k = 0; k <= 30; ++k) {
    EXPECT_NEAR(std::hypot(X(o, 7 + k) - h, Y(o, 7 + k) - 1), 1, 1e-14) << k;
    EXPECT_NEAR(std::hypot(X(o, 40 + k) + h, Y(o, 40 + k) - 1), 1, 1e-14) << k;
  }
  // Row 7 starts the right arc at the taper angle and row 70 ends the left arc at 90 degrees less
  // the taper, so the two are mirror images.
  EXPECT_NEAR(Y(o, 7), t.NoseTangentDepth(), 1e-14);
  EXPECT_NEAR(Y(o, 70), t.NoseTangentDepth(), 1e-14);
  EXPECT_NEAR(X(o, 70), -X(o, 7), 1e-14);
}

// A stored tip width of 0 reads as the fully rounded width, so the flat part vanishes and the
// flat's right end, the tip centre and the start of the left arc become one point. The row count
// does not shrink.
TEST(ToolOutline, FullyRoundedTipMeetsAtTheCentre) {
  ToolShape t = EndMill();
  t.SetTipWidth(0);
  const PointArray o = OutlineOf(t);
  EXPECT_EQ(t.FlatTipWidth() / 2, 0);
  for (int row : {38, 39, 40}) {
    EXPECT_EQ(X(o, row), 0) << row;
    EXPECT_EQ(Y(o, row), 0) << row;
  }
}

// The kind must match the disk code as a whole: a longer name, another case or an empty kind keeps
// the shaft depth 25 and shank depth 30, even with a tool radius of 50 set.
TEST(ToolOutline, LeftEndOfADiskCutterDescendsToItsAxis) {
  const PointArray disk = OutlineOf(DiskCutter());
  for (int row : {74, 75, 76}) EXPECT_EQ(Y(disk, row), 50) << row;
  for (const char* kind : {"disk_hob", "endmil", "Disk", ""}) {
    ToolShape t = DiskCutter();
    t.SetToolKind(kind);
    const PointArray o = OutlineOf(t);
    EXPECT_EQ(Y(o, 74), 25) << kind;
    EXPECT_EQ(Y(o, 75), 30) << kind;
    EXPECT_EQ(Y(o, 76), 30) << kind;
  }
}

// The working list ends at point 200. With 92 segments the last point is 15 + 184 = 199, with 93
// it would be 201. Zero segments fail earlier, when the arc angle is divided by n.
TEST(ToolOutline, SegmentCountLimits) {
  ToolShape t = EndMill();
  EXPECT_EQ(OutlineOf(t, 92).UBound(1), 200);
  EXPECT_EQ(OutlineOf(t, 1).UBound(1), 18);
  int16_t err = 0;
  EXPECT_THROW(t.Outline(93, err), RuntimeError);
  EXPECT_THROW(t.Outline(0, err), RuntimeError);
  EXPECT_EQ(err, 0);
}

TEST(ToolOutline, AClearFlagIsLeftAsTheCallerSetIt) {
  ToolShape t = EndMill();
  int16_t err = 7;
  t.Outline(30, err);
  EXPECT_EQ(err, 7);
}

// The helix cosine is applied before the turn, so after 90 degrees the scaled x appears in y and
// the unscaled y in x.
TEST(ToolOutline, RotatedCopyScalesXByTheHelixAndTurns) {
  ToolShape t = EndMill();
  const PointArray o = OutlineOf(t);
  const PointArray same = t.OutlineRotated(30, 0, 0);
  for (int i = 1; i <= 76; ++i) {
    EXPECT_EQ(X(same, i), X(o, i)) << i;
    EXPECT_EQ(Y(same, i), Y(o, i)) << i;
  }
  const double c = std::cos(25 * kPi15 / 180);
  const PointArray turned = t.OutlineRotated(30, 90, 25);
  ASSERT_EQ(turned.LBound(1), 1);
  ASSERT_EQ(turned.UBound(1), 76);
  for (int i = 1; i <= 76; ++i) {
    // Turning by 90 degrees takes (x, y) to (-y, x).
    EXPECT_NEAR(X(turned, i), -Y(o, i), 1e-12) << i;
    EXPECT_NEAR(Y(turned, i), X(o, i) * c, 1e-12) << i;
  }
}

// Untilted, the shift is half the flat tip plus r tan((90 - 10) / 2 degrees), which together make
// half the virtual tip width: 0.661 + 0.839 = 1.5.
TEST(ToolOutline, AboutNoseCentrePutsTheLeftVirtualCornerOnTheOrigin) {
  ToolShape t = EndMill();
  const PointArray o = OutlineOf(t);
  const PointArray moved = t.OutlineAboutNoseCentre(30, 0, 0, 0);
  ASSERT_EQ(moved.UBound(1), 76);
  for (int i = 1; i <= 76; ++i) {
    EXPECT_NEAR(X(moved, i), X(o, i) + 1.5, 1e-12) << i;
    EXPECT_NEAR(Y(moved, i), Y(o, i), 1e-12) << i;
  }
  // Tilted, the left nose centre lands where the left virtual corner of the tilted flank
  // would be on the origin: at (r tan((pi/2 - (a + t)) / 2), r).
  const PointArray tilted = t.OutlineAboutNoseCentre(30, 0, 12, 0);
  // For taper 10 and tilt 12 this is tan(34 degrees), about 0.675; the nose radius is 1 and drops
  // out.
  const double cx = std::tan((kPi15 / 2 - (10 * kPi15 / 180 + 12 * kPi15 / 180)) / 2);
  for (int k = 0; k <= 30; ++k) EXPECT_NEAR(std::hypot(X(tilted, 40 + k) - cx, Y(tilted, 40 + k) - 1), 1, 1e-12) << k;
}

// This copy divides x by the cosine, widening it by about 1.155 at 30 degrees, where
// OutlineRotated multiplies.
TEST(ToolOutline, AboutNoseHeightDividesXByTheHelixCosine) {
  ToolShape t = EndMill();
  const PointArray o = OutlineOf(t);
  const PointArray m = t.OutlineAboutNoseHeight(30, 0, 0, 30);
  const double c = std::cos(30 * kPi15 / 180);
  for (int i = 1; i <= 76; ++i) {
    EXPECT_NEAR(X(m, i), X(o, i) / c, 1e-12) << i;
    EXPECT_NEAR(Y(m, i), Y(o, i), 1e-12) << i;
  }
}

// A cutting length of 0.5 is less than the nose tangent depth of about 0.826, so the shape check
// fails. The copy gets a single origin row, which scaling and turning leave in place, and the
// message appears once.
TEST(ToolOutline, CopiesOfAFaultyOutlineAreTheOriginOnly) {
  headless::TestHost host;
  ToolShape t = EndMill();
  t.SetCutLength(0.5);
  const PointArray r = t.OutlineRotated(30, 90, 20);
  ASSERT_EQ(r.LBound(1), 1);
  ASSERT_EQ(r.UBound(1), 1);
  EXPECT_NEAR(X(r, 1), 0, 1e-15);
  EXPECT_NEAR(Y(r, 1), 0, 1e-15);
  EXPECT_EQ(host.Boxes().size(), 1u);
}

TEST(ToolOutline, TiltedTipOffset) {
  ToolShape t = EndMill();
  const ValueArray plain = t.TiltedTipOffset(0, 0);
  ASSERT_EQ(plain.LBound(), 1);
  ASSERT_EQ(plain.UBound(), 2);
  EXPECT_NEAR(plain.At(1).AsDouble(), 1.5, 1e-14);
  EXPECT_NEAR(plain.At(2).AsDouble(), 0, 1e-15);
  // It is where the nose-centre copy puts the tip centre (row 39).
  const ValueArray tilted = t.TiltedTipOffset(8, 17);
  // The angle must be 0 here, since the offset does not include the final turn that the copy
  // applies.
  const PointArray moved = t.OutlineAboutNoseCentre(30, 0, 8, 17);
  EXPECT_NEAR(tilted.At(1).AsDouble(), X(moved, 39), 1e-12);
  EXPECT_NEAR(tilted.At(2).AsDouble(), Y(moved, 39), 1e-12);
}

// A positive angle takes (1, 2) to (2, -1) about z, the opposite sense to OutlineRotated. A zero
// angle must return the point unchanged to the last bit.
TEST(ToolOutline, RotationsOfAPoint) {
  const SpacePoint p{1, 2, 3};
  auto near = [](const SpacePoint& a, const SpacePoint& b) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-14) << i;
  };
  near(ToolShape::RotateAboutZ(p, 90), {2, -1, 3});
  near(ToolShape::RotateAboutY(p, 90), {-3, 2, 1});
  near(ToolShape::RotateAboutX(p, 90), {1, 3, -2});
  EXPECT_EQ(ToolShape::RotateAboutZ(p, 0), p);
  EXPECT_EQ(ToolShape::RotateAboutY(p, 0), p);
  EXPECT_EQ(ToolShape::RotateAboutX(p, 0), p);
}

}  // namespace
}  // namespace palvex
