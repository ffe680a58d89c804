#pragma once
#include "generation/roughing_pass_table.h"

// Tool positions of the passes in the transverse plane of the gear (origin on the gear axis:
// C angle, lateral y, radial z) and the machining coordinates of the tool head, which are the
// positions turned by the head angle.
namespace palvex::roughing {

struct PassPlacement {
  PassTable positions;    // C, y, z = root radius + radial offset
  PassTable coordinates;  // C - head angle, y and z turned by the head angle
};

PassPlacement PlacePasses(const PassTable& passes, double rootDiameter, int16_t headAngle);

}  // namespace palvex::roughing
