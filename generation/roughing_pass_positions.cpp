#include "generation/roughing_pass_positions.h"

#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {

PassPlacement PlacePasses(const PassTable& passes, double rootDiameter, int16_t headAngle) {
  const double pi = Constants().pi;
  const double theta = headAngle * Constants().piOver180;
  PassPlacement placement;
  placement.positions.resize(passes.size());
  placement.coordinates.resize(passes.size());
  for (size_t k = 0; k < passes.size(); ++k) {
    const double c = passes[k][0];
    const double y = passes[k][2];
    const double z = rootDiameter / 2 + passes[k][1];
    placement.positions[k] = {c, y, z};
    placement.coordinates[k] = {c - theta * 180 / pi, y * vb::Cos(theta) - z * vb::Sin(theta),
                                y * vb::Sin(theta) + z * vb::Cos(theta)};
  }
  return placement;
}

}  // namespace palvex::roughing
