// The section model: derived widths, the validating getters and the shape checks.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "headless/test_host.h"
#include "profiles/tests/tool_fixture.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

using testing::EndMill;

// The fixture's 10-degree taper in radians. TaperAngleRad is compared with it exactly, so the
// order of multiplying and dividing matters.
const double kTaper = 10 * kPi15 / 180;

// All depths and widths are 0 here, so every check meets equal values and must let them pass
// without showing a message.
TEST(ToolShape, NewSectionIsZeroAndPassesItsChecks) {
  headless::TestHost host;
  ToolShape t;
  EXPECT_EQ(t.ToolKind(), "");
  EXPECT_EQ(t.TipWidth(), 0);
  EXPECT_EQ(t.FullRoundTipWidth(), 0);
  int16_t err = 0;
  t.Outline(30, err);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(host.Boxes().empty());
}

// For taper 10 and nose radius 1 the fully rounded width is 2 tan(40 degrees), about 1.678. That
// leaves a flat of about 1.322 of the tip width 3, and the flank root lies at 1.5 + 20 tan(10
// degrees), about 5.027.
TEST(ToolShape, DerivedWidthsAndDepths) {
  ToolShape t = EndMill();
  EXPECT_EQ(t.TaperAngleRad(), kTaper);
  EXPECT_DOUBLE_EQ(t.NoseTangentDepth(), 1 - std::sin(kTaper));
  EXPECT_DOUBLE_EQ(t.FullRoundTipWidth(), 2 * std::tan((90 * kPi15 / 180 - kTaper) / 2));
  EXPECT_EQ(t.TipWidth(), 3);
  EXPECT_DOUBLE_EQ(t.FlatTipWidth(), 3 - t.FullRoundTipWidth());
  EXPECT_DOUBLE_EQ(t.FlankRootHalfWidth(), 1.5 + 20 * std::tan(kTaper));
  // The largest nose is the one whose fully rounded width uses up the whole tip width, here about
  // 1.788.
  EXPECT_DOUBLE_EQ(t.MaxNoseRadius(), 1.5 / std::tan((kPi15 / 2 - kTaper) / 2));
  EXPECT_NEAR(t.HalfWidthAtDepth(20), t.FlankRootHalfWidth(), 1e-14);
  // Depth counts from the tip along the straight flank, so depth 0 gives the virtual corner at 1.5
  // and not the rounded nose.
  EXPECT_NEAR(t.HalfWidthAtDepth(0), 1.5, 1e-15);
}

// Zero stands for a fully rounded tip, not for a width of zero. The current nose radius then
// already is the largest that fits.
TEST(ToolShape, StoredZeroTipWidthReadsAsAFullyRoundedTip) {
  ToolShape t = EndMill();
  t.SetTipWidth(0);
  EXPECT_EQ(t.TipWidth(), t.FullRoundTipWidth());
  EXPECT_EQ(t.FlatTipWidth(), 0);
  EXPECT_NEAR(t.MaxNoseRadius(), 1, 1e-14);
}

// With no taper the flank is parallel to the axis, so the root is as wide as the tip, and the
// fully rounded width is twice the nose radius.
TEST(ToolShape, ZeroTaperAndZeroNose) {
  ToolShape t = EndMill();
  t.SetTaperAngle(0);
  EXPECT_NEAR(t.FullRoundTipWidth(), 2, 1e-14);
  EXPECT_EQ(t.NoseTangentDepth(), 1);
  EXPECT_EQ(t.FlankRootHalfWidth(), 1.5);
  t.SetNoseRadius(0);
  EXPECT_EQ(t.FullRoundTipWidth(), 0);
  EXPECT_EQ(t.NoseTangentDepth(), 0);
  // Without a nose the lower limit is 0, and only an exact 0 has the special meaning: a width of
  // 1e-9 is returned as stored.
  t.SetTipWidth(1e-9);
  EXPECT_EQ(t.TipWidth(), 1e-9);
}

TEST(ToolShape, TipWidthEqualToTheFullyRoundedTipIsAccepted) {
  ToolShape t = EndMill();
  t.SetTipWidth(t.FullRoundTipWidth());
  EXPECT_EQ(t.TipWidth(), t.FullRoundTipWidth());
}

// The width set here is the next double below the limit, so the comparison has no tolerance. The
// setter accepts it; the stop comes when the width is read.
TEST(ToolShape, TipWidthBelowTheFullyRoundedTipIsFatal) {
  headless::TestHost host;
  ToolShape t = EndMill();
  t.SetTipWidth(std::nextafter(t.FullRoundTipWidth(), 0.0));
  EXPECT_THROW(t.TipWidth(), FatalStop);
  // The boxes are counted before the further calls below, which run into the same stop.
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, "仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。");
  EXPECT_EQ(host.Boxes()[0].buttons, host::kMsgOkOnly);
  EXPECT_FALSE(host.Boxes()[0].title.has_value());
  // Every width read through the getter stops the same way.
  EXPECT_THROW(t.FlatTipWidth(), FatalStop);
  EXPECT_THROW(t.FlankRootHalfWidth(), FatalStop);
  EXPECT_THROW(t.MaxNoseRadius(), FatalStop);
  EXPECT_THROW(t.HalfWidthAtDepth(1), FatalStop);
}

// Depth 20 equals the cutting length and is allowed; the smallest excess tried, 0.000001, stops
// the run after one message.
TEST(ToolShape, DepthBeyondTheCuttingLengthIsFatal) {
  headless::TestHost host;
  ToolShape t = EndMill();
  EXPECT_NO_THROW(t.HalfWidthAtDepth(20));
  EXPECT_THROW(t.HalfWidthAtDepth(20.000001), FatalStop);
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, "工具の使用長さが長すぎます\r\n歯先面取の描画を中止します。");
}

// One way of changing a valid EndMill and the message that the first failing check must show.
struct ShapeCase {
  // Also becomes the suffix of the test's name, so it must be unique and a valid gtest name.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*spoil)(ToolShape&);
  const char* message;  // nullptr: passes
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeChecks : public ::testing::TestWithParam<ShapeCase> {};

// A fault must set the flag to -1, show one message and return the placeholder; a passing shape
// must leave the flag at 0, show nothing and return the full 76 rows.
TEST_P(ShapeChecks, FirstFailureOnlyThroughTheOutlineFlag) {
  headless::TestHost host;
  ToolShape t = EndMill();
  GetParam().spoil(t);
  int16_t err = 0;
  const PointArray o = t.Outline(30, err);
  if (!GetParam().message) {
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(o.UBound(1), 76);
    return;
  }
  EXPECT_EQ(err, -1);
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, GetParam().message);
  // The placeholder: 2 coordinates by 201 points from 0, point 0 the origin, the rest empty.
  ASSERT_EQ(o.LBound(1), 0);
  ASSERT_EQ(o.UBound(1), 1);
  ASSERT_EQ(o.LBound(2), 0);
  ASSERT_EQ(o.UBound(2), 200);
  EXPECT_EQ(o.At(0, 0).AsDouble(), 0);
  EXPECT_EQ(o.At(1, 0).AsDouble(), 0);
  for (int p = 1; p <= 200; ++p) EXPECT_TRUE(o.At(0, p).IsEmpty() && o.At(1, p).IsEmpty()) << p;
}

// Expected when the nose needs more depth than the cutting length offers.
const char* const kDepthFault = "工具の刃丈に不整合が有ります\r\n描画を中止します。";
// Expected when the cutting length exceeds the shoulder depth, or the shoulder depth the shaft
// depth.
const char* const kDepthDirection = "工具の刃丈方向に形状不整合の可能性が有ります\r\n工具入力値を訂正してください。";
// Expected when the right side does not widen in order: half body, shoulder, shank, end.
const char* const kWidthDirection = "工具の歯幅・軸方向に形状不整合の可能性が有ります\r\n工具入力値を訂正してください。";

// Each faulty case breaks the order of the fixture's values, for example cutting length 23 over
// shoulder depth 22, or half of body width 14.2, which is 7.1, over shoulder x 7.
INSTANTIATE_TEST_SUITE_P(
    ToolShape, ShapeChecks,
    ::testing::Values(
        ShapeCase{"EqualityPasses",
                  [](ToolShape& t) {
                    // Cutting length, shoulder and shaft all become 20, and the right side becomes
                    // 6, half the body width of 12, so each comparison sees equality.
                    t.SetShoulderDepth(20);
                    t.SetShaftDepth(20);
                    t.SetRightShoulderX(6);
                    t.SetRightShankX(6);
                    t.SetRightEndX(6);
                  },
                  nullptr},
        ShapeCase{"NoseBelowCut", [](ToolShape& t) { t.SetCutLength(0.5); }, kDepthFault},
        // The depth fault wins over a width fault: only the first message is shown.
        ShapeCase{"FirstOnly",
                  [](ToolShape& t) {
                    t.SetCutLength(0.1);
                    t.SetRightEndX(0);
                  },
                  kDepthFault},
        ShapeCase{"CutBeyondShoulder", [](ToolShape& t) { t.SetCutLength(23); }, kDepthDirection},
        ShapeCase{"ShoulderBeyondShaft", [](ToolShape& t) { t.SetShoulderDepth(26); }, kDepthDirection},
        ShapeCase{"BodyBeyondShoulderX", [](ToolShape& t) { t.SetBodyWidth(14.2); }, kWidthDirection},
        ShapeCase{"ShoulderBeyondShank", [](ToolShape& t) { t.SetRightShoulderX(8.5); }, kWidthDirection},
        ShapeCase{"ShankBeyondEnd", [](ToolShape& t) { t.SetRightShankX(11); }, kWidthDirection},
        // The left side takes part in no check.
        ShapeCase{"LeftIgnored", [](ToolShape& t) { t.SetLeftEndX(100); }, nullptr}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// These calls have no error flag to report through, so a fault ends the run with FatalStop. Each
// call checks the shape anew and shows its own message, hence three boxes.
TEST(ToolShape, EdgePointsEndTheRunAfterAShapeFault) {
  headless::TestHost host;
  ToolShape t = EndMill();
  t.SetCutLength(23);
  EXPECT_THROW(t.EdgePoints(), FatalStop);
  EXPECT_THROW(t.EdgePointsBySpacing(0), FatalStop);
  EXPECT_THROW(t.SectionCurve(0, 0), FatalStop);
  ASSERT_EQ(host.Boxes().size(), 3u);
  for (const auto& m : host.Boxes()) EXPECT_EQ(m.prompt, kDepthDirection);
}

}  // namespace
}  // namespace palvex
