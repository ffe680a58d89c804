// The pass-table arithmetic on plain numbers.
#include "generation/pass_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex::generation {
namespace {

constexpr double kPi = kPi15;

double ArcSin(double x) { return std::atan(std::sqrt(x * x / (1 - x * x))); }

// A spur gear z = 40, mn = 2, 20 degrees, as the gear model gives it.
GearQuantities Spur40() {
  GearQuantities g;
  g.teethCount = 40;
  g.normalModule = 2;
  g.normalPressureAngleDeg = 20;
  g.normalPressureAngle = 20 * kPi / 180;
  g.transversePressureAngle = g.normalPressureAngle;
  g.pitchDiameter = 80;
  g.baseDiameter = 80 * std::cos(g.normalPressureAngle);
  return g;
}

HobAndToolQuantities Hob(double dr) {
  HobAndToolQuantities h;
  h.generatedRootDiameter = dr;
  h.hobToothThickness = kPi;  // mn * pi / 2
  h.hobAddendum = 2.5;
  h.taperAngleDeg = 20;
  h.noseRadius = 0.5;
  return h;
}

PassOptions Options() {
  PassOptions o;
  o.starts = 1;
  o.flutes = 10;
  return o;
}

TEST(PassGeometry, IndexAngleAndLeadStepOfFortyTeethOneStartTenFlutes) {
  PassGeometry g = ComputePassGeometry(Spur40(), Hob(75), Options(), ArcSin);
  EXPECT_DOUBLE_EQ(g.indexAngle, 0.9);
  EXPECT_EQ(g.leadStep, 0.9 / 360 * 80 * kPi);
  EXPECT_NEAR(g.leadStep, 80 * kPi / 400, 1e-14);
  // Taper equal to the pressure angle: no tilt, and a spur gear has no cutter tilt.
  EXPECT_EQ(g.toolTiltAngleDeg, 0);
  EXPECT_EQ(g.tiltTransverseAngle, 0);
  EXPECT_EQ(g.cutterTilt, 0);
}

TEST(PassGeometry, CentreOffsetIsHalfTheHobTipWidthAsAnAngleLessTheAllowance) {
  PassOptions o = Options();
  o.flankAllowance = 0.1;
  GearQuantities gear = Spur40();
  PassGeometry g = ComputePassGeometry(gear, Hob(75), o, ArcSin);
  const double s = kPi - 2 * 2.5 * std::tan(gear.normalPressureAngle);
  const double expected = (s / 2 * 360) / (80 * kPi) - (0.1 / 1 * 360) / (gear.baseDiameter * kPi);
  EXPECT_NEAR(g.centreOffsetAngle, expected, 1e-15);
}

TEST(PassGeometry, ExtraTiltAndHelixGiveTheCutterTiltOfTheWorksheetFunction) {
  GearQuantities gear = Spur40();
  gear.helixAngleDeg = 15;
  gear.helixAngle = 15 * kPi / 180;
  PassOptions o = Options();
  o.extraTilt = true;
  o.extraTiltAngleDeg = 2;
  HobAndToolQuantities h = Hob(75);
  h.taperAngleDeg = 10;
  PassGeometry g = ComputePassGeometry(gear, h, o, ArcSin);
  EXPECT_EQ(g.toolTiltAngleDeg, 8);
  EXPECT_DOUBLE_EQ(g.cutterTilt, ArcSin(std::cos(8 * kPi / 180) * std::sin(15 * kPi / 180)));
  EXPECT_DOUBLE_EQ(g.tiltTransverseAngle, std::atan(std::tan(8 * kPi / 180) / std::cos(15 * kPi / 180)));
}

TEST(PassGeometry, ZeroFlutesIsTheHostsDivisionError) {
  PassOptions o = Options();
  o.flutes = 0;
  try {
    ComputePassGeometry(Spur40(), Hob(75), o, ArcSin);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrDivisionByZero);
  }
}

TEST(PassCounts, RootCircleBelowTheBaseCircleCountsFromTheBaseCircle) {
  GearQuantities gear = Spur40();
  PassGeometry g = ComputePassGeometry(gear, Hob(70), Options(), ArcSin);  // dr 70 < db 75.18
  PassCounts c = CountTipPasses(gear, 84, g, Options());
  const double db = gear.baseDiameter, at = gear.transversePressureAngle;
  const double rTip = std::sqrt(42.0 * 42.0 - (db / 2) * (db / 2));
  const double lp = rTip - std::sqrt(40.0 * 40.0 - (db / 2) * (db / 2));
  const double a = lp + (kPi * 2 / 2) * std::cos(at);
  const double b = rTip - a;
  EXPECT_EQ(c.count1, std::trunc(a * std::cos(at) / (db * kPi) * 360 / 0.9) + 1);
  EXPECT_EQ(c.count2, std::trunc(b * std::cos(at) / (db * kPi) * 360 / 0.9));
  EXPECT_EQ(c.nTip, c.count1);
  EXPECT_EQ(c.nRoot, c.count2);
  EXPECT_GT(c.count2, 0);
}

TEST(PassCounts, RootCircleAboveTheBaseCircleShortensTheRollLength) {
  GearQuantities gear = Spur40();
  PassGeometry below = ComputePassGeometry(gear, Hob(70), Options(), ArcSin);
  PassGeometry above = ComputePassGeometry(gear, Hob(76), Options(), ArcSin);
  PassCounts cb = CountTipPasses(gear, 84, below, Options());
  PassCounts ca = CountTipPasses(gear, 84, above, Options());
  EXPECT_EQ(ca.count1, cb.count1);  // the tip side does not depend on the root
  EXPECT_LT(ca.count2, cb.count2);
}

TEST(PassCounts, ManualCountsReplaceTheComputedOnesWhichStayForRows18And19) {
  PassOptions o = Options();
  o.manualCounts = true;
  o.manualTipCount = 3;
  o.manualRootCount = 2;
  GearQuantities gear = Spur40();
  PassGeometry g = ComputePassGeometry(gear, Hob(75), o, ArcSin);
  PassCounts c = CountTipPasses(gear, 84, g, o);
  EXPECT_EQ(c.nTip, 3);
  EXPECT_EQ(c.nRoot, 2);
  EXPECT_NE(c.count1, 3);
  EXPECT_EQ(LastPassIndex(c), 5);
  PassTables t = BuildPassTable(gear, g, c, o, 0, {}, [] {});
  EXPECT_EQ(t.passes.size(), 6u);
  EXPECT_EQ(t.coordinates.size(), 6u);
}

TEST(PassCounts, ATipBelowThePitchCircleGivesNoNegativeCount) {
  GearQuantities gear = Spur40();
  PassGeometry g = ComputePassGeometry(gear, Hob(75), Options(), ArcSin);
  PassCounts c = CountTipPasses(gear, 76, g, Options());
  EXPECT_EQ(c.count1, 0);  // about -8 + 1 before the floor at 0
  EXPECT_EQ(c.nTip, 0);
}

// Results that are not finite raise the host's overflow instead of reaching the coordinates.
TEST(PassTableOverflow, AResultBeyondTheDoubleRangeRaisesOverflow) {
  const std::vector<std::function<void()>> cases{
      [] {  // lead step: 25 index steps of a pitch circle of 1e308
        GearQuantities gear = Spur40();
        gear.pitchDiameter = 1e308;
        PassOptions o = Options();
        o.starts = 1000;
        o.flutes = 1;
        ComputePassGeometry(gear, Hob(75), o, ArcSin);
      },
      [] {  // lead position of the tip pass: nTip * lead step
        PassGeometry g = ComputePassGeometry(Spur40(), Hob(75), Options(), ArcSin);
        g.leadStep = 1e308;
        PassCounts counts;
        counts.nTip = 2;
        BuildPassTable(Spur40(), g, counts, Options(), 0, CoordinateFrame{}, [] {});
      },
      [] {  // a coordinate: lead position plus the tip offset
        CoordinateFrame frame;
        frame.tipOffset1 = 1e308;
        CoordinateRowOf(PassRow{0, 1e308, 0}, frame);
      },
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    try {
      cases[i]();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrOverflow);
    }
  }
}

struct TableFixture : ::testing::Test {
  GearQuantities gear = Spur40();
  PassOptions options = Options();
  PassGeometry geometry;
  PassCounts counts;
  void SetUp() override {
    geometry = ComputePassGeometry(gear, Hob(75), options, ArcSin);
    counts.nTip = 2;
    counts.nRoot = 3;
  }
  PassTables Build(const CoordinateFrame& frame, int* messages) {
    return BuildPassTable(gear, geometry, counts, options, 0, frame, [messages] { ++*messages; });
  }
};

TEST_F(TableFixture, PassesStepByTheIndexAngleAndLeadStepFromTheTip) {
  int messages = 0;
  PassTables t = Build({}, &messages);
  ASSERT_EQ(t.passes.size(), 6u);
  EXPECT_EQ(t.passes[2][0], 2 * 0.9 - 2 * 0.9 + geometry.centreOffsetAngle);  // pass nTip at the pitch point
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(t.passes[i][0], 2 * 0.9 - i * 0.9 + geometry.centreOffsetAngle);
    EXPECT_EQ(t.passes[i][1], 2 * geometry.leadStep - i * geometry.leadStep + 0 - 0);
    EXPECT_EQ(t.passes[i][2], 75.0 / 2);
  }
  EXPECT_EQ(messages, 0);
}

TEST_F(TableFixture, ToolShiftBeyondTheTipPassesIsLoweredWithOneMessage) {
  options.toolShift = true;
  options.toolShiftAmount = 0.2;
  options.toolShiftPassCount = 4;
  int messages = 0;
  PassTables t = Build({}, &messages);
  EXPECT_EQ(messages, 1);
  const double tanAt = std::tan(gear.transversePressureAngle);
  const double shifts[] = {0.2, 0.1, 0, 0, 0, 0};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(t.passes[i][2], 37.5 + shifts[i]) << i;
    EXPECT_DOUBLE_EQ(t.passes[i][1], 2 * geometry.leadStep - i * geometry.leadStep - tanAt * shifts[i]) << i;
  }
}

TEST_F(TableFixture, ToolShiftOverZeroPassesShiftsNothing) {
  options.toolShift = true;
  options.toolShiftAmount = 0.2;
  options.toolShiftPassCount = 0;
  int messages = 0;
  PassTables t = Build({}, &messages);
  EXPECT_EQ(messages, 0);
  for (const PassRow& p : t.passes) EXPECT_EQ(p[2], 37.5);
}

TEST_F(TableFixture, ToolShiftWithNoTipPassesShiftsNothingAfterItsMessage) {
  counts.nTip = 0;
  options.toolShift = true;
  options.toolShiftAmount = 0.2;
  options.toolShiftPassCount = 3;
  int messages = 0;
  PassTables t = Build({}, &messages);
  EXPECT_EQ(messages, 1);
  for (const PassRow& p : t.passes) EXPECT_EQ(p[2], 37.5);
}

TEST_F(TableFixture, FlankRMirrorsFlankLByTheHeadAngle) {
  int messages = 0;
  CoordinateFrame endMill{0.3, 0.1, FrameTheta(0, geometry), 0};
  CoordinateFrame disk{0.3, 0.1, FrameTheta(90, geometry), 90};
  CoordinateFrame other{0.3, 0.1, FrameTheta(45, geometry), 45};
  PassTables e = Build(endMill, &messages);
  PassTables d = Build(disk, &messages);
  PassTables o = Build(other, &messages);
  for (size_t i = 0; i < 6; ++i) {
    const CoordinateRow& r = e.coordinates[i];
    EXPECT_EQ(r[0], e.passes[i][0]);  // theta 0: C unchanged
    EXPECT_EQ(r[1], e.passes[i][1] + 0.3);
    EXPECT_EQ(r[2], e.passes[i][2] + 0.1);
    EXPECT_EQ(r[3], -r[0]);
    EXPECT_EQ(r[4], -r[1]);
    EXPECT_EQ(r[5], r[2]);
    const CoordinateRow& q = d.coordinates[i];
    EXPECT_EQ(q[0], d.passes[i][0] - (90 * kPi / 180) * 180 / kPi);
    EXPECT_NEAR(q[1], -(d.passes[i][2] + 0.1), 1e-12);  // turned by 90 degrees
    EXPECT_NEAR(q[2], d.passes[i][1] + 0.3, 1e-12);
    EXPECT_EQ(q[3], -180 - q[0]);
    EXPECT_EQ(q[4], q[1]);
    EXPECT_EQ(q[5], -q[2]);
    for (int c = 3; c < 6; ++c) EXPECT_EQ(o.coordinates[i][c], 0);
  }
}

TEST_F(TableFixture, ReversalPutsTheRootMostPassFirst) {
  int messages = 0;
  PassTables t = Build({}, &messages);
  PassTables r = t;
  ReversePassTables(r);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.passes[i], t.passes[5 - i]);
    EXPECT_EQ(r.coordinates[i], t.coordinates[5 - i]);
  }
}

TEST(ExtraTilt, ShiftOfTheLeadPosition) {
  GearQuantities gear = Spur40();
  gear.helixAngle = 15 * kPi / 180;
  PassOptions o = Options();
  EXPECT_EQ(ExtraTiltShift(gear, 0.5, o), 0);
  o.extraTilt = true;
  o.extraTiltAngleDeg = 3;
  o.extraTiltAmount = 0.05;
  const double an = gear.normalPressureAngle, r = 3 * kPi / 180;
  const double expected =
      (0.5 * (std::tan(kPi / 4 - (an - r) / 2) - std::tan(kPi / 4 - an / 2)) + 0.05 / std::cos(an)) /
      std::cos(gear.helixAngle);
  EXPECT_DOUBLE_EQ(ExtraTiltShift(gear, 0.5, o), expected);
}

}  // namespace
}  // namespace palvex::generation
