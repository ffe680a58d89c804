/*
 * Thickens a gear by its flank stock, working through the base space angle in degrees.
 */
#include "generation/flank_stock.h"

#include "geometry/gear.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {

void LeaveFlankStock(Gear& gear, double stock) {
  // 720 is 360 degrees per base circumference, doubled for the two flanks.
  const Real stockAngle = stock / Cos(gear.BaseHelixAngle()) * 720 / (gear.BaseDiameter() * Real(Constants().pi));
  const Real theta = gear.BaseSpaceAngleDeg() - stockAngle;
  gear.SetThicknessValue(gear.ProfileShiftFromBaseSpaceAngle(theta.Value()));
}

}  // namespace palvex::generation
