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

// Teeth C5, normal module C6, normal pressure angle C7, helix angle C8.
std::shared_ptr<Gear> GearFromHobSheet(host::Worksheet& hobSheet, double normalProfileShift);
// Module and pressure angle of the gear; addendum C19, tooth thickness C20, whole depth C21,
// tip radius C22. Tip chamfer and protuberance stay unset.
std::shared_ptr<HobProfile> HobFromHobSheet(host::Worksheet& hobSheet, const Gear& gear);

}  // namespace palvex::generation
