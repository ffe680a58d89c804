#include "generation/roughing_pass_positions.h"

#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::roughing {

PassPlacement PlacePasses(const PassTable& passes, double rootDiameter, int16_t headAngle) {
  const Real pi = Constants().pi;
  const Real theta = headAngle * Real(Constants().piOver180);
  PassPlacement placement;
  placement.positions.resize(passes.size());
  placement.coordinates.resize(passes.size());
  for (size_t k = 0; k < passes.size(); ++k) {
    const Real c = passes[k][0];
    const Real y = passes[k][2];
    const Real z = Real(rootDiameter) / 2 + passes[k][1];
    placement.positions[k] = {c.Value(), y.Value(), z.Value()};
    placement.coordinates[k] = {(c - theta * 180 / pi).Value(), (y * Cos(theta) - z * Sin(theta)).Value(),
                                (y * Sin(theta) + z * Cos(theta)).Value()};
  }
  return placement;
}

}  // namespace palvex::roughing
