// The tool positions and the generation polyline, laid out in groups of m + 2 rows a pass.
#include "generation/result_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/program_constants.h"

namespace palvex::generation {
namespace {

ValueArray Outline(std::initializer_list<std::pair<double, double>> points) {
  ValueArray a = ValueArray::TwoD(1, static_cast<int32_t>(points.size()), 1, 2);
  int32_t r = 1;
  for (auto [x, y] : points) {
    a.At(r, 1) = x;
    a.At(r, 2) = y;
    ++r;
  }
  return a;
}

PassTables TwoPasses() {
  PassTables t;
  t.passes = {PassRow{10, 1, 30}, PassRow{0, 0.5, 30}};
  t.coordinates = {CoordinateRow{11, 2, 31, -11, -2, 31}, CoordinateRow{1, 3, 32, -1, -3, 32}};
  return t;
}

TEST(PointTableRows, SixPassesOfSeventySixPoints) { EXPECT_EQ(PointTableRows(5, 76), 466); }

TEST(PassPositionTable, EachPassIsTheOutlineAtItsCoordinatesWithTwoEmptyRowsAfter) {
  ValueArray outline = Outline({{1, 0}, {0, 0}, {-1, 2}});
  ValueArray t = BuildPassPositionTable(TwoPasses(), outline, 0);
  ASSERT_EQ(t.UBound(1), 8);
  ASSERT_EQ(t.UBound(2), 5);
  EXPECT_EQ(t.At(1, 1), Value(11.0));
  EXPECT_EQ(t.At(1, 2), Value(3.0));
  EXPECT_EQ(t.At(1, 3), Value(31.0));
  EXPECT_EQ(t.At(1, 4), Value(-3.0));
  EXPECT_EQ(t.At(1, 5), Value(31.0));
  for (int32_t c = 1; c <= 5; ++c) {
    EXPECT_TRUE(t.At(4, c).IsEmpty());
    EXPECT_TRUE(t.At(5, c).IsEmpty());
  }
  EXPECT_EQ(t.At(8, 1), Value(1.0));
  EXPECT_EQ(t.At(8, 2), Value(2.0));  // -1 + 3
  EXPECT_EQ(t.At(8, 3), Value(34.0));
}

TEST(PassPositionTable, DiskCutterFlankRAndOtherHeadAngles) {
  ValueArray outline = Outline({{1, 5}});
  ValueArray disk = BuildPassPositionTable(TwoPasses(), outline, 90);
  EXPECT_EQ(disk.At(1, 4), Value(3.0));
  EXPECT_EQ(disk.At(1, 5), Value(5.0 - 31));
  ValueArray other = BuildPassPositionTable(TwoPasses(), outline, 45);
  EXPECT_TRUE(other.At(1, 4).IsEmpty());
  EXPECT_TRUE(other.At(1, 5).IsEmpty());
  EXPECT_EQ(other.At(1, 1), Value(11.0));
}

TEST(GenerationPolyline, NoseOutlineTurnedByTheCAngleAndMirrored) {
  ValueArray outline = Outline({{0, 0}, {2, 1}});
  ValueArray p = BuildGenerationPolyline(TwoPasses(), outline);
  ASSERT_EQ(p.UBound(1), 1 * 4 + 2);
  const double phi = 10 * kPi15 / 180;
  const double x = 0 + 1.0, y = 0 + 30.0;
  EXPECT_EQ(p.At(1, 1), Value(x * std::cos(phi) - y * std::sin(phi)));
  EXPECT_EQ(p.At(1, 2), Value(x * std::sin(phi) + y * std::cos(phi)));
  EXPECT_EQ(p.At(1, 3), Value(-(x * std::cos(phi) - y * std::sin(phi))));
  EXPECT_EQ(p.At(1, 4), p.At(1, 2));
  EXPECT_TRUE(p.At(3, 1).IsEmpty());
  EXPECT_TRUE(p.At(4, 4).IsEmpty());
  // Pass 1 at C = 0: not turned.
  EXPECT_EQ(p.At(6, 1), Value(2.5));
  EXPECT_EQ(p.At(6, 2), Value(31.0));
}

}  // namespace
}  // namespace palvex::generation
