// The host's way to a ToolShape: create, release, and one entry per public member.
#include "profiles/tool_shape.h"
#include "runtime/member_entry.h"

using palvex::Value;

PALVEX_MEMBER_LIFETIME(ToolShape)

#define TOOL_INPUT(name, form) PALVEX_MEMBER_INPUT(ToolShape, name, form)
#define TOOL_READ(name) PALVEX_MEMBER_READ(ToolShape, name)
#define TOOL_METHOD0(name) PALVEX_MEMBER_METHOD0(ToolShape, name)
#define TOOL_METHOD1(name, f1) PALVEX_MEMBER_METHOD1(ToolShape, name, f1)
#define TOOL_METHOD2(name, f1, f2) PALVEX_MEMBER_METHOD2(ToolShape, name, f1, f2)
#define TOOL_METHOD3(name, f1, f2, f3) PALVEX_MEMBER_METHOD3(ToolShape, name, f1, f2, f3)
#define TOOL_METHOD4(name, f1, f2, f3, f4) PALVEX_MEMBER_METHOD4(ToolShape, name, f1, f2, f3, f4)

#include "profiles/tool_shape_members.def"

#undef TOOL_INPUT
#undef TOOL_READ
#undef TOOL_METHOD0
#undef TOOL_METHOD1
#undef TOOL_METHOD2
#undef TOOL_METHOD3
#undef TOOL_METHOD4

namespace {

using palvex::SpacePoint;
using palvex::ToolShape;
using palvex::ValueArray;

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
void RunRotation(Value* result, Value* instance, Value* point, double* angle) {
  palvex::member_entry::RunRead<ToolShape>(result, instance,
                                           [&](ToolShape&) { return PointResult(Rotate(PointArgument(point), *angle)); });
}

}  // namespace

// The outline writes its error flag back through the Integer the host passed.
PALVEX_EXPORT void ToolShape_Outline(Value* result, Value* instance, double* n, int16_t* err) {
  palvex::member_entry::RunRead<palvex::ToolShape>(result, instance, [&](palvex::ToolShape& t) {
    if (!err) palvex::RaiseError(palvex::kErrObjectVariable);
    return t.Outline(*n, *err);
  });
}
PALVEX_REGISTER_FUNCTION(ToolShape_Outline);

PALVEX_EXPORT void ToolShape_RotateAboutZ(Value* result, Value* instance, Value* point, double* angle) {
  RunRotation<&ToolShape::RotateAboutZ>(result, instance, point, angle);
}
PALVEX_REGISTER_FUNCTION(ToolShape_RotateAboutZ);

PALVEX_EXPORT void ToolShape_RotateAboutY(Value* result, Value* instance, Value* point, double* angle) {
  RunRotation<&ToolShape::RotateAboutY>(result, instance, point, angle);
}
PALVEX_REGISTER_FUNCTION(ToolShape_RotateAboutY);

PALVEX_EXPORT void ToolShape_RotateAboutX(Value* result, Value* instance, Value* point, double* angle) {
  RunRotation<&ToolShape::RotateAboutX>(result, instance, point, angle);
}
PALVEX_REGISTER_FUNCTION(ToolShape_RotateAboutX);
