/*
 * Checks the quadratic root, the angle to a line-circle intersection and the intersection of two
 * segments, first by direct calls and then through the entry table. Input that cannot be computed
 * raises a RuntimeError in a direct call, and the entry turns it into a cell error. With
 * computable input, an unknown selector is no failure and gives an empty Value.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "geometry/geometry_helpers.h"
#include "geometry/tests/entry_call.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

namespace GH = GeometryHelpers;
using testing::CallEntry;
using testing::ExpectCellError;

// For x^2 - 3x + 2 the discriminant is 9 - 8 = 1, so the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2
// = 1. These are exact in doubles, hence the comparison without a tolerance.
TEST(QuadraticRoot, PlusAndMinusGiveTheTwoRoots) {
  EXPECT_EQ(GH::QuadraticRoot(1, -3, 2, "plus"), Value(2.0));
  EXPECT_EQ(GH::QuadraticRoot(1, -3, 2, "minus"), Value(1.0));
}

// Selectors are case-sensitive: "Plus" is not "plus".
TEST(QuadraticRoot, UnknownSelectorIsEmptyWithoutComputing) {
  EXPECT_TRUE(GH::QuadraticRoot(1, -3, 2, "Plus").IsEmpty());
  // Nothing is computed, so inputs that would fail do not.
  EXPECT_TRUE(GH::QuadraticRoot(0, 0, 1, "").IsEmpty());
}

TEST(QuadraticRoot, FailingInputsRaiseToADirectCaller) {
  EXPECT_THROW(GH::QuadraticRoot(1, 0, 1, "plus"), RuntimeError);   // negative discriminant
  EXPECT_THROW(GH::QuadraticRoot(0, 2, 1, "minus"), RuntimeError);  // a = 0
}

TEST(QuadraticRoot, EntryReturnsTheRootOrTheCellError) {
  double a = 1, b = -3, c = 2;
  Value plus("plus");
  EXPECT_EQ(CallEntry("QuadraticRoot", {&a, &b, &c, &plus}), Value(2.0));
  Value capital("Plus");
  EXPECT_TRUE(CallEntry("QuadraticRoot", {&a, &b, &c, &capital}).IsEmpty());
  // The entry receives pointers to these variables, so changing them changes the next call. With b
  // = 0 and c = 1 the discriminant is -4.
  b = 0;
  c = 1;
  ExpectCellError(CallEntry("QuadraticRoot", {&a, &b, &c, &plus}));
  Value error = Value::Error(2042);
  ExpectCellError(CallEntry("QuadraticRoot", {&a, &b, &c, &error}));
}

TEST(LineCircleAngle, HorizontalLineMeetsTheCircleAtTheMinusRoot) {
  // y = 8 meets x^2 + y^2 = 100 at x = -6.
  EXPECT_DOUBLE_EQ(GH::LineCircleAngle(10, -5.0, 8.0, 5.0, 8.0), std::atan(-6.0 / 8.0));
  // The argument of atan is x over y, so the angle is measured from the y axis and takes its sign
  // from the quotient. The other meeting point, x = 6, would give +0.6435.
  EXPECT_NEAR(GH::LineCircleAngle(10, -5.0, 8.0, 5.0, 8.0), -0.6435011, 5e-8);
}

// At (-1, -1) the quotient of the coordinates is 1, so the result is atan(1) although the point
// lies in the third quadrant.
TEST(LineCircleAngle, EmptyCoordinatesCountAsZero) {
  // The line through (0, 0) and (1, 1) meets the circle of radius sqrt(2) at (-1, -1).
  EXPECT_NEAR(GH::LineCircleAngle(std::sqrt(2.0), Value(), Value(), 1.0, 1.0), std::atan(1.0), 1e-15);
}

// A vertical line has no slope, and a meeting point with y = 0 leaves x / y undefined. The last
// case fails earlier, because "a" cannot be converted to a number.
TEST(LineCircleAngle, FailingLinesRaise) {
  EXPECT_THROW(GH::LineCircleAngle(10, 3.0, 0.0, 3.0, 5.0), RuntimeError);    // vertical line
  EXPECT_THROW(GH::LineCircleAngle(10, -5.0, 20.0, 5.0, 20.0), RuntimeError);  // misses the circle
  EXPECT_THROW(GH::LineCircleAngle(10, -5.0, 0.0, 5.0, 0.0), RuntimeError);    // meets it on the x axis
  EXPECT_THROW(GH::LineCircleAngle(10, Value("a"), 0.0, 5.0, 1.0), RuntimeError);
}

TEST(LineCircleAngle, EntryTakesHostValues) {
  double r = 10;
  Value x1(-5.0), y1(8.0), x2(5.0), y2(8.0);
  Value result = CallEntry("LineCircleAngle", {&r, &x1, &y1, &x2, &y2});
  ASSERT_EQ(result.Kind(), ValueKind::Double);
  EXPECT_DOUBLE_EQ(result.AsDouble(), std::atan(-0.75));
  // Both points now have x = -5, so the line is vertical and the entry gives a cell error.
  x2 = Value(-5.0);
  ExpectCellError(CallEntry("LineCircleAngle", {&r, &x1, &y1, &x2, &y2}));
}

// Each point is stored with y before x, in the parameter order of SegmentIntersection. X and Y are
// expected for the infinite lines, onX and onY only for a point lying on both segments.
struct SegmentCase {
  const char* name;
  double y1, x1, y2, x2, y3, x3, y4, x4;
  double X, Y, onX, onY;
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SegmentIntersectionTable : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentIntersectionTable, EverySelector) {
  const SegmentCase& c = GetParam();
  auto pick = [&](const char* selector) {
    Value v = GH::SegmentIntersection(c.y1, c.x1, c.y2, c.x2, c.y3, c.x3, c.y4, c.x4, selector);
    // This is EXPECT because ASSERT needs a function returning void, and the lambda returns a
    // number. A result of the wrong kind is recorded here, and -1 lets the remaining selectors
    // run.
    EXPECT_EQ(v.Kind(), ValueKind::Double) << selector;
    return v.IsNumber() ? v.AsDouble() : -1.0;
  };
  EXPECT_EQ(pick("X"), c.X);
  EXPECT_EQ(pick("Y"), c.Y);
  EXPECT_EQ(pick("onX"), c.onX);
  EXPECT_EQ(pick("onY"), c.onY);
  EXPECT_TRUE(GH::SegmentIntersection(c.y1, c.x1, c.y2, c.x2, c.y3, c.x3, c.y4, c.x4, "x").IsEmpty());
}

// The marker for no intersection is an ordinary double, so the kind check in pick holds for those
// cases as well.
constexpr double kNone = GH::kNoIntersection;
// In FirstVertical the second line has slope 4 / 2 = 2, so at x = 1 it gives y = 2. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentIntersectionTable,
    ::testing::Values(
        // (0, 0)-(2, 2) crosses (0, 2)-(2, 0) at (1, 1).
        SegmentCase{"Crossing", 0, 0, 2, 2, 2, 0, 0, 2, 1, 1, 1, 1},
        // (0, 0)-(1, 1) and (3, 0)-(4, -1): the lines meet at (1.5, 1.5), the segments do not.
        SegmentCase{"LinesOnly", 0, 0, 1, 1, 0, 3, -1, 4, 1.5, 1.5, kNone, kNone},
        // A shared end point counts as meeting.
        SegmentCase{"Touching", 0, 0, 1, 1, 1, 1, 0, 2, 1, 1, 1, 1},
        // Line 1 vertical at x = 1, line 2 from (0, 0) to (2, 4).
        SegmentCase{"FirstVertical", -1, 1, 5, 1, 0, 0, 4, 2, 1, 2, 1, 2},
        // Line 2 vertical at x = 3, beyond the end of segment 1.
        SegmentCase{"SecondVertical", 0, 0, 1, 1, -5, 3, 5, 3, 3, 3, kNone, kNone},
        // Two vertical lines: no intersection for any selector.
        SegmentCase{"BothVertical", 0, 1, 2, 1, 0, 2, 2, 2, kNone, kNone, kNone, kNone}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

// Parallel lines that are not vertical raise, while two vertical ones return kNoIntersection. The
// failure comes for the unknown selector "none" too, so the lines are intersected before the
// selector matters, unlike in QuadraticRoot.
TEST(SegmentIntersection, ParallelLinesFailForEverySelector) {
  for (const char* selector : {"X", "Y", "onX", "onY", "none"}) {
    EXPECT_THROW(GH::SegmentIntersection(0, 0, 1, 1, 1, 0, 2, 1, selector), RuntimeError) << selector;
    // Coincident lines too.
    EXPECT_THROW(GH::SegmentIntersection(0, 0, 1, 1, 2, 2, 3, 3, selector), RuntimeError) << selector;
  }
}

TEST(SegmentIntersection, EntryTakesOrdinatesFirst) {
  double v[] = {0, 0, 2, 2, 2, 0, 0, 2};
  Value selector("onY");
  Value r = CallEntry("SegmentIntersection", {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &selector});
  EXPECT_EQ(r, Value(1.0));
  // These are y = x and y = x + 1, equal in slope, so the entry gives a cell error.
  double parallel[] = {0, 0, 1, 1, 1, 0, 2, 1};
  ExpectCellError(CallEntry("SegmentIntersection", {&parallel[0], &parallel[1], &parallel[2], &parallel[3],
                                                    &parallel[4], &parallel[5], &parallel[6], &parallel[7],
                                                    &selector}));
}

}  // namespace
}  // namespace palvex
