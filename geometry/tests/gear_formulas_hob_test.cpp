/*
 * Checks hob formulas against stored reference values, with tolerances close to double precision.
 * Results that involve no rounding, such as zeros and passed-through text, are compared exactly.
 * Two steps depend on order: a chamfer depth solved for a wanted whole depth is fed back to
 * confirm that depth. Flags and hand texts are given with near misses, because a wrong text yields
 * a plain result instead of an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/gear_formulas.h"
#include "geometry/presence_flag.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {
namespace GF = GearFormulas;
using PresenceFlag::kAbsent;
using PresenceFlag::kPresent;
constexpr double kPi = kPi15;

TEST(GearFormulasHob, MaxTipRadius) {
  // The sides leave a half width of (pi - 2 * 2.5 * tan 20) / 2 = 0.66087, and times cos 20 / (1 -
  // sin 20) that is 0.94382.
  EXPECT_NEAR(GF::MaxTipRadius(kAbsent, Value(2.5), kPi, 20, 0).AsDouble(), 0.943821231658124, 5e-16);
  // The allowance of 0.1 widens the half width by 0.1 / cos 20 = 0.10642, which adds 0.15198 to
  // the radius.
  EXPECT_NEAR(GF::MaxTipRadius(kPresent, Value(2.5), kPi, 20, 0.1).AsDouble(), 1.0958015681162, 5e-14);
  EXPECT_EQ(GF::MaxTipRadius("有り", Value(2.5), kPi, 20, 0.1), Value(0.0));
  // Exactly this text passes through before the zeros in the other arguments can matter.
  EXPECT_EQ(GF::MaxTipRadius(kAbsent, Value("N/A"), 0, 0, 0), Value("N/A"));
  // A text that reads as a number is that number; any other text is a type mismatch.
  EXPECT_EQ(GF::MaxTipRadius(kAbsent, Value("2.5"), kPi, 20, 0), GF::MaxTipRadius(kAbsent, Value(2.5), kPi, 20, 0));
  EXPECT_THROW(GF::MaxTipRadius(kAbsent, Value("n/a"), kPi, 20, 0), RuntimeError);
}

TEST(GearFormulasHob, WholeDepthAndChamferDepth) {
  EXPECT_NEAR(GF::MaxWholeDepth(kAbsent, 2, 20, 2.5, kPi, 0, 0).AsDouble(), 6.81572743843124, 5e-15);
  // At depth 5.5 the half width is pi / 2 - 3 * tan 20 = 0.47889; at 30 degrees it closes 0.82945
  // further on.
  EXPECT_NEAR(GF::MaxWholeDepth(kPresent, 2, 20, 2.5, kPi, 5.5, 30).AsDouble(), 6.3294542317759, 5e-14);
  EXPECT_TRUE(GF::MaxWholeDepth("あり ", 2, 20, 2.5, kPi, 5.5, 30).IsEmpty());
  double hc = GF::ChamferDepthForWholeDepth(2, 20, 2.5, kPi, 6.5, 30);
  EXPECT_NEAR(hc, 5.96145200617608, 5e-15);
  EXPECT_NEAR(GF::MaxWholeDepth(kPresent, 2, 20, 2.5, kPi, hc, 30).AsDouble(), 6.5, 1e-14);
  // With both angles at 20 the two slopes coincide, so no chamfer depth can be solved for.
  EXPECT_THROW(GF::ChamferDepthForWholeDepth(2, 20, 2.5, kPi, 6.5, 20), RuntimeError);
  EXPECT_THROW(GF::MaxWholeDepth(kAbsent, 2, 0, 2.5, kPi, 0, 0), RuntimeError);
}

TEST(GearFormulasHob, TipAndProtuberanceDepths) {
  EXPECT_NEAR(GF::TipRadiusTangentDepth(20, 0.5), 0.328989928337166, 5e-16);
  EXPECT_NEAR(GF::ProtuberanceRise(20, 0, 0.1, 10), 0.567128181961772, 5e-16);
  EXPECT_EQ(GF::ProtuberanceRise(20, 0, 0.1, 10), GF::ProtuberanceRise(20, 123, 0.1, 10));
  // The sum of the two depths above: 0.32899 + 0.56713.
  EXPECT_NEAR(GF::MinProtuberanceDepth(20, 0.5, 0.1, 10), 0.896118110298937, 5e-16);
  EXPECT_THROW(GF::ProtuberanceRise(20, 0, 0.1, 0), RuntimeError);
}

TEST(GearFormulasHob, LeadAngleHalfDifference) {
  EXPECT_EQ(GF::LeadAngleHalfDifference(0, 0, 20), Value::Integer(0));
  EXPECT_EQ(GF::LeadAngleHalfDifference(100, 0, 20), Value(36.0));
  EXPECT_EQ(GF::LeadAngleHalfDifference(0, 100, 20), Value(-36.0));
  // A lead of 100 over width 20 turns 72 degrees and one of 200 turns 36; half the difference is
  // 18. A zero lead counts as no turn.
  EXPECT_EQ(GF::LeadAngleHalfDifference(100, 200, 20), Value(18.0));
}

TEST(GearFormulasHob, CorrectedHelixLead) {
  EXPECT_EQ(GF::CorrectedHelixLead(30, 2, 0, 20, 0, "LH"), Value::Integer(0));
  EXPECT_EQ(GF::CorrectedHelixLead(30, 2, 0, 20, -5, "RH"), Value::Integer(0));
  EXPECT_NEAR(GF::CorrectedHelixLead(30, 2, 0, 20, 0.01, "LH").AsDouble(), 376991.118430775, 5e-10);
  EXPECT_NEAR(GF::CorrectedHelixLead(30, 2, 15, 20, 0, "LH").AsDouble(), 728.290915147773, 5e-13);
  EXPECT_NEAR(GF::CorrectedHelixLead(30, 2, 15, 20, 0, "RH").AsDouble(), -728.290915147773, 5e-13);
  // Only the exact "RH" turns the sign.
  EXPECT_GT(GF::CorrectedHelixLead(30, 2, 15, 20, 0, "rh").AsDouble(), 0);
  // A helix whose slope the deviation cancels.
  EXPECT_THROW(GF::CorrectedHelixLead(30, 2, -15, 20, 20 * std::tan(15 * kPi / 180), "LH"), RuntimeError);
}

}  // namespace
}  // namespace palvex
