/*
 * Checks how roughing passes become positions, how a tool outline is repeated over those
 * positions, and how a section is swept through planes along a gear's width. Points builds small
 * outlines that stand in for real sections, so each expected row can be worked out by hand. The
 * sweep tests pass a callback that receives the plane height h and returns that plane's points,
 * which also lets them record or count the planes. Many expected values repeat the formula in a
 * fixed operand order, because EXPECT_EQ on doubles demands identical bits.
 */
#include <gtest/gtest.h>

#include "generation/roughing_pass_positions.h"
#include "generation/roughing_sections.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {
namespace {

// Rows and columns count from 1, so row starts at 1 and the last point lands in row points.size().
ValueArray Points(std::initializer_list<std::array<double, 2>> points) {
  ValueArray list = ValueArray::TwoD(1, static_cast<int32_t>(points.size()), 1, 2);
  int32_t row = 1;
  for (const auto& p : points) {
    list.At(row, 1) = p[0];
    list.At(row, 2) = p[1];
    ++row;
  }
  return list;
}

TEST(RoughingPassPositions, HeadAngleZeroKeepsThePositions) {
  const PassTable passes = {{0.0, 0.5, -0.25}, {2.0, 0.0, 0.25}};
  const PassPlacement placed = PlacePasses(passes, 50.0, 0);
  // The pass's third value moves to the middle, and its second is added to half of 50: 25 + 0.5 =
  // 25.5.
  EXPECT_EQ(placed.positions[0], (PassRow{0.0, -0.25, 25.5}));
  EXPECT_EQ(placed.positions[1], (PassRow{2.0, 0.25, 25.0}));
  EXPECT_EQ(placed.coordinates, placed.positions);
}

TEST(RoughingPassPositions, HeadAngleNinetyTurnsTheHead) {
  const PassPlacement placed = PlacePasses({{1.0, 0.5, -0.25}}, 50.0, 90);
  const double theta = 90 * Constants().piOver180;
  const PassRow& c = placed.coordinates[0];
  EXPECT_EQ(c[0], 1.0 - theta * 180 / Constants().pi);
  // The point (-0.25, 25.5) is turned by theta. Reordering the terms could change the last bit and
  // fail the exact comparison.
  EXPECT_EQ(c[1], -0.25 * vb::Cos(theta) - 25.5 * vb::Sin(theta));
  EXPECT_EQ(c[2], -0.25 * vb::Sin(theta) + 25.5 * vb::Cos(theta));
  // The cosine of a rounded 90 degrees is tiny but not zero, so the plain numbers need a
  // tolerance: 1 - 90 = -89, and (-0.25, 25.5) turns to (-25.5, -0.25).
  EXPECT_NEAR(c[0], -89.0, 1e-12);
  EXPECT_NEAR(c[1], -25.5, 1e-12);
  EXPECT_NEAR(c[2], -0.25, 1e-12);
}

TEST(RoughingOutlinePath, EachPassTakesItsRowsAndTwoSeparators) {
  const ValueArray outline = Points({{-1.0, 2.0}, {0.0, 0.0}, {1.0, 2.0}});
  const PassTable positions = {{0.0, 0.0, 10.0}, {0.0, 0.5, 10.0}, {90.0, 0.0, 10.0}};
  const ValueArray path = OutlinePath(positions, outline);
  // n = 2 and m = 3: 2 * 5 + 3 rows.
  ASSERT_EQ(path.Count(1), 13);
  EXPECT_EQ(path.At(1, 1), Value(-1.0));
  EXPECT_EQ(path.At(1, 2), Value(12.0));
  // Rows 4 and 5 separate the first pass from the second. The last pass has no separators after
  // it, which is why the total is 13 and not 15.
  EXPECT_TRUE(path.At(4, 1).IsEmpty());
  EXPECT_TRUE(path.At(5, 2).IsEmpty());
  EXPECT_EQ(path.At(6, 1), Value(-0.5));  // second pass starts at row 1 * 5 + 1
  const double phi = 90.0 * Constants().piOver180;
  // Row 12 is the second point of the third pass, (0, 0). It is shifted to (0, 10) first and then
  // turned to about (-10, 0); turning before shifting would leave it at (0, 10).
  EXPECT_EQ(path.At(12, 1), Value(0.0 * vb::Cos(phi) - 10.0 * vb::Sin(phi)));
  EXPECT_EQ(path.At(12, 2), Value(0.0 * vb::Sin(phi) + 10.0 * vb::Cos(phi)));
}

TEST(RoughingSweep, SpurGearSectionsAreNotTwisted) {
  std::vector<double> planes;
  // The step is 2 * 1.0 / 4 = 0.5, and the lead 0.0 stands for no twist.
  const SweepResult swept = SweepSection({{0.0, 1.0, 20.0}}, 1.0, 4, 0.0, [&](double h) {
    planes.push_back(h);
    return Points({{h, 0.0}});
  });
  ASSERT_EQ(swept.fault, SweepFault::None);
  // h = 1, 0.5, 0, -0.5, -1: five sections of one point, four separators between them.
  ASSERT_EQ(planes.size(), 5u);
  ASSERT_EQ(swept.points.Count(1), 9);
  for (int i = 0; i < 5; ++i) {
    // Each section takes one point row and one separator row, so section i sits in row 2 * i + 1,
    // with the pass's 1.0 added to h.
    EXPECT_EQ(swept.points.At(2 * i + 1, 1), Value(planes[i] + 1.0));
    EXPECT_EQ(swept.points.At(2 * i + 1, 2), Value(20.0));
  }
  EXPECT_TRUE(swept.points.At(2, 1).IsEmpty());
}

TEST(RoughingSweep, AccumulatedStepsDecideTheLastPlane) {
  // 0.9 * 1 / 50 accumulated fifty times does not land exactly on -0.9: count what the host
  // arithmetic gives, one plane more or less than steps + 1.
  int32_t expected = 0;
  // The loop must keep subtracting from the running h. Computing each plane as 0.9 - i * step
  // rounds differently and could give another count.
  for (double h = 0.9; h >= -0.9; h = h - 2 * 0.9 / 50) ++expected;
  int32_t planes = 0;
  SweepSection({{0.0, 0.0, 0.0}}, 0.9, 50, 0.0, [&](double) {
    ++planes;
    return Points({{0.0, 0.0}});
  });
  EXPECT_EQ(planes, expected);
  EXPECT_TRUE(planes == 50 || planes == 51);
}

TEST(RoughingSweep, HelixLeadTwistsEachPlane) {
  const double lead = 300.0;
  const SweepResult swept = SweepSection({{10.0, 0.0, 30.0}}, 2.0, 2, lead, [](double) { return Points({{0.0, 0.0}}); });
  ASSERT_EQ(swept.points.Count(1), 5);
  const double pi = Constants().pi;
  // At h = 2 the twist is 2 / 300 of a turn, or 2.4 degrees, so the pass angle falls from 10 to
  // 7.6 degrees.
  const double phi = 10.0 * Constants().piOver180 - (2.0 / lead) * 2 * pi;
  EXPECT_EQ(swept.points.At(1, 1), Value(0.0 * vb::Cos(phi) - 30.0 * vb::Sin(phi)));
  EXPECT_EQ(swept.points.At(1, 2), Value(0.0 * vb::Sin(phi) + 30.0 * vb::Cos(phi)));
  // The middle plane h = 0 has no twist and keeps the full 10 degrees; its point is in row 3,
  // after one separator.
  const double middle = 10.0 * Constants().piOver180 - (0.0 / lead) * 2 * pi;
  EXPECT_EQ(swept.points.At(3, 2), Value(30.0 * vb::Cos(middle)));
}

TEST(RoughingSweep, ZeroRangeStopsInsteadOfLooping) {
  int calls = 0;
  const auto section = [&](double) {
    ++calls;
    return Points({{0.0, 0.0}});
  };
  // A range of 0 gives a step of 0, so h would never fall below the end plane. A negative range
  // gets the same fault, and in both cases the section callback is not called.
  EXPECT_EQ(SweepSection({{0.0, 0.0, 0.0}}, 0.0, 50, 0.0, section).fault, SweepFault::ZeroRange);
  EXPECT_EQ(SweepSection({{0.0, 0.0, 0.0}}, -1.0, 20, 0.0, section).fault, SweepFault::ZeroRange);
  EXPECT_EQ(calls, 0);
}

TEST(RoughingSweep, MorePointsThanTheCapacityAreRefused) {
  // Twenty steps over this outline would need about 2.1 million rows.
  const ValueArray big = ValueArray::TwoD(1, 100000, 1, 2);
  const SweepResult swept = SweepSection({{0.0, 0.0, 0.0}}, 1.0, 20, 0.0, [&](double) { return big; });
  EXPECT_EQ(swept.fault, SweepFault::TooManyPoints);
}

}  // namespace
}  // namespace palvex::roughing
