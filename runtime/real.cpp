#include "runtime/real.h"

#include "runtime/vb_math.h"

// The functions of a Real are those of vb_math, so both styles give the same bits and errors.
namespace palvex {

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
