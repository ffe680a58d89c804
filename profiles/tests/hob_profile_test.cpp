// The rack's own quantities and its validation messages.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "headless/test_host.h"
#include "profiles/tests/hob_fixture.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

using testing::StandardRack;

std::vector<std::string> Prompts(headless::TestHost& host) {
  std::vector<std::string> prompts;
  for (const auto& m : host.Boxes()) {
    EXPECT_EQ(m.buttons, host::kMsgOkOnly);
    EXPECT_FALSE(m.title.has_value());
    prompts.push_back(m.prompt);
  }
  return prompts;
}

TEST(HobProfile, NewRackHasZerosAndEmptyFlags) {
  HobProfile hob;
  EXPECT_EQ(hob.NormalModule(), 0);
  EXPECT_EQ(hob.ChamferDepth(), 0);
  EXPECT_EQ(hob.Protuberance(), "");
  EXPECT_EQ(hob.TipChamfer(), "");
  EXPECT_EQ(hob.HalfPitch(), 0);
  // Pressure angle 0: the datum depth divides by Tan(0).
  EXPECT_THROW(hob.DatumDepth(), RuntimeError);
}

TEST(HobProfile, StandardRackQuantities) {
  HobProfile hob = StandardRack(3);
  const double alpha = 20 * kPi15 / 180;
  EXPECT_EQ(hob.HalfPitch(), kPi15 * 3 / 2);
  EXPECT_EQ(hob.PressureAngleRad(), alpha);
  EXPECT_EQ(hob.DatumDepth(), 3.75);
  EXPECT_DOUBLE_EQ(hob.TipWidth(), kPi15 * 3 / 2 - 7.5 * std::tan(alpha));
  EXPECT_DOUBLE_EQ(hob.TipRadiusTangentDepth(), 1.125 - 1.125 * std::sin(alpha));
  EXPECT_DOUBLE_EQ(hob.MaxTipRadius(), (hob.TipWidth() / 2) / std::tan((kPi15 / 2 - alpha) / 2));
  EXPECT_EQ(hob.ProtuberanceRise(), 0);
}

TEST(HobProfile, TipWidthFollowsTheProtuberanceFlagExactly) {
  HobProfile hob = StandardRack(3);
  hob.SetProtuberanceAmount(0.1);
  const double w0 = hob.TipWidth();
  hob.SetProtuberance(PresenceFlag::kPresent);
  EXPECT_DOUBLE_EQ(hob.TipWidth(), w0 + (0.1 / std::cos(20 * kPi15 / 180)) * 2);
  for (const char* other : {"", "有り", "あり "}) {
    hob.SetProtuberance(other);
    EXPECT_EQ(hob.TipWidth(), 0) << other;
    EXPECT_EQ(hob.MaxTipRadius(), 0) << other;
    EXPECT_EQ(hob.ProtuberanceRise(), 0) << other;
  }
}

TEST(HobProfile, ProtuberanceRiseUsesTheSteeperFlank) {
  HobProfile hob = StandardRack(3);
  hob.SetProtuberance(PresenceFlag::kPresent);
  hob.SetProtuberanceAmount(0.2);
  hob.SetProtuberanceAngle(10);
  EXPECT_NEAR(hob.ProtuberanceRise(), 0.2 * std::cos(10 * kPi15 / 180) / std::sin(10 * kPi15 / 180), 1e-12);
}

TEST(HobProfile, BottomLandOfTheStandardRack) {
  HobProfile hob = StandardRack(3);
  ASSERT_EQ(hob.Validate(), 0);
  // With the chamfer flank shrunk to nothing the land is the pitch less the root half-thickness.
  EXPECT_NEAR(hob.BottomLandWidth(), kPi15 * 3 / 2 - 3 * std::tan(20 * kPi15 / 180) - kPi15 * 3 / 4, 1e-12);
}

TEST(HobProfileValidate, StandardRackPassesAndIsNormalised) {
  headless::TestHost host;
  HobProfile hob = StandardRack(3);
  hob.SetChamferDepth(1);
  hob.SetChamferAngle(40);
  hob.SetProtuberanceAmount(0.3);
  hob.SetProtuberanceAngle(5);
  hob.SetProtuberanceDepth(0.2);
  EXPECT_EQ(hob.Validate(), 0);
  EXPECT_TRUE(host.Boxes().empty());
  EXPECT_EQ(hob.ChamferDepth(), 6.75);
  EXPECT_EQ(hob.ChamferAngle(), 0);
  EXPECT_EQ(hob.ProtuberanceAmount(), 0);
  EXPECT_EQ(hob.ProtuberanceAngle(), 0);
  EXPECT_EQ(hob.ProtuberanceDepth(), 1.125 - 1.125 * std::sin(20 * kPi15 / 180));
}

// Every check fails at once: one message each, in the order of the checks, then the closing line.
TEST(HobProfileValidate, SeveralFaultsShowEachMessageInOrderThenTheClosingLine) {
  headless::TestHost host;
  HobProfile hob = StandardRack(3);
  hob.SetToothThickness(8);       // widens the tooth until the bottom land closes
  hob.SetTipRadius(20);           // too large, and pushes the minimum depth beyond the chamfer
  hob.SetTipChamfer(PresenceFlag::kPresent);
  hob.SetChamferDepth(10);        // below the minimum depth and beyond the whole depth
  hob.SetChamferAngle(0);
  hob.SetProtuberance(PresenceFlag::kPresent);
  hob.SetProtuberanceAmount(0.1);
  hob.SetProtuberanceAngle(25);   // steeper than the pressure angle
  hob.SetProtuberanceDepth(0);
  EXPECT_EQ(hob.Validate(), -1);
  const std::vector<std::string> expected = {
      "プロチュ角度が正しく有りません。",
      "ホブの刃底が成立していません。\r\n刃丈や歯先面取りを見直してください。",
      "プロチュ角度が小さすぎます。\r\nプロチュ角度を大きくするかプロチュ量を減らしてください。",
      "プロチュ刃丈が小さすぎます。\r\nコンボボックスに示す最小値より大きな値を入力してください。",
      "刃先Rが大きすぎます。\r\n刃先Rを見直して下さい。",
      "面取り刃丈が全歯丈より大きいです。\r\n面取り刃丈か全歯丈を見直して下さい。",
      "描画を中止します。",
  };
  EXPECT_EQ(Prompts(host), expected);
}

TEST(HobProfileValidate, NormalisationStaysAfterAFailure) {
  headless::TestHost host;
  HobProfile hob = StandardRack(3);
  hob.SetTipRadius(5);  // too large for the tip land
  hob.SetChamferDepth(2);
  EXPECT_EQ(hob.Validate(), -1);
  EXPECT_EQ(hob.ChamferDepth(), 6.75);
  EXPECT_EQ(Prompts(host), (std::vector<std::string>{"刃先Rが大きすぎます。\r\n刃先Rを見直して下さい。",
                                                     "描画を中止します。"}));
}

struct AngleCase {
  double angle;
  int16_t result;
};
// Test names show the case, not the bytes of the struct.
inline void PrintTo(const AngleCase& c, std::ostream* os) { *os << "angle " << c.angle; }

class ProtuberanceAngleCheck : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ProtuberanceAngleCheck, PassesUpToThePressureAngle) {
  headless::TestHost host;
  HobProfile hob = StandardRack(3);
  hob.SetProtuberance(PresenceFlag::kPresent);
  hob.SetProtuberanceAmount(0.01);
  hob.SetProtuberanceAngle(GetParam().angle);
  hob.SetProtuberanceDepth(3);
  hob.SetTipRadius(0.5);
  if (GetParam().angle == 0) {
    // The rise then divides by Sin(0) in the checks that follow.
    EXPECT_THROW(hob.Validate(), RuntimeError);
    ASSERT_FALSE(host.Boxes().empty());
    EXPECT_EQ(host.Boxes().front().prompt, "プロチュ角度が正しく有りません。");
    return;
  }
  EXPECT_EQ(hob.Validate(), GetParam().result);
  if (GetParam().result == -1) {
    EXPECT_EQ(Prompts(host), (std::vector<std::string>{"プロチュ角度が正しく有りません。", "描画を中止します。"}));
  }
}

INSTANTIATE_TEST_SUITE_P(HobProfileValidate, ProtuberanceAngleCheck,
                         ::testing::Values(AngleCase{20, 0}, AngleCase{10, 0}, AngleCase{20.000001, -1},
                                           AngleCase{-1, -1}, AngleCase{0, -1}));

TEST(HobProfileValidate, ProtuberanceDepthToleranceIsOneHundredThousandth) {
  headless::TestHost host;
  HobProfile hob = StandardRack(3);
  hob.SetProtuberance(PresenceFlag::kPresent);
  hob.SetProtuberanceAmount(0.01);
  hob.SetProtuberanceAngle(15);
  hob.SetTipRadius(0.5);
  const double m = hob.TipRadiusTangentDepth() + hob.ProtuberanceRise();
  hob.SetProtuberanceDepth(m - 0.00001);
  EXPECT_EQ(hob.Validate(), 0);
  hob.SetProtuberanceDepth(m - 0.000011);
  EXPECT_EQ(hob.Validate(), -1);
  EXPECT_EQ(Prompts(host), (std::vector<std::string>{
                               "プロチュ刃丈が小さすぎます。\r\nコンボボックスに示す最小値より大きな値を入力してください。",
                               "描画を中止します。"}));
}

TEST(HobProfileValidate, UnknownFlagsAreNeitherValue) {
  headless::TestHost host;
  HobProfile hob = StandardRack(3);
  hob.SetProtuberance("");
  hob.SetTipChamfer("?");
  hob.SetChamferDepth(9);  // beyond the whole depth, but the chamfer check is skipped
  hob.SetChamferAngle(10);
  hob.SetProtuberanceDepth(3);  // not normalised either
  EXPECT_EQ(hob.Validate(), -1);
  EXPECT_EQ(hob.ChamferDepth(), 9);
  EXPECT_EQ(hob.ChamferAngle(), 10);
  // Angle 0 fails the protuberance check; a zero tip width leaves no room for the tip radius.
  EXPECT_EQ(Prompts(host), (std::vector<std::string>{"プロチュ角度が正しく有りません。",
                                                     "刃先Rが大きすぎます。\r\n刃先Rを見直して下さい。",
                                                     "描画を中止します。"}));
}

TEST(HobProfileValidate, ChamferDepthBeyondWholeDepth) {
  headless::TestHost host;
  HobProfile hob = testing::ChamferedRack();
  hob.SetChamferDepth(6.8);
  EXPECT_EQ(hob.Validate(), -1);
  EXPECT_EQ(Prompts(host), (std::vector<std::string>{
                               "面取り刃丈が全歯丈より大きいです。\r\n面取り刃丈か全歯丈を見直して下さい。",
                               "描画を中止します。"}));
}

}  // namespace
}  // namespace palvex
