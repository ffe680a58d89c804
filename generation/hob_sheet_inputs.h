#pragma once
#include <memory>

#include "host/object_model.h"

namespace palvex {
class Gear;
class HobProfile;
}  // namespace palvex

// The gear and the hob's basic rack of a calculation run, from the cells of the hob generation
// sheet. Every run gives the gear its thickness as a normal profile-shift coefficient.
namespace palvex::generation {

// The gear of layout::ReadHobSheetGear.
std::shared_ptr<Gear> GearFromHobSheet(host::Worksheet& hobSheet, double normalProfileShift);
// Module and pressure angle of the gear; addendum, tooth thickness, whole depth and tip radius of
// the hob's rack (layout/hob_generation_cells.def). Tip chamfer and protuberance stay unset.
std::shared_ptr<HobProfile> HobFromHobSheet(host::Worksheet& hobSheet, const Gear& gear);

}  // namespace palvex::generation
