#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/portable_math.h"

namespace palvex::vb::portable {
namespace {

uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Distance in units in the last place between two finite doubles of the same sign.
int64_t UlpDistance(double a, double b) {
  if (a == b) return 0;
  if (std::signbit(a) != std::signbit(b)) return INT64_MAX;
  int64_t d = static_cast<int64_t>(Bits(a)) - static_cast<int64_t>(Bits(b));
  return d < 0 ? -d : d;
}

class Sequence {
 public:
  double Next(double lo, double hi) {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return lo + (hi - lo) * (static_cast<double>(s_ >> 11) / 9007199254740992.0);
  }

 private:
  uint64_t s_ = 88172645463325252ull;
};

struct Function {
  const char* name;
  std::function<double(double)> ours;
  std::function<double(double)> reference;
  double lo, hi;
};

std::vector<Function> Functions() {
  return {
      {"Sin", Sin, [](double x) { return std::sin(x); }, -40, 40},
      {"Cos", Cos, [](double x) { return std::cos(x); }, -40, 40},
      {"Tan", Tan, [](double x) { return std::tan(x); }, -3.2, 3.2},
      {"Atan", Atan, [](double x) { return std::atan(x); }, -60, 60},
      {"Exp", Exp, [](double x) { return std::exp(x); }, -700, 700},
      {"Log", Log, [](double x) { return std::log(x); }, 1e-6, 1e6},
      {"Pow 1.7", [](double x) { return Pow(x, 1.7); }, [](double x) { return std::pow(x, 1.7); }, 0, 300},
      {"Pow 3", [](double x) { return Pow(x, 3); }, [](double x) { return std::pow(x, 3); }, -1e3, 1e3},
      {"Atan2", [](double x) { return Atan2(x, -0.75); }, [](double x) { return std::atan2(x, -0.75); }, -5, 5},
  };
}

// The C library is within one unit of the true value; so are these, and they agree with the
// 64-bit one nearly always.
TEST(PortableMath, WithinOneUnitOfTheCLibrary) {
  for (const Function& f : Functions()) {
    Sequence seq;
    int equal = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
      double x = seq.Next(f.lo, f.hi);
      double ours = f.ours(x), ref = f.reference(x);
      ASSERT_LE(UlpDistance(ours, ref), 1) << f.name << "(" << x << ") = " << ours << " vs " << ref;
      if (ours == ref) ++equal;
    }
    // The 32-bit C library is the less exact one (its Exp differs from the true value's
    // rounding in about one case in twenty), so the agreement is measured in 64 bits only.
    if (sizeof(void*) == 8) {
      EXPECT_GE(equal, n * 0.995) << f.name;
    }
    RecordProperty(std::string(f.name) + " equal", equal);
  }
}

TEST(PortableMath, SmallAndSpecialArguments) {
  EXPECT_EQ(Bits(Sin(-0.0)), Bits(-0.0));
  EXPECT_EQ(Cos(0), 1.0);
  EXPECT_EQ(Tan(0), 0.0);
  EXPECT_EQ(Sin(1e-300), 1e-300);
  EXPECT_EQ(Atan(1e-300), 1e-300);
  EXPECT_EQ(Atan(1), 0.78539816339744830962);
  EXPECT_EQ(Atan(1e300), 1.5707963267948966192);
  EXPECT_EQ(Atan(-1e300), -1.5707963267948966192);
  EXPECT_EQ(Exp(0), 1.0);
  EXPECT_EQ(Exp(1), 2.7182818284590452354);
  EXPECT_EQ(Exp(-1000), 0.0);
  EXPECT_TRUE(std::isinf(Exp(1000)));
  EXPECT_EQ(Log(1), 0.0);
  EXPECT_EQ(Log(2), 0.69314718055994530942);
  EXPECT_EQ(Log(1e-310), std::log(1e-310));
  EXPECT_EQ(Pow(2, 10), 1024.0);
  EXPECT_EQ(Pow(-2, 3), -8.0);
  EXPECT_EQ(Pow(-2, -2), 0.25);
  EXPECT_EQ(Pow(9, 0.5), 3.0);
  EXPECT_EQ(Pow(0, 0), 1.0);
  EXPECT_EQ(Pow(0, 3), 0.0);
  EXPECT_EQ(Atan2(1, 0), 1.5707963267948966192);
  EXPECT_EQ(Atan2(0, -1), 3.1415926535897932385);
  // Squares are the exactly rounded products.
  Sequence seq;
  for (int i = 0; i < 10000; ++i) {
    double x = seq.Next(-1e5, 1e5);
    EXPECT_EQ(Pow(x, 2), x * x);
  }
}

}  // namespace
}  // namespace palvex::vb::portable
