#include "generation/flank_stock.h"

#include "geometry/gear.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::generation {

void LeaveFlankStock(Gear& gear, double stock) {
  const double theta = gear.BaseSpaceAngleDeg() - vb::Div(vb::Div(stock, vb::Cos(gear.BaseHelixAngle())) * 720,
                                                          gear.BaseDiameter() * Constants().pi);
  gear.SetThicknessValue(gear.ProfileShiftFromBaseSpaceAngle(theta));
}

}  // namespace palvex::generation
