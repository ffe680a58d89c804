// Expands the entry table of the profiles into the library's exported entries.
#include "profiles/hob_profile.h"
#include "profiles/rack_profile_form.h"
#include "profiles/tool_shape.h"
#include "runtime/entry_declaration.h"

namespace RF = palvex::RackProfileForm;
using palvex::SpacePoint;
using palvex::ToolShape;
using palvex::Value;
using palvex::ValueArray;

namespace {

using palvex::member_entry::InstanceOf;

// A point of space from the host: three numbers indexed 0..2.
SpacePoint PointArgument(const Value* point) {
  if (!point) palvex::RaiseError(palvex::kErrObjectVariable);
  const ValueArray& a = point->AsArray();
  return {palvex::vb::CDbl(a.At(0)), palvex::vb::CDbl(a.At(1)), palvex::vb::CDbl(a.At(2))};
}

ValueArray PointResult(const SpacePoint& p) {
  ValueArray a = ValueArray::OneD(0, 2);
  for (int32_t i = 0; i < 3; ++i) a.At(i) = Value(p[i]);
  return a;
}

template <SpacePoint (*Rotate)(const SpacePoint&, double)>
ValueArray RotatedPoint(const Value* instance, const Value* point, const double* angle) {
  InstanceOf<ToolShape>(instance);
  return PointResult(Rotate(PointArgument(point), *angle));
}

palvex::PointArray OutlineWithFlag(const Value* instance, const double* n, int16_t* err) {
  ToolShape& shape = InstanceOf<ToolShape>(instance);
  if (!err) palvex::RaiseError(palvex::kErrObjectVariable);
  return shape.Outline(*n, *err);
}

}  // namespace

#include "profiles/profiles_entries.def"
