#pragma once
#include <memory>

#include "host/object_model.h"
#include "profiles/hob_profile.h"

// A hob's basic rack read from thirteen cells of a sheet, in the order of its inputs: module,
// pressure angle, addendum, tooth thickness, whole depth, tip radius, tip chamfer, chamfer depth,
// chamfer angle, protuberance, its amount, angle and depth. "ホブ創成図" holds them in
// layout::kHobSheetRackCells, the hob data sheet in D5..D17.
namespace palvex {

using HobRackCells = const char* const[13];

std::shared_ptr<HobProfile> ReadHobRack(host::Worksheet& sheet, const HobRackCells& cells);

}  // namespace palvex
