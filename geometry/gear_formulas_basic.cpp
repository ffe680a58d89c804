#include "geometry/gear_formulas.h"

#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex::GearFormulas {
namespace {
// Well above the 40 steps the involute of any angle from 0.001 to 89 degrees needs.
constexpr int kInverseInvoluteStepLimit = 200;
}  // namespace

double Involute(double x) { return vb::Sub(vb::Tan(x), x); }

double InverseInvolute(double v) {
  const double pi = Constants().pi;
  double a = vb::Div(pi, 2.00001);
  double e = vb::Sub(vb::Sub(vb::Tan(a), a), v);
  for (int step = 0; 1e-11 < vb::Abs(e); ++step) {
    if (step == kInverseInvoluteStepLimit)
      RaiseError(kErrInvalidCall, "InverseInvolute did not converge");
    double c = vb::Cos(a);
    double t = vb::Sub(vb::Div(1, vb::Mul(c, c)), 1);
    a = vb::Div(-vb::Sub(e, vb::Mul(t, a)), t);
    e = vb::Sub(vb::Sub(vb::Tan(a), a), v);
  }
  return a;
}

}  // namespace palvex::GearFormulas
