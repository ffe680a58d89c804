#include "generation/generation_worksheet_functions.h"

#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::generation {

double CutterTiltDeg(double p, double q, double r) {
  const double pi = Constants().pi;
  return GearFormulas::ArcSin(vb::Cos((p - r) * pi / 180) * vb::Sin(q * pi / 180)) * 180 / pi;
}

}  // namespace palvex::generation
