// The three corrections of the passes against a target profile, on small fixtures: a tool of
// twelve outline points (five skipped at each end leave points 6 and 7) and a few target points.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "generation/pass_corrections.h"
#include "geometry/geometry_helpers.h"
#include "headless/test_host.h"
#include "runtime/program_constants.h"

namespace palvex::generation {
namespace {

constexpr double kPi = 3.14159265358979;

// Points 1..12; 6 and 7 are the two that take part, the others lie far off and would intrude
// everywhere if they were compared.
ValueArray Outline(double x6, double y6, double x7, double y7) {
  ValueArray o = ValueArray::TwoD(1, 12, 1, 2);
  for (int32_t j = 1; j <= 12; ++j) {
    o.At(j, 1) = 0.0;
    o.At(j, 2) = -1000.0;
  }
  o.At(6, 1) = x6;
  o.At(6, 2) = y6;
  o.At(7, 1) = x7;
  o.At(7, 2) = y7;
  return o;
}

TargetProfile Target(std::initializer_list<std::pair<double, double>> points) {
  TargetProfile t;
  for (const auto& [x, y] : points) {
    t.x.push_back(x);
    t.y.push_back(y);
  }
  return t;
}

PassTables Tables(std::initializer_list<PassRow> passes, const CoordinateFrame& frame) {
  PassTables t;
  for (const PassRow& p : passes) {
    t.passes.push_back(p);
    t.coordinates.push_back(CoordinateRowOf(p, frame));
  }
  return t;
}

const CoordinateFrame kFrame{0.25, -0.125, 0.1, 0};

// Tool point (x, y) of the pass in the gear frame.
std::pair<double, double> GearPoint(double ox, double oy, const PassRow& p) {
  const double phi = p[0] * kPi / 180;
  const double x = ox + p[1], y = oy + p[2];
  return {x * std::cos(phi) - y * std::sin(phi), x * std::sin(phi) + y * std::cos(phi)};
}

TEST(CorrectAlongX, APointBelowTheTargetLiftsThePassByItsDepthAlongTheGearY) {
  // Gear frame at C = 30 degrees: the lift must come out along the gear's y axis, not the pass's.
  const PassRow pass{30, 1.5, 20};
  const auto [gx, gy] = GearPoint(0, 0, pass);
  const ValueArray outline = Outline(0, 0, 0.5, 3);  // point 7 lies far above the target
  const TargetProfile target = Target({{gx + 1, gy + 0.02}, {gx - 1, gy + 0.02}});
  PassTables t = Tables({pass}, kFrame);
  CorrectAlongX(t, outline, target, kFrame);

  EXPECT_EQ(t.passes[0][0], 30);  // the C angle never changes
  const auto [cx, cy] = GearPoint(0, 0, t.passes[0]);
  EXPECT_NEAR(cx, gx, 1e-12);
  EXPECT_NEAR(cy - gy, 0.02, 1e-12);
  const CoordinateRow expected = CoordinateRowOf(t.passes[0], kFrame);
  EXPECT_EQ(t.coordinates[0], expected);
  EXPECT_EQ(t.coordinates[0][0], CoordinateRowOf(pass, kFrame)[0]);
}

TEST(CorrectAlongX, TheDeepestPointOverAllSegmentsDecides) {
  const PassRow pass{0, 0, 10};
  // Point 6 lies 0.01 below the first segment, point 7 0.03 below the second.
  const ValueArray outline = Outline(1.5, -0.01, -1.5, -0.03);
  const TargetProfile target = Target({{3, 10}, {0, 10}, {-3, 10}});
  PassTables t = Tables({pass}, kFrame);
  CorrectAlongX(t, outline, target, kFrame);
  EXPECT_NEAR(t.passes[0][2], 10.03, 1e-12);
  EXPECT_EQ(t.passes[0][1], 0);
}

struct Unchanged {
  const char* name;
  TargetProfile target;
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const Unchanged& c, std::ostream* os) { *os << c.name; }

class NothingToCorrect : public ::testing::TestWithParam<Unchanged> {};

TEST_P(NothingToCorrect, LeavesEveryPassAndCoordinateAsItWas) {
  // Pass 0 puts its points at x 0 and 1, pass 1 at 0.5 and 1.5 (C 0: the gear frame).
  const ValueArray outline = Outline(0, 0, 1, 0.5);
  const PassTables before = Tables({{0, 0, 10}, {0, 0.5, 10}}, kFrame);
  PassTables x = before, alpha = before;
  CorrectAlongX(x, outline, GetParam().target, kFrame);
  CorrectAlongAlpha(alpha, outline, GetParam().target, kFrame, 0);
  EXPECT_EQ(x.passes, before.passes);
  EXPECT_EQ(x.coordinates, before.coordinates);
  EXPECT_EQ(alpha.passes, before.passes);
  EXPECT_EQ(alpha.coordinates, before.coordinates);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NothingToCorrect,
    ::testing::Values(Unchanged{"TargetBelowTheTool", Target({{20, 1}, {-20, 1}})},
                      // The x values rise from the first entry: the scan stops at once.
                      Unchanged{"RisingX", Target({{-20, 50}, {20, 50}})},
                      // The only segment ends exactly at the tool points' x: no open interval holds them.
                      Unchanged{"PointAtATargetX", Target({{0.5, 50}, {0, 50}})},
                      Unchanged{"OneEntryNoSegment", Target({{20, 50}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CorrectAlongX, OnlyTheLeadingRunOfDecreasingXIsUsed) {
  const PassRow pass{0, 0, 10};
  const ValueArray outline = Outline(-5, 0, -5.5, 0);
  // The point lies below the third segment, which comes after the x values rose once.
  const TargetProfile target = Target({{1, 11}, {0, 11}, {2, 11}, {-10, 11}});
  PassTables t = Tables({pass}, kFrame);
  CorrectAlongX(t, outline, target, kFrame);
  EXPECT_EQ(t.passes[0][2], 10);
}

TEST(CorrectAlongAlpha, MovesThePassAlongTheNormalOfThePressureAngle) {
  const double at = 20 * kPi / 180;
  const double y0 = 8;
  // In the frame turned back by the pressure angle the target is the line y = y0 and the tool
  // point lies 0.02 below it.
  auto turn = [](double x, double y, double a) {
    return std::pair{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
  };
  const auto [t1x, t1y] = turn(5, y0, at);
  const auto [t2x, t2y] = turn(-5, y0, at);
  const auto [ox, oy] = turn(0, y0 - 0.02, at);
  const ValueArray outline = Outline(ox, oy, ox + 100, oy);
  PassTables t = Tables({{0, 0, 0}}, kFrame);
  CorrectAlongAlpha(t, outline, Target({{t1x, t1y}, {t2x, t2y}}), kFrame, at);

  EXPECT_EQ(t.passes[0][0], 0);
  const double e = t.passes[0][2] / std::cos(at);
  EXPECT_NEAR(e, 0.02, 1e-12);
  EXPECT_NEAR(t.passes[0][1], -e * std::sin(at), 1e-15);
  // The corrected point now lies on the target line.
  const auto [cx, cy] = turn(ox + t.passes[0][1], oy + t.passes[0][2], -at);
  EXPECT_NEAR(cx, 0, 1e-12);
  EXPECT_NEAR(cy, y0, 1e-12);
  EXPECT_EQ(t.coordinates[0], CoordinateRowOf(t.passes[0], kFrame));
}

TEST(CorrectAlongC, TurnsThePassBackOntoTheTargetAtTheSameRadius) {
  // The target rises outwards on the negative-x side; the tool point lies further out in angle.
  const TargetProfile target = Target({{-0.5, 5}, {-1.5, 20}});
  const PassRow pass{0, -1.2, 10};
  const ValueArray outline = Outline(0, 0, 0, 0.1);  // rising: point 6 is examined
  PassTables t = Tables({pass}, kFrame);
  CorrectAlongC(t, outline, target, kFrame);

  const double r = std::hypot(-1.2, 10);
  const double angT = GeometryHelpers::LineCircleAngle(r, Value(-0.5), Value(5.0), Value(-1.5), Value(20.0));
  EXPECT_EQ(t.passes[0][0], 0);
  EXPECT_NEAR(std::hypot(t.passes[0][1], t.passes[0][2]), r, 1e-12);
  EXPECT_NEAR(std::atan(t.passes[0][1] / t.passes[0][2]), angT, 1e-12);
  EXPECT_LT(std::atan(pass[1] / pass[2]), angT);
  EXPECT_EQ(t.coordinates[0], CoordinateRowOf(t.passes[0], kFrame));
}

TEST(CorrectAlongC, AFallingPointAndATargetInsideTheToolChangeNothing) {
  const TargetProfile target = Target({{-0.5, 5}, {-1.5, 20}});
  const PassTables before = Tables({{0, -1.2, 10}}, kFrame);
  PassTables falling = before;
  CorrectAlongC(falling, Outline(0, 0, 0, -0.1), target, kFrame);
  EXPECT_EQ(falling.passes, before.passes);
  PassTables inside = Tables({{0, -0.2, 10}}, kFrame);
  const PassTables insideBefore = inside;
  CorrectAlongC(inside, Outline(0, 0, 0, 0.1), target, kFrame);
  EXPECT_EQ(inside.passes, insideBefore.passes);
}

TEST(CorrectAlongC, AToolPointOnTheXAxisDividesByZero) {
  const TargetProfile target = Target({{-0.5, 5}, {-1.5, 20}});
  PassTables t = Tables({{0, -1.2, 0}}, kFrame);
  try {
    CorrectAlongC(t, Outline(0, 0, 0, 0.1), target, kFrame);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrDivisionByZero);
  }
}

TEST(EntriesAboveFirst, KeepsOnlyEntriesAboveTheFirstByMoreThanATenThousandth) {
  const TargetProfile kept =
      EntriesAboveFirst(Target({{1, 10}, {2, 10.001}, {3, 10.0011}, {4, 9}, {5, 11}, {6, 10}}));
  EXPECT_EQ(kept.x, (std::vector<double>{3, 5}));
  EXPECT_EQ(kept.y, (std::vector<double>{10.0011, 11}));
  EXPECT_EQ(EntriesAboveFirst(Target({})).Count(), 0u);
}

// The target of the chart-data sheet: the last t filled rows from the bottom upwards.
TEST(ReadTargetProfile, TakesEntryKFromRowLPlusOneMinusK) {
  headless::TestHost host;
  host::Worksheet& data = host.Book().SheetByCodeName("wsHobChartData");
  data.Unprotect();
  for (int32_t row = 4; row <= 18; ++row) {
    data.Cells(row, kTargetXColumn)->SetValue(Value(100.0 + row));
    data.Cells(row, kTargetYColumn)->SetValue(Value(200.0 + row));
  }
  // L = 18: (18 - 4) / 4 = 3.5 is rounded to 4 entries, or cut to 3.
  const TargetProfile rounded = ReadTargetProfile(data, TargetCount::Rounded);
  EXPECT_EQ(rounded.x, (std::vector<double>{118, 117, 116, 115}));
  EXPECT_EQ(rounded.y, (std::vector<double>{218, 217, 216, 215}));
  EXPECT_EQ(ReadTargetProfile(data, TargetCount::WholePart).x, (std::vector<double>{118, 117, 116}));

  // L = 14: 2.5 goes to the even 2 in both.
  data.Range("AN15:AO18")->ClearContents();
  EXPECT_EQ(ReadTargetProfile(data, TargetCount::Rounded).x, (std::vector<double>{114, 113}));

  // Fewer than eight rows (L = 7) give no entry at all.
  data.Range("AN8:AO18")->ClearContents();
  EXPECT_EQ(ReadTargetProfile(data, TargetCount::Rounded).Count(), 1u);
  EXPECT_EQ(ReadTargetProfile(data, TargetCount::WholePart).Count(), 0u);
  data.Range("AN4:AO18")->ClearContents();
  EXPECT_EQ(ReadTargetProfile(data, TargetCount::Rounded).Count(), 0u);
}

}  // namespace
}  // namespace palvex::generation
