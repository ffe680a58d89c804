#pragma once
#include <cstdint>

#include "runtime/vb_math.h"

// A Double of the host language with its arithmetic checked as the host checks it, so that a
// formula reads like the text, one step a line: every operator and function raises the host's
// error where the host raises one (a result that is not finite: overflow 6; division by exactly
// 0: 11, or 6 for 0 / 0; Sqr of a negative, Log of 0 or less: invalid argument 5). A Real is
// always finite. C++ evaluates a chain of + - * / left to right, as the host does; the
// functions go through portable_math, so both word sizes give the same bits.
//
// A double becomes a Real implicitly (checked: an infinity or NaN raises 6), so literals and
// plain inputs join a formula; a Real becomes a double only explicitly (Value()), so no
// unchecked double operator can take over the rest of a formula.
namespace palvex {

class Real {
 public:
  constexpr Real() = default;
  Real(double x) : value_(vb::Checked(x)) {}  // NOLINT: implicit on purpose, see above

  double Value() const { return value_; }
  explicit operator double() const { return value_; }

  Real operator-() const { return Unchecked(-value_); }
  Real operator+() const { return *this; }
  // Each operation is the checked one of vb_math: the same bits and the same errors.
  Real& operator+=(Real b) {
    value_ = vb::Add(value_, b.value_);
    return *this;
  }
  Real& operator-=(Real b) {
    value_ = vb::Sub(value_, b.value_);
    return *this;
  }
  Real& operator*=(Real b) {
    value_ = vb::Mul(value_, b.value_);
    return *this;
  }
  Real& operator/=(Real b) {
    value_ = vb::Div(value_, b.value_);
    return *this;
  }

  friend Real operator+(Real a, Real b) { return a += b; }
  friend Real operator-(Real a, Real b) { return a -= b; }
  friend Real operator*(Real a, Real b) { return a *= b; }
  friend Real operator/(Real a, Real b) { return a /= b; }

  friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
  friend bool operator<(Real a, Real b) { return a.value_ < b.value_; }
  friend bool operator>(Real a, Real b) { return a.value_ > b.value_; }
  friend bool operator<=(Real a, Real b) { return a.value_ <= b.value_; }
  friend bool operator>=(Real a, Real b) { return a.value_ >= b.value_; }

 private:
  // A value already known to be finite.
  static Real Unchecked(double x) {
    Real r;
    r.value_ = x;
    return r;
  }
  double value_ = 0.0;
};

// The host language's functions of a Real.
Real Pow(Real a, Real b);  // the host's "^": a negative to a fraction 5, 0 to a negative 11
Real Sqr(Real x);          // x < 0: 5
Real Sin(Real x);
Real Cos(Real x);
Real Tan(Real x);
Real Atn(Real x);
Real Exp(Real x);
Real Log(Real x);          // x <= 0: 5
Real Abs(Real x);
Real Sgn(Real x);
Real Atan2(Real y, Real x);  // (y, x); both 0: 11
Real Int(Real x);            // rounds down
Real Fix(Real x);            // towards 0
Real Round(Real x, int digits = 0);  // half to even
int16_t CInt(Real x);        // half to even, outside 16 bits: 6
int32_t CLng(Real x);        // half to even, outside 32 bits: 6

}  // namespace palvex
