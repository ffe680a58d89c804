// The standard rack catalogue's values and the two stock functions, called directly and as the
// sheets call them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "geometry/tests/entry_call.h"
#include "headless/test_host.h"
#include "profiles/rack_catalogue.h"
#include "runtime/program_constants.h"

namespace palvex::RackCatalogue {
namespace {

using palvex::testing::CallEntry;
using palvex::testing::ExpectCellError;

struct ProfileCase {
  const char* name;
  double addendum, wholeDepth;
  std::optional<double> tipRadius;  // at m = 2, alpha = 20
  bool chamferBox, protuberanceBox;
};

TEST(RackCatalogue, EveryProfileGivesItsFactorsOfTheModule) {
  const double pi = Constants().pi;
  const ProfileCase cases[] = {
      {"標準歯形", 1.25 * 2, 2.5 * 2, 0.375 * 2, true, false},
      {"トッピング歯形", 1.25 * 2, 2.25 * 2, 0.375 * 2, true, false},
      {"標準低歯（スタブ）歯形", 1 * 2, 2 * 2, 0.3 * 2, true, false},
      {"プリシェービング歯形", 1.35 * 2, 2.6 * 2, 0.3 * 2, true, true},
      {"プリグラインディング歯形", 1.35 * 2, 2.6 * 2, 0.3 * 2, true, true},
      {"旧JIS 平底型（PA20°）", 1 * 2, 1.3 * 2, 0.3 * 2, true, false},
      {"旧JIS 丸底型（PA20°）", 1.146 * 2, 1.446 * 2, 0.526 * 2, true, false},
      {"新JIS 平底型（PA30°）", 0.75 * 2, 1.5 * 2, 0.2 * 2, true, false},
      {"新JIS 丸底型（PA30°）", 0.9 * 2, 1.8 * 2, 0.4 * 2, true, false},
      {"新JIS 丸底型（PA37.5°）", 0.7 * 2, 1.4 * 2, 0.3 * 2, false, false},
      {"新JIS 丸底型（PA45°）", 0.6 * 2, 1.2 * 2, 0.25 * 2, false, false},
      {"DIN インボリュートスプライン", 0.55 * 2, 1.3 * 2, 0.16 * 2, false, false},
  };
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RackStandard* profile = FindProfile(c.name);
    ASSERT_NE(profile, nullptr);
    const RackValues v = ValuesOf(*profile, 2, 20);
    EXPECT_EQ(v.addendum, c.addendum);
    EXPECT_EQ(v.wholeDepth, c.wholeDepth);
    EXPECT_EQ(v.tipRadius, c.tipRadius);
    EXPECT_EQ(profile->chamferBox, c.chamferBox);
    EXPECT_EQ(profile->protuberanceBox, c.protuberanceBox);
    if (!c.protuberanceBox) {
      EXPECT_EQ(v.toothThickness, pi / 2 * 2);
    }
  }
  EXPECT_EQ(ValuesOf(*FindProfile("プリシェービング歯形"), 2, 20).toothThickness, (pi / 2 + 0.02) * 2 - 0.05);
  EXPECT_EQ(ValuesOf(*FindProfile("プリグラインディング歯形"), 3, 14.5).toothThickness, (pi / 2 + 0.02) * 3 - 0.25);
}

TEST(RackCatalogue, ProfileTextsMatchExactlyAndCategoriesListThemInOrder) {
  EXPECT_EQ(FindProfile("標準歯形 "), nullptr);
  EXPECT_EQ(FindProfile("DIN インボリュートｽﾌﾟﾗｲﾝ"), nullptr);  // half-width kana are other characters
  const RackStandard* din = FindProfile("DIN インボリュートスプライン");
  ASSERT_NE(din, nullptr);
  EXPECT_STREQ(din->name, "DIN インボリュートスプライン");
  EXPECT_EQ(din->addendumFactor, 0.55);
  ASSERT_EQ(Categories().size(), 4u);
  EXPECT_STREQ(Categories()[2].name, "JIS インボリュートスプライン");
  // Every listed text finds the profile of that very name, and no two texts the same profile.
  std::set<const RackStandard*> found;
  for (const RackCategory& c : Categories())
    for (const char* p : c.profiles) {
      const RackStandard* profile = FindProfile(p);
      ASSERT_NE(profile, nullptr) << p;
      EXPECT_STREQ(profile->name, p);
      found.insert(profile);
    }
  EXPECT_EQ(found.size(), 12u);
}

TEST(RackCatalogue, StandardRackTipRadiusDependsOnThePressureAngle) {
  const RackStandard& standard = *FindProfile("標準歯形");
  EXPECT_EQ(ValuesOf(standard, 4, 20).tipRadius, 0.375 * 4);
  EXPECT_EQ(ValuesOf(standard, 4, 14.5).tipRadius, 0.333 * 4);
  EXPECT_FALSE(ValuesOf(standard, 4, 25).tipRadius.has_value());
  // A module outside the stock table leaves no stock: the thickness keeps its allowance.
  EXPECT_EQ(ValuesOf(*FindProfile("プリグラインディング歯形"), 12, 20).toothThickness,
            (Constants().pi / 2 + 0.02) * 12);
}

struct StockCase {
  double mn;
  std::optional<double> grinding, shaving;
};

TEST(RackCatalogue, StockTablesAreInclusiveAndLeaveTheGapsEmpty) {
  const StockCase cases[] = {
      {0.99, std::nullopt, std::nullopt}, {1, 0.2, 0.04},       {1.995, 0.2, std::nullopt},
      {2, 0.2, 0.05},                     {2.005, std::nullopt, 0.05}, {2.01, 0.25, 0.05},
      {3, 0.25, 0.06},                    {3.995, std::nullopt, 0.06}, {4, 0.35, 0.06},
      {5, 0.35, 0.07},                    {6, 0.4, 0.08},       {7.995, std::nullopt, 0.08},
      {8, 0.5, 0.08},                     {10, 0.5, 0.08},      {10.01, std::nullopt, std::nullopt},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(c.mn);
    EXPECT_EQ(GrindingProtuberance(c.mn), c.grinding);
    EXPECT_EQ(ShavingProtuberance(c.mn), c.shaving);
  }
}

TEST(RackCatalogue, ProtuberanceRowsComputeTheAmountFirst) {
  const std::optional<Protuberance> shaving = ProtuberanceOf(FinishingStock::Shaving, 2, 20);
  ASSERT_TRUE(shaving);
  const double shavingAmount = 0.75 * 0.05 / 2;  // 0.01875
  EXPECT_EQ(shaving->amount, shavingAmount);
  EXPECT_EQ(shaving->angle, 5);
  EXPECT_EQ(shaving->depth, 0.2974 * 2 + 11.0828 * shavingAmount);
  const std::optional<Protuberance> grinding = ProtuberanceOf(FinishingStock::Grinding, 3, 14.5);
  ASSERT_TRUE(grinding);
  const double grindingAmount = 0.7 * 0.25 / 2;  // 0.0875
  EXPECT_EQ(grinding->amount, grindingAmount);
  EXPECT_EQ(grinding->angle, 6);
  EXPECT_EQ(grinding->depth, 0.2849 * 3 + 9.4617 * grindingAmount);
  const std::optional<Protuberance> shaving145 = ProtuberanceOf(FinishingStock::Shaving, 4, 14.5);
  ASSERT_TRUE(shaving145);
  EXPECT_EQ(shaving145->angle, 3.5);
  // The depth factor is the double just below 0.3249.
  EXPECT_EQ(shaving145->depth, std::nextafter(0.3249, 0.0) * 4 + 16.0795 * (0.75 * 0.06 / 2));
  EXPECT_FALSE(ProtuberanceOf(FinishingStock::Grinding, 3, 25).has_value());
  EXPECT_EQ(ProtuberanceOf(FinishingStock::Grinding, 20, 20)->amount, 0);
}

TEST(RackCatalogue, StockFunctionsAnswerAsWorksheetFunctions) {
  headless::TestHost host;
  Value m(2.005);
  EXPECT_TRUE(CallEntry("GrindingProtuberance", {&m}).IsEmpty());
  EXPECT_EQ(CallEntry("ShavingProtuberance", {&m}), Value(0.05));
  // A cell argument gives its value: C6 of the hob sheet holds the module 2.
  Value cell(std::shared_ptr<HostObject>(host.Sheet("ホブ創成図").Range("C6")));
  EXPECT_EQ(CallEntry("GrindingProtuberance", {&cell}), Value(0.2));
  Value text("abc");
  ExpectCellError(CallEntry("ShavingProtuberance", {&text}));
}

}  // namespace
}  // namespace palvex::RackCatalogue
