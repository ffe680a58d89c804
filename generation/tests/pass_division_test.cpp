// The arithmetic of the automatic pass division: levels by distribution, lateral positions per
// level, and the bounds of the offset table.
#include <gtest/gtest.h>

#include <cmath>

#include "generation/pass_division.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::roughing {
namespace {

PassDivisionInputs Inputs(double d, double p, double e, double l1, double ln, const char* distribution,
                          double taper = 0) {
  PassDivisionInputs in;
  in.cutDepth = d;
  in.pitch = p;
  in.extraWidth = e;
  in.firstLevel = l1;
  in.lastLevel = ln;
  in.distribution = distribution;
  in.taperAngle = taper;
  return in;
}

std::vector<std::pair<std::string, std::string>> Shown(const PassDivision& division) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const PassRow& row : division.rows) rows.emplace_back(vb::CStr(row.level), vb::CStr(row.lateral));
  return rows;
}

TEST(PassDivision, LevelsByDistribution) {
  EXPECT_EQ(LevelCount(Inputs(2, 1, 0, 5, 0, kDistributionTip)), 4);
  EXPECT_EQ(PassLevels(Inputs(2, 1, 0, 5, 0, kDistributionTip)), (std::vector<double>{5, 3, 1, 0}));
  EXPECT_EQ(PassLevels(Inputs(2, 1, 0, 5, 0, kDistributionRoot)), (std::vector<double>{5, 4, 2, 0}));
  const double even = 5.0 / 3;
  EXPECT_EQ(PassLevels(Inputs(2, 1, 0, 5, 0, kDistributionEven)), (std::vector<double>{5, 5 - even, 5 - even * 2, 0}));
  EXPECT_EQ(PassLevels(Inputs(2, 1, 0, 5, 0, "その他")), (std::vector<double>{5, 0, 0, 0}));
}

TEST(PassDivision, EvenLevelsAreWrittenWithTwoDecimalsAndTheLastUnformatted) {
  const PassDivision division = DividePasses(Inputs(2, 10, 1, 5, 0, kDistributionEven));
  ASSERT_FALSE(division.rowLimitReached);
  // Each level is a single interval here (2 C = 2 e (n - i) <= 6 < p): its two rows sit at +-C.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"5.00", "3.00"}, {"5.00", "-3.00"}, {"3.33", "2.00"}, {"3.33", "-2.00"},
      {"1.67", "1.00"}, {"1.67", "-1.00"}, {"0", "0"}};
  EXPECT_EQ(Shown(division), expected);
  EXPECT_TRUE(division.rows.back().level.IsNumber());
  EXPECT_TRUE(division.rows.front().level.IsString());
}

TEST(PassDivision, OddAndEvenIntervalCountsSpreadSymmetricallyPositiveFirst) {
  // Two levels 1 and 0 without taper: the first level's half-width is e.
  const PassDivision odd = DividePasses(Inputs(1, 1, 1.2, 1, 0, kDistributionTip));
  EXPECT_EQ(Shown(odd), (std::vector<std::pair<std::string, std::string>>{
                            {"1.00", "0.40"}, {"1.00", "-0.40"}, {"1.00", "1.20"}, {"1.00", "-1.20"}, {"0", "0"}}));
  const PassDivision even = DividePasses(Inputs(1, 1, 1, 1, 0, kDistributionTip));
  EXPECT_EQ(Shown(even), (std::vector<std::pair<std::string, std::string>>{
                             {"1.00", "0"}, {"1.00", "1.00"}, {"1.00", "-1.00"}, {"0", "0"}}));
  EXPECT_TRUE(even.rows[0].lateral.IsNumber());
}

TEST(PassDivision, TaperWidensTheHigherLevels) {
  const double taper = 10 * 3.14159265358979 / 180;
  const PassDivisionInputs in = Inputs(2, 1, 0, 5, 0, kDistributionTip, taper);
  EXPECT_EQ(SpreadOf(in, PassLevels(in), 1).halfWidth, 5 * std::tan(taper));
  EXPECT_EQ(SpreadOf(in, PassLevels(in), 1).intervals, 2);
  EXPECT_EQ(SpreadOf(in, PassLevels(in), 3).intervals, 1);
  EXPECT_EQ(DividePasses(in).rows.size(), 3u + 3u + 2u + 1u);
}

TEST(PassDivision, EqualLevelsGiveOneRowWhateverTheDistribution) {
  for (const char* distribution : {kDistributionTip, kDistributionRoot, kDistributionEven}) {
    const PassDivision division = DividePasses(Inputs(0.5, 1, 0, 2, 2, distribution));
    EXPECT_EQ(Shown(division), (std::vector<std::pair<std::string, std::string>>{{"2", "0"}})) << distribution;
  }
}

TEST(PassDivision, PairsReachingRow222StopTheDivision) {
  const PassDivision wide = DividePasses(Inputs(1, 1, 200, 1, 0, kDistributionTip));
  EXPECT_TRUE(wide.rowLimitReached);
  EXPECT_TRUE(wide.rows.empty());
  // 99 pairs after the centre row end at row 222.
  EXPECT_TRUE(DividePasses(Inputs(1, 1, 99, 1, 0, kDistributionTip)).rowLimitReached);
  EXPECT_FALSE(DividePasses(Inputs(1, 1, 98, 1, 0, kDistributionTip)).rowLimitReached);
}

TEST(PassDivision, NarrowLevelsNeverWriteBelowTheOffsetTable) {
  // Every level is a single interval (two rows); n levels take 2 (n - 1) + 1 rows from row 23.
  const PassDivision fits = DividePasses(Inputs(1, 1000, 1, 101, 0, kDistributionTip));
  ASSERT_FALSE(fits.rowLimitReached);
  EXPECT_EQ(fits.rows.size(), 203u);  // rows 23..225
  EXPECT_TRUE(DividePasses(Inputs(1, 1000, 1, 102, 0, kDistributionTip)).rowLimitReached);
  // More levels than the table has rows are refused before any level is built.
  EXPECT_TRUE(DividePasses(Inputs(1e-9, 1, 0, 1, 0, kDistributionTip)).rowLimitReached);
}

TEST(PassDivision, ImpossibleInputsRaiseTheHostsErrors) {
  EXPECT_THROW(LevelCount(Inputs(0, 1, 0, 5, 0, kDistributionTip)), RuntimeError);
  EXPECT_THROW(PassLevels(Inputs(1, 1, 0, 0, 5, kDistributionTip)), RuntimeError);
  EXPECT_THROW(DividePasses(Inputs(1, 0, 1, 5, 0, kDistributionTip)), RuntimeError);
  EXPECT_THROW(DividePasses(Inputs(1, 1, 0, 5, 0, kDistributionTip)), RuntimeError);  // C = 0
}

}  // namespace
}  // namespace palvex::roughing
