/*
 * Checks the process formulas on plain numbers, directly and through the entry table, without
 * binding a host. Expected values come from closed formulas, from feeding one function's result
 * into another, or from cases where a parameter must have no effect. The kind and flag texts
 * select a branch by exact comparison, so several tests pass a text with a trailing space to show
 * that it is not recognized.
 */
#include <gtest/gtest.h>

#include "geometry/process_formulas.h"
#include "geometry/tests/entry_call.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

namespace PF = ProcessFormulas;
using testing::CallEntry;
using testing::ExpectCellError;

// With this kind, the two values passed after it are the shift coefficients before and after the
// change.
constexpr const char* kNormalShift = "歯直転位係数";

// The height is r - sqrt(r^2 - (c / 2)^2): for 10 and 12 it is 10 - sqrt(100 - 36) = 2. A chord
// equal to the diameter gives the radius itself, and 1 with 3 puts 1 - 2.25 under the root, which
// fails.
TEST(ChordHeight, SagittaOfAChord) {
  EXPECT_EQ(PF::ChordHeight(10, 12), 2.0);
  EXPECT_EQ(PF::ChordHeight(7.5, 15), 7.5);
  EXPECT_THROW(PF::ChordHeight(1, 3), RuntimeError);
}

TEST(ChordHeight, EntryGivesTheCellErrorForAChordLongerThanTheDiameter) {
  double r = 10, c = 12;
  EXPECT_EQ(CallEntry("ChordHeight", {&r, &c}), Value(2.0));
  r = 1;
  c = 3;
  ExpectCellError(CallEntry("ChordHeight", {&r, &c}));
}

TEST(ArcRadiusForFlankOffset, ArcHeightIsTheRadialShiftOfTheOffset) {
  // The height is about 0.0029238 and half the chord is 25.2, so the radius is (25.2^2 + h^2) /
  // (2h), about 108,600. Turning it back into a height subtracts two numbers of that size, which
  // costs digits and needs the 1e-10 tolerance.
  const double radius = PF::ArcRadiusForFlankOffset(2, 20, 30, 0.001, 50.4);
  EXPECT_NEAR(radius, 1.086e5, 0.001e5);
  // h = offset / (cos(bb) * sin(at)) comes back as the height of that arc over the chord.
  EXPECT_NEAR(PF::ChordHeight(radius, 50.4), 0.0029238044, 1e-10);
}

// The module is a parameter but has no effect, since the angles, the offset and the chord already
// fix the arc.
TEST(ArcRadiusForFlankOffset, ModuleCancels) {
  EXPECT_NEAR(PF::ArcRadiusForFlankOffset(5, 20, 30, 0.001, 50.4), PF::ArcRadiusForFlankOffset(2, 20, 30, 0.001, 50.4),
              1e-6);
}

// A zero offset gives a height of 0 and so no finite radius; a zero pressure angle makes sin(at)
// zero in the divisor of the height.
TEST(ArcRadiusForFlankOffset, ZeroOffsetOrZeroPressureAngleFail) {
  EXPECT_THROW(PF::ArcRadiusForFlankOffset(2, 20, 30, 0, 50.4), RuntimeError);
  EXPECT_THROW(PF::ArcRadiusForFlankOffset(2, 0, 30, 0.001, 50.4), RuntimeError);
  double mn = 2, an = 20, beta = 30, offset = 0, chord = 50.4;
  ExpectCellError(CallEntry("ArcRadiusForFlankOffset", {&mn, &an, &beta, &offset, &chord}));
}

TEST(TestArcRadiusForFlankOffset, IsACommandThatRuns) {
  const EntryDescriptor* entry = EntryTable::Find("TestArcRadiusForFlankOffset");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, EntryKind::Command);
  // Only completion is checked here, as the command gives back no value to compare.
  entry->invoke(nullptr, nullptr);
  EXPECT_NO_THROW(PF::TestArcRadiusForFlankOffset());
}

// For a spur gear the change is 2 * 0.1 * tan(20°) / 30 = 0.0024265 rad, or 0.13903°. Swapping the
// two coefficients flips the sign and equal ones cancel, both exactly.
TEST(HalfSpaceAngleChangeDeg, EachFlankTurnsByHalfTheSpaceChange) {
  const double change = PF::HalfSpaceAngleChangeDeg(30, 2, 20, 0, kNormalShift, 0, 0.1, 0);
  EXPECT_NEAR(change, 0.1390264, 5e-8);
  EXPECT_EQ(PF::HalfSpaceAngleChangeDeg(30, 2, 20, 0, kNormalShift, 0.1, 0, 0), -change);
  EXPECT_EQ(PF::HalfSpaceAngleChangeDeg(30, 2, 20, 0, kNormalShift, 0.1, 0.1, 0), 0.0);
}

// The values differ in both calls, so a result of 0 can come only from the kind not being
// recognized. The second text is the known kind with a space added.
TEST(HalfSpaceAngleChangeDeg, UnknownKindCountsAsNoShift) {
  EXPECT_EQ(PF::HalfSpaceAngleChangeDeg(30, 2, 20, 0, "ﾋﾟｯﾁ円上円弧歯厚", 3, 4, 0), 0.0);
  EXPECT_EQ(PF::HalfSpaceAngleChangeDeg(30, 2, 20, 0, "歯直転位係数 ", 0, 0.1, 0), 0.0);
}

// The tooth count divides the angle, so 0 teeth has no result.
TEST(HalfSpaceAngleChangeDeg, NoTeethFailsThroughTheEntry) {
  EXPECT_THROW(PF::HalfSpaceAngleChangeDeg(0, 2, 20, 0, kNormalShift, 0, 0.1, 0), RuntimeError);
  double z = 0, mn = 2, an = 20, beta = 0, v1 = 0, v2 = 0.1, p = 0;
  Value kind(kNormalShift);
  ExpectCellError(CallEntry("HalfSpaceAngleChangeDeg", {&z, &mn, &an, &beta, &kind, &v1, &v2, &p}));
  z = 30;
  Value result = CallEntry("HalfSpaceAngleChangeDeg", {&z, &mn, &an, &beta, &kind, &v1, &v2, &p});
  ASSERT_EQ(result.Kind(), ValueKind::Double);
  EXPECT_NEAR(result.AsDouble(), 0.1390264, 5e-8);
}

// The coefficient changes by 0.1 and the module is 2, which gives 0.2. In the second call the
// cutter angle of 25 has no influence.
TEST(RadialShiftChange, ShiftTimesModule) {
  EXPECT_NEAR(PF::RadialShiftChange(30, 2, 20, 0, kNormalShift, 0, 0.1, 0, 20, "なし"), 0.2, 1e-15);
  // Any flag other than exactly "あり" takes the gear itself.
  EXPECT_NEAR(PF::RadialShiftChange(30, 2, 20, 15, kNormalShift, 0, 0.1, 0, 25, "あり "), 0.2, 1e-15);
}

// The flag selects the equivalent gear here, but its angle equals the gear's own, so the result
// must stay 0.2. The tolerance is wider than in the test before.
TEST(RadialShiftChange, EquivalentGearOfTheSamePressureAngleIsTheGearItself) {
  EXPECT_NEAR(PF::RadialShiftChange(30, 2, 20, 0, kNormalShift, 0, 0.1, 0, 20, "あり"), 0.2, 1e-12);
  EXPECT_NEAR(PF::RadialShiftChange(30, 2, 20, 15, kNormalShift, 0, 0.1, 0, 20, "あり"), 0.2, 1e-12);
}

TEST(RadialShiftChange, EntryTakesKindAndFlagAsHostValues) {
  double z = 30, mn = 2, an = 20, beta = 0, v1 = 0, v2 = 0.1, p = 0, aC = 20;
  Value kind(kNormalShift), flag("なし");
  Value result = CallEntry("RadialShiftChange", {&z, &mn, &an, &beta, &kind, &v1, &v2, &p, &aC, &flag});
  ASSERT_EQ(result.Kind(), ValueKind::Double);
  EXPECT_NEAR(result.AsDouble(), 0.2, 1e-15);
  // An over-ball diameter whose ball centre lies inside the base circle cannot be inverted.
  v1 = 10;
  v2 = 64;
  p = 3.5;
  // A diameter of 10 puts the ball centre at a radius below 5, while the base radius is 30 * 2 *
  // cos(20°) / 2 = 28.19.
  Value overBall("OBD");
  ExpectCellError(CallEntry("RadialShiftChange", {&z, &mn, &an, &beta, &overBall, &v1, &v2, &p, &aC, &flag}));
}

// At a helix angle of 0 the transverse angle equals the normal one, so the first three results
// show directly whether 20 or 25 was chosen.
TEST(ToolTransversePressureAngleDeg, GearOrCutterAngle) {
  EXPECT_NEAR(PF::ToolTransversePressureAngleDeg(2, 20, 0, 25, "なし"), 20, 1e-13);
  EXPECT_NEAR(PF::ToolTransversePressureAngleDeg(2, 20, 0, 25, "あり"), 25, 1e-13);
  EXPECT_NEAR(PF::ToolTransversePressureAngleDeg(2, 20, 0, 25, "あり "), 20, 1e-13);
  // Helical: atan(tan(an) / cos(beta)).
  EXPECT_NEAR(PF::ToolTransversePressureAngleDeg(2, 20, 15, 25, "なし"), 20.646896, 1e-6);
}

// With "なし" and no helix the result is 20 - 5 = 15. Other flags give exactly 0, including the
// valid "あり".
TEST(TransverseAngleDifferenceDeg, OnlyForTheAbsentFlag) {
  EXPECT_NEAR(PF::TransverseAngleDifferenceDeg(20, 0, 5, "なし"), 15, 1e-13);
  for (const char* flag : {"あり", "", "x", "なし "}) EXPECT_EQ(PF::TransverseAngleDifferenceDeg(20, 0, 5, flag), 0.0);
  double a = 20, b = 0, c = 5;
  Value flag("なし");
  Value result = CallEntry("TransverseAngleDifferenceDeg", {&a, &b, &c, &flag});
  ASSERT_EQ(result.Kind(), ValueKind::Double);
  EXPECT_NEAR(result.AsDouble(), 15, 1e-13);
  // A flag that cannot be converted to text.
  Value bad = Value::Error(2042);
  ExpectCellError(CallEntry("TransverseAngleDifferenceDeg", {&a, &b, &c, &bad}));
}

}  // namespace
}  // namespace palvex
