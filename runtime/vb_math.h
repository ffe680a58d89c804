#pragma once
#include <cmath>
#include <cstdint>

#include "runtime/runtime_error.h"

// The host language's arithmetic, checked as it checks it: where the host raises an error
// (division by exactly 0, Sqr of a negative, an overflow) these raise the same RuntimeError,
// never giving an infinity or NaN. Write formulas left to right with these, one step a call.
namespace palvex::vb {

// A result that is not finite is an overflow (error 6).
inline double Checked(double x) {
  if (!std::isfinite(x)) RaiseError(kErrOverflow);
  return x;
}

// Inline: these run in the innermost loops of the outlines and the envelope march.
inline double Add(double a, double b) { return Checked(a + b); }
inline double Sub(double a, double b) { return Checked(a - b); }
inline double Mul(double a, double b) { return Checked(a * b); }
inline double Div(double a, double b) {  // b = 0: error 11 (0 / 0: error 6)
  if (b == 0.0) RaiseError(a == 0.0 ? kErrOverflow : kErrDivisionByZero);
  return Checked(a / b);
}

double IntDiv(double a, double b);   // the host's "\": both rounded to whole numbers first
double Mod(double a, double b);      // the host's Mod: both rounded, error 11 for 0
double Pow(double a, double b);      // the host's "^"
double Sqr(double x);                // x < 0: error 5
double Sin(double x);
double Cos(double x);
double Tan(double x);
double Atn(double x);
double Exp(double x);
double Log(double x);                // x <= 0: error 5
double Abs(double x);
double Sgn(double x);
double Atan2(double y, double x);    // the host's WorksheetFunction.Atan2 argument order is (x, y); this is (y, x)

// Whole parts: Int rounds down, Fix towards 0.
double Int(double x);
double Fix(double x);

// Rounding to an integer type, half to even, with the overflow error 6.
int16_t CInt(double x);
int32_t CLng(double x);

// Round(x, digits): half to even on the scaled value, as the host's Round.
double Round(double x, int digits = 0);

}  // namespace palvex::vb
