/*
 * Works out a disk cutter's tilt, in radians inside and degrees outside.
 */
#include "generation/generation_worksheet_functions.h"

#include "geometry/gear_formulas.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {

double CutterTiltDeg(double p, double q, double r) {
  const Real pi = Constants().pi;
  // When p equals r the cosine is 1 and the tilt is q itself.
  const Real tilt = GearFormulas::ArcSin(Cos((Real(p) - r) * pi / 180) * Sin(q * pi / 180));
  return (tilt * 180 / pi).Value();
}

}  // namespace palvex::generation
