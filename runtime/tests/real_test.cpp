#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/real.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex {
namespace {

uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

int ErrorNumberOf(const std::function<Real()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

struct ErrorCase {
  std::string name;
  std::function<Real()> f;
  int number;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class RealErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(RealErrors, RaiseTheHostErrorNumber) { EXPECT_EQ(ErrorNumberOf(GetParam().f), GetParam().number); }

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, RealErrors,
    testing::Values(
        // Overflow 6: any result that is not finite, and 0 / 0.
        ErrorCase{"ProductTooLarge", [] { return Real(1e200) * 1e200; }, 6},
        ErrorCase{"SumTooLarge", [] { return Real(1e308) + 1e308; }, 6},
        ErrorCase{"DifferenceTooLarge", [] { return -Real(1e308) - 1e308; }, 6},
        ErrorCase{"QuotientTooLarge", [] { return Real(1e308) / 1e-10; }, 6},
        ErrorCase{"ZeroOverZero", [] { return Real(0) / 0; }, 6},
        ErrorCase{"CompoundProduct", [] { Real x = 1e308; x *= 2; return x; }, 6},
        ErrorCase{"InfinityEnters", [] { return Real(kInf); }, 6},
        ErrorCase{"NaNEnters", [] { return Real(1) + kNaN; }, 6},
        ErrorCase{"ExpTooLarge", [] { return Exp(1000); }, 6},
        ErrorCase{"PowerTooLarge", [] { return Pow(10, 400); }, 6},
        ErrorCase{"CIntOutOfRange", [] { return Real(CInt(32767.5)); }, 6},
        // Division by exactly 0: 11, whatever the sign of the zero.
        ErrorCase{"OneOverZero", [] { return Real(1) / 0; }, 11},
        ErrorCase{"OneOverMinusZero", [] { return Real(1) / -0.0; }, 11},
        ErrorCase{"TinyOverZero", [] { return Real(-1e-300) / 0.0; }, 11},
        ErrorCase{"CompoundQuotient", [] { Real x = 2; x /= 0; return x; }, 11},
        ErrorCase{"ZeroToNegativePower", [] { return Pow(0, -1); }, 11},
        ErrorCase{"Atan2OfOrigin", [] { return Atan2(0, 0); }, 11},
        // Invalid argument 5.
        ErrorCase{"RootOfNegative", [] { return Sqr(-1e-300); }, 5},
        ErrorCase{"LogOfZero", [] { return Log(0); }, 5},
        ErrorCase{"LogOfNegative", [] { return Log(-1); }, 5},
        ErrorCase{"NegativeToFraction", [] { return Pow(-8, 1.0 / 3); }, 5},
        ErrorCase{"RoundToNegativeDigits", [] { return Round(1.5, -1); }, 5},
        // Near the edges, no error.
        ErrorCase{"LargestFinite", [] { return Real(1e308) * 1.7; }, 0},
        ErrorCase{"ZeroOverOne", [] { return Real(0) / 1; }, 0},
        ErrorCase{"RootOfMinusZero", [] { return Sqr(-0.0); }, 0}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(Real, ChainsEvaluateLeftToRight) {
  // (1e308 + 1e308) - 1e308 overflows; grouped from the right it would be 1e308.
  EXPECT_EQ(ErrorNumberOf([] { return Real(1e308) + 1e308 - 1e308; }), 6);
  // (0.1 + 0.2) + 0.3 and 0.1 + (0.2 + 0.3) differ in the last bit.
  EXPECT_EQ(Bits((Real(0.1) + 0.2 + 0.3).Value()), Bits(0.6000000000000001));
  EXPECT_EQ(Bits((0.1 + (Real(0.2) + 0.3)).Value()), Bits(0.6));
  // Degrees to radians multiply first: 10 * pi / 180 is not 10 * (pi / 180).
  const Real pi = 3.14159265358979;
  EXPECT_EQ(Bits((Real(10) * pi / 180).Value()), Bits(vb::Div(vb::Mul(10, 3.14159265358979), 180)));
  EXPECT_EQ(Real(1) - 1 - 1, -1);
  EXPECT_EQ(Real(8) / 4 / 2, 1);
}

TEST(Real, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit((-Real(0)).Value()));
  EXPECT_TRUE(std::signbit(Real(-0.0).Value()));
  EXPECT_TRUE(std::signbit((Real(-0.0) * 1).Value()));
  EXPECT_TRUE(std::signbit((Real(0) * -1).Value()));
  EXPECT_FALSE(std::signbit((Real(-0.0) + 0.0).Value()));
  EXPECT_TRUE(std::signbit(Sqr(-0.0).Value()));
  EXPECT_EQ(Real(-0.0), 0);
  EXPECT_FALSE(Real(-0.0) < 0);
}

TEST(Real, ComparesAndAssignsLikeDoubles) {
  Real x = 1.5;
  x += 1;
  x -= 0.25;
  x *= 4;
  x /= 3;
  EXPECT_EQ(x, 3);
  EXPECT_TRUE(Real(1) < 2 && 2 > Real(1) && Real(2) <= 2 && Real(2) >= 2 && Real(2) != 3);
  EXPECT_EQ(static_cast<double>(Real(2.5)), 2.5);
  EXPECT_EQ(Real().Value(), 0.0);
}

// Every operation gives the bits of the checked function it stands for, and those go through
// the portable functions: so both word sizes give the same bits.
TEST(Real, GivesTheBitsOfTheCheckedFunctions) {
  const std::vector<double> inputs{0.7853981633974483, 1e-8, 0.5, 1.2, 2.5, 89.9, 1234.5678};
  for (double a : inputs) {
    for (double b : inputs) {
      EXPECT_EQ(Bits((Real(a) + b).Value()), Bits(vb::Add(a, b)));
      EXPECT_EQ(Bits((Real(a) - b).Value()), Bits(vb::Sub(a, b)));
      EXPECT_EQ(Bits((Real(a) * b).Value()), Bits(vb::Mul(a, b)));
      EXPECT_EQ(Bits((Real(a) / b).Value()), Bits(vb::Div(a, b)));
      const double e = b / 100;  // keeps a ^ e finite
      EXPECT_EQ(Bits(Pow(a, e).Value()), Bits(vb::Pow(a, e)));
      EXPECT_EQ(Bits(Atan2(a, b).Value()), Bits(vb::Atan2(a, b)));
    }
    EXPECT_EQ(Bits(Sin(a).Value()), Bits(vb::Sin(a)));
    EXPECT_EQ(Bits(Cos(a).Value()), Bits(vb::Cos(a)));
    EXPECT_EQ(Bits(Tan(a).Value()), Bits(vb::Tan(a)));
    EXPECT_EQ(Bits(Atn(a).Value()), Bits(vb::Atn(a)));
    EXPECT_EQ(Bits(Log(a).Value()), Bits(vb::Log(a)));
    EXPECT_EQ(Bits(Sqr(a).Value()), Bits(vb::Sqr(a)));
    EXPECT_EQ(Bits(Exp(-a).Value()), Bits(vb::Exp(-a)));
  }
}

// Correctly rounded values of the standard constants, which each build must give.
TEST(Real, FunctionsMeetCorrectlyRoundedReferences) {
  EXPECT_EQ(Bits(Sqr(2).Value()), Bits(1.4142135623730951));
  EXPECT_EQ(Bits(Exp(1).Value()), Bits(2.718281828459045));
  EXPECT_EQ(Bits(Log(10).Value()), Bits(2.302585092994046));
  EXPECT_EQ(Bits((Atn(1) * 4).Value()), Bits(3.141592653589793));
  EXPECT_EQ(Bits(Pow(2, 0.5).Value()), Bits(1.4142135623730951));
  EXPECT_EQ(Bits(Sin(0.5).Value()), Bits(0.479425538604203));
  EXPECT_EQ(Bits(Cos(0.5).Value()), Bits(0.8775825618903728));
  EXPECT_EQ(Abs(-2.5), 2.5);
  EXPECT_EQ(Sgn(-2.5), -1);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(CLng(-2.5), -2);
}

}  // namespace
}  // namespace palvex
