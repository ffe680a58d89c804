#include "runtime/portable_math.h"

#include <cmath>

namespace palvex::vb::portable {
namespace {
using L = long double;

// pi / 2 in three parts (the first two short, so that k times them is exact) and whole.
constexpr L kPio2Hi = 0xc90fdaa200000000p-63L;
constexpr L kPio2Mid = 0x85a308d300000000p-97L;
constexpr L kPio2Lo = 0x98cc51701b839a25p-132L;
constexpr L kPio2 = 0xc90fdaa22168c235p-63L;
constexpr L kPio2Tail = -0xece675d1fc8f8cbbp-129L;
constexpr L kTwoOverPi = 0x145f306dc9c882a54p-65L;
// ln 2 in two parts, the first short.
constexpr L kLn2Hi = 0x162e42fefa4000000p-65L;
constexpr L kLn2Lo = -0x18432a1b0e2633fe0p-107L;
constexpr L kInvLn2 = 0x171547652b82fe178p-64L;

// Beyond this the three-part reduction is no longer exact; such angles never occur in gear
// work, and the remainder of an exact division still gives a deterministic value.
constexpr L kReductionLimit = 0x1p30L;

// x = k * pi / 2 + r with |r| <= pi / 4 (about); returns k mod 4.
int Reduce(L x, L& r) {
  if (std::fabs(x) > kReductionLimit) {
    r = std::remainder(x, 4 * kPio2);  // exact
    L k = std::nearbyint(r * kTwoOverPi);
    r = ((r - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
    return static_cast<int>(static_cast<long long>(k) & 3);
  }
  L k = std::nearbyint(x * kTwoOverPi);
  r = ((x - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
  long long q = static_cast<long long>(k);
  return static_cast<int>(q & 3);
}

// Taylor series on |r| <= pi / 4 + a little: the first neglected term is below 1e-27.
L SinKernel(L r) {
  L r2 = r * r, term = r, sum = r;
  for (int n = 1; n <= 13; ++n) {
    term = -term * r2 / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

L CosKernel(L r) {
  L r2 = r * r, term = 1, sum = 1;
  for (int n = 1; n <= 13; ++n) {
    term = -term * r2 / ((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// atan on [0, 1] by halving the angle twice (to at most tan(pi / 16)) and the series.
L AtanUnit(L t) {
  t = t / (1 + std::sqrt(1 + t * t));
  t = t / (1 + std::sqrt(1 + t * t));
  L t2 = t * t, power = t, sum = t;
  for (int n = 1; n <= 20; ++n) {
    power *= -t2;
    sum += power / (2 * n + 1);
  }
  return 4 * sum;
}

L AtanL(L x) {
  L t = std::fabs(x);
  L a = t <= 1 ? AtanUnit(t) : (kPio2 - AtanUnit(1 / t)) + kPio2Tail;
  return x < 0 ? -a : a;
}

L ExpL(L x) {
  // Far outside the range of a double either way; keeps the scale an int.
  if (x > 12000) return HUGE_VALL;
  if (x < -12000) return 0;
  L k = std::nearbyint(x * kInvLn2);
  L r = (x - k * kLn2Hi) - k * kLn2Lo;
  L term = 1, sum = 1;
  for (int n = 1; n <= 22; ++n) {
    term = term * r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

L LogL(L x) {
  int e = 0;
  L m = std::frexp(x, &e);  // exact: x = m * 2^e, m in [0.5, 1)
  if (m < 0x1.6a09e667f3bcc908p-1L) {
    m *= 2;
    --e;
  }
  L s = (m - 1) / (m + 1), s2 = s * s, power = s, sum = s;
  for (int n = 1; n <= 22; ++n) {
    power *= s2;
    sum += power / (2 * n + 1);
  }
  return (e * kLn2Hi) + (e * kLn2Lo + 2 * sum);
}

// a^n for a whole n by squaring; n >= 0.
L PowWhole(L a, unsigned long long n) {
  L result = 1;
  while (n) {
    if (n & 1) result *= a;
    a *= a;
    n >>= 1;
  }
  return result;
}
}  // namespace

double Sin(double x) {
  if (x == 0) return x;
  L r;
  switch (Reduce(x, r)) {
    case 0: return static_cast<double>(SinKernel(r));
    case 1: return static_cast<double>(CosKernel(r));
    case 2: return static_cast<double>(-SinKernel(r));
    default: return static_cast<double>(-CosKernel(r));
  }
}

double Cos(double x) {
  L r;
  switch (Reduce(x, r)) {
    case 0: return static_cast<double>(CosKernel(r));
    case 1: return static_cast<double>(-SinKernel(r));
    case 2: return static_cast<double>(-CosKernel(r));
    default: return static_cast<double>(SinKernel(r));
  }
}

double Tan(double x) {
  if (x == 0) return x;
  L r;
  int q = Reduce(x, r);
  L s = SinKernel(r), c = CosKernel(r);
  return static_cast<double>((q & 1) ? -c / s : s / c);
}

double Atan(double x) {
  if (x == 0) return x;
  return static_cast<double>(AtanL(x));
}

double Atan2(double y, double x) {
  if (x > 0) return y == 0 ? y : static_cast<double>(AtanL(static_cast<L>(y) / x));
  if (x == 0) return static_cast<double>(y > 0 ? kPio2 + kPio2Tail : -(kPio2 + kPio2Tail));
  L pi = 2 * kPio2 + 2 * kPio2Tail;
  L a = AtanL(static_cast<L>(y) / x);
  return static_cast<double>(y >= 0 ? a + pi : a - pi);
}

double Exp(double x) { return static_cast<double>(ExpL(x)); }

double Log(double x) { return static_cast<double>(LogL(x)); }

double Pow(double a, double b) {
  if (b == 0 || a == 1) return 1;
  // x ^ 2 is the exactly rounded product, as the C library gives it too.
  if (b == 2) return a * a;
  if (a == 0) return b > 0 ? 0.0 : HUGE_VAL;
  if (b == std::floor(b) && std::fabs(b) <= 1024) {
    L p = PowWhole(std::fabs(static_cast<L>(a)), static_cast<unsigned long long>(std::fabs(b)));
    if (b < 0) p = 1 / p;
    bool odd = std::fmod(std::fabs(b), 2) == 1;
    return static_cast<double>(a < 0 && odd ? -p : p);
  }
  L magnitude = ExpL(b * LogL(std::fabs(static_cast<L>(a))));
  bool odd = b == std::floor(b) && std::fmod(std::fabs(b), 2) == 1;
  return static_cast<double>(a < 0 && odd ? -magnitude : magnitude);
}

}  // namespace palvex::vb::portable
