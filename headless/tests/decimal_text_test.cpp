/*
 * Compares AppendHundredths, character for character, with std::to_chars in fixed format with two
 * decimals. One test walks chosen edge values, the other seeded random values together with halves
 * of a hundredth and their neighbours.
 */
#include "headless/charts/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace palvex::headless {
namespace {

std::string Library(double v) {
  // The largest double has 309 digits before the point; with sign, point and two decimals that
  // makes 313 characters, so the conversion fits.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

std::string Ours(double v) {
  std::string out;
  AppendHundredths(out, v);
  return out;
}

TEST(DecimalText, HundredthsAreWrittenAsTheLibraryWritesThem) {
  // 21474836.47 is 2147483647 hundredths, the largest int32_t, so its neighbours test the step
  // beyond 32 bits.
  const double cases[] = {0.0, -0.0, 0.004, -0.004, 0.005, 0.015, 0.125, -0.125, 0.375, 1.005, 2.675, 1.0 / 3,
                          -2.0 / 3, 99.995, 99.994999, 12345.675, -0.001, 0.995, 9.999, 1e-300, -1e-300,
                          21474836.47, 21474836.48, 21474836.475, 3e9, -3e12, 1e300,
                          std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double v : cases) EXPECT_EQ(Ours(v), Library(v)) << v;
}

TEST(DecimalText, ManyPixelsAndTiesAgreeWithTheLibrary) {
  std::mt19937_64 random(24);
  std::uniform_real_distribution<double> pixels(-1.1e6, 1.1e6), small(-1000, 1000);
  for (int i = 0; i < 200000; ++i) {
    const double a = pixels(random), b = small(random);
    ASSERT_EQ(Ours(a), Library(a)) << a;
    ASSERT_EQ(Ours(b), Library(b)) << b;
    // Values an odd number of thousandths, near and at halves of a hundredth.
    const double tie = static_cast<double>(static_cast<int64_t>(b * 1000) | 1) / 1000;
    ASSERT_EQ(Ours(tie), Library(tie)) << tie;
    // b = 1.234 gives floor(123.4) + 0.5 = 123.5, so half is about 1.235.
    const double half = (std::floor(b * 100) + 0.5) / 100;
    for (double t : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9)}) ASSERT_EQ(Ours(t), Library(t)) << t;
  }
}

}  // namespace
}  // namespace palvex::headless
