#include "runtime/vb_math.h"

#include <cfenv>
#include <cmath>

#include "runtime/portable_math.h"
#include "runtime/runtime_error.h"

namespace palvex::vb {

double IntDiv(double a, double b) {
  double ra = CLng(a), rb = CLng(b);
  if (rb == 0.0) RaiseError(kErrDivisionByZero);
  return std::trunc(ra / rb);
}

double Mod(double a, double b) {
  double ra = CLng(a), rb = CLng(b);
  if (rb == 0.0) RaiseError(kErrDivisionByZero);
  return std::fmod(ra, rb);
}

double Pow(double a, double b) {
  if (a < 0.0 && b != std::floor(b)) RaiseError(kErrInvalidCall);
  if (a == 0.0 && b < 0.0) RaiseError(kErrDivisionByZero);
  return Checked(portable::Pow(a, b));
}

double Sqr(double x) {
  if (x < 0.0) RaiseError(kErrInvalidCall);
  return std::sqrt(x);
}

double Sin(double x) { return Checked(portable::Sin(Checked(x))); }
double Cos(double x) { return Checked(portable::Cos(Checked(x))); }
double Tan(double x) { return Checked(portable::Tan(Checked(x))); }
double Atn(double x) { return portable::Atan(Checked(x)); }
double Exp(double x) { return Checked(portable::Exp(Checked(x))); }

double Log(double x) {
  if (x <= 0.0) RaiseError(kErrInvalidCall);
  return portable::Log(x);
}

double Abs(double x) { return std::fabs(x); }
double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

double Atan2(double y, double x) {
  if (x == 0.0 && y == 0.0) RaiseError(kErrDivisionByZero);
  return portable::Atan2(y, x);
}

double Int(double x) { return std::floor(Checked(x)); }
double Fix(double x) { return std::trunc(Checked(x)); }

namespace {
double RoundHalfEven(double x) {
  double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
  return r;
}
}  // namespace

int16_t CInt(double x) {
  double r = RoundHalfEven(Checked(x));
  if (r < -32768.0 || r > 32767.0) RaiseError(kErrOverflow);
  return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
  double r = RoundHalfEven(Checked(x));
  if (r < -2147483648.0 || r > 2147483647.0) RaiseError(kErrOverflow);
  return static_cast<int32_t>(r);
}

double Round(double x, int digits) {
  if (digits < 0) RaiseError(kErrInvalidCall);
  double scale = portable::Pow(10.0, digits);
  return Checked(RoundHalfEven(Checked(x * scale)) / scale);
}

}  // namespace palvex::vb
