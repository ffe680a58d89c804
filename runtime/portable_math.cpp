#include "runtime/portable_math.h"

#include <cmath>
#include <limits>

namespace palvex::vb::portable {
namespace {
using L = long double;
static_assert(std::numeric_limits<L>::digits == 64, "the x87 extended format is needed");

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

// The nearest whole number (ties to even) of |x| < 2^62: adding 1.5 * 2^63 leaves no fraction
// bits. Much faster than nearbyintl, which saves and restores the whole floating-point state.
L RoundToWhole(L x) {
  volatile L shifted = x + 0x1.8p63L;  // volatile: the rounding must happen, not be folded away
  return shifted - 0x1.8p63L;
}

// Beyond this the three-part reduction is no longer exact; such angles never occur in gear
// work, and the remainder of an exact division still gives a deterministic value.
constexpr L kReductionLimit = 0x1p30L;

// x = k * pi / 2 + r with |r| <= pi / 4 (about); returns k mod 4.
int Reduce(L x, L& r) {
  if (std::fabs(x) > kReductionLimit) {
    r = std::remainder(x, 4 * kPio2);  // exact
    L k = RoundToWhole(r * kTwoOverPi);
    r = ((r - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
    return static_cast<int>(static_cast<long long>(k) & 3);
  }
  L k = RoundToWhole(x * kTwoOverPi);
  r = ((x - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
  long long q = static_cast<long long>(k);
  return static_cast<int>(q & 3);
}

// Coefficients of the series, computed by the compiler in the extended format itself (the
// same for both word sizes): (-1)^n / (2n + 1)!, (-1)^n / (2n)!, (-1)^n / (2n + 1), 1 / n!.
template <int N>
struct Coefficients {
  L sin[N], cos[N], atan[N], exp[N], log[N];
  constexpr Coefficients() : sin(), cos(), atan(), exp(), log() {
    L factorial = 1;
    for (int n = 0; n < N; ++n) {
      if (n > 0) factorial *= (2 * n - 1) * (2 * n);
      cos[n] = (n % 2 ? -1 : 1) / factorial;
      sin[n] = (n % 2 ? -1 : 1) / (factorial * (2 * n + 1));
      atan[n] = static_cast<L>(n % 2 ? -1 : 1) / (2 * n + 1);
      log[n] = static_cast<L>(1) / (2 * n + 1);
    }
    L f = 1;
    for (int n = 0; n < N; ++n) {
      if (n > 0) f *= n;
      exp[n] = 1 / f;
    }
  }
};
constexpr Coefficients<20> kSeries;

// sum of c[n] * x^n for n < terms, by Horner's rule.
L Horner(const L* c, int terms, L x) {
  L sum = c[terms - 1];
  for (int n = terms - 2; n >= 0; --n) sum = sum * x + c[n];
  return sum;
}

// On |r| <= pi / 4 (and a little): the first neglected terms are below 1e-22.
L SinKernel(L r) { return r * Horner(kSeries.sin, 12, r * r); }
L CosKernel(L r) { return Horner(kSeries.cos, 12, r * r); }

// atan on [0, 1] by halving the angle twice (to at most tan(pi / 16)) and the series.
L AtanUnit(L t) {
  t = t / (1 + std::sqrt(1 + t * t));
  t = t / (1 + std::sqrt(1 + t * t));
  return 4 * (t * Horner(kSeries.atan, 16, t * t));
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
  L k = RoundToWhole(x * kInvLn2);
  L r = (x - k * kLn2Hi) - k * kLn2Lo;  // |r| <= ln 2 / 2
  return std::ldexp(Horner(kSeries.exp, 19, r), static_cast<int>(k));
}

L LogL(L x) {
  int e = 0;
  L m = std::frexp(x, &e);  // exact: x = m * 2^e, m in [0.5, 1)
  if (m < 0x1.6a09e667f3bcc908p-1L) {
    m *= 2;
    --e;
  }
  L s = (m - 1) / (m + 1);  // |s| <= 0.172: log m = 2 atanh s
  return (e * kLn2Hi) + (e * kLn2Lo + 2 * (s * Horner(kSeries.log, 15, s * s)));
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
