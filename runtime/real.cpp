#include "runtime/real.h"

#include "runtime/vb_math.h"

// Each operation is the checked one of vb_math, so a Real and the function style give the
// same bits and raise the same errors.
namespace palvex {

Real::Real(double x) : value_(vb::Checked(x)) {}

Real& Real::operator+=(Real b) {
  value_ = vb::Add(value_, b.value_);
  return *this;
}

Real& Real::operator-=(Real b) {
  value_ = vb::Sub(value_, b.value_);
  return *this;
}

Real& Real::operator*=(Real b) {
  value_ = vb::Mul(value_, b.value_);
  return *this;
}

Real& Real::operator/=(Real b) {
  value_ = vb::Div(value_, b.value_);
  return *this;
}

Real Pow(Real a, Real b) { return vb::Pow(a.Value(), b.Value()); }
Real Sqr(Real x) { return vb::Sqr(x.Value()); }
Real Sin(Real x) { return vb::Sin(x.Value()); }
Real Cos(Real x) { return vb::Cos(x.Value()); }
Real Tan(Real x) { return vb::Tan(x.Value()); }
Real Atn(Real x) { return vb::Atn(x.Value()); }
Real Exp(Real x) { return vb::Exp(x.Value()); }
Real Log(Real x) { return vb::Log(x.Value()); }
Real Abs(Real x) { return vb::Abs(x.Value()); }
Real Sgn(Real x) { return vb::Sgn(x.Value()); }
Real Atan2(Real y, Real x) { return vb::Atan2(y.Value(), x.Value()); }
Real Int(Real x) { return vb::Int(x.Value()); }
Real Fix(Real x) { return vb::Fix(x.Value()); }
Real Round(Real x, int digits) { return vb::Round(x.Value(), digits); }
int16_t CInt(Real x) { return vb::CInt(x.Value()); }
int32_t CLng(Real x) { return vb::CLng(x.Value()); }

}  // namespace palvex
