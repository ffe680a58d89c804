// The host's way to a Gear: create, release, and one entry per public member, each taking
// the instance (a host value holding the Gear object) first. Reads and methods run in the
// function frame (a failure gives the cell error 2015, the result of every read being a host
// value); writes run in the command frame and simply return on a failure.
#include <memory>
#include <string>

#include "geometry/gear.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using palvex::Gear;
using palvex::Value;

namespace {

Gear& GearOf(const Value* instance) {
  if (!instance || !instance->IsObject()) palvex::RaiseError(palvex::kErrObjectRequired);
  if (instance->IsNothing()) palvex::RaiseError(palvex::kErrObjectVariable);
  auto gear = instance->ObjectAs<Gear>();
  if (!gear) palvex::RaiseError(palvex::kErrTypeMismatch);
  return *gear;
}

// Argument forms to the member's parameter type.
double Arg(const double* p) { return *p; }
int16_t Arg(const int16_t* p) { return *p; }

// A host value argument: the text for a text member, the number for a numeric one.
struct HostValueArg {
  const Value* v;
  operator double() const { return palvex::vb::CDbl(*v); }
  operator std::string() const { return palvex::TextArgument(v); }
};
HostValueArg Arg(const Value* p) {
  if (!p) palvex::RaiseError(palvex::kErrObjectVariable);
  return {p};
}

template <class Body>
void RunGearRead(Value* result, const Value* instance, Body&& body) {
  palvex::RunFunctionFrame(result, [&] { return Value(body(GearOf(instance))); });
}

template <class Body>
void RunGearWrite(const Value* instance, Body&& body) {
  palvex::RunCommandFrame([&] { body(GearOf(instance)); });
}

}  // namespace

PALVEX_EXPORT void Gear_Create(Value* result) {
  palvex::RunFunctionFrame(result, [] { return Value(std::shared_ptr<palvex::HostObject>(std::make_shared<Gear>())); });
}
PALVEX_REGISTER_FUNCTION(Gear_Create);

// Drops the host's reference; the gear goes with its last one.
PALVEX_EXPORT void Gear_Release(Value* instance) {
  palvex::RunCommandFrame([&] {
    if (instance) *instance = Value::Nothing();
  });
}
PALVEX_REGISTER_COMMAND(Gear_Release);

#define GEAR_READ(name)                                                                     \
  PALVEX_EXPORT void Gear_Get_##name(Value* result, Value* instance) {                      \
    RunGearRead(result, instance, [&](Gear& g) { return g.name(); });                       \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(Gear_Get_##name);

#define GEAR_INPUT(name, form)                                                              \
  GEAR_READ(name)                                                                           \
  PALVEX_EXPORT void Gear_Let_##name(Value* instance, form value) {                         \
    RunGearWrite(instance, [&](Gear& g) { g.Set##name(Arg(value)); });                      \
  }                                                                                         \
  PALVEX_REGISTER_COMMAND(Gear_Let_##name);

#define GEAR_METHOD1(name, form)                                                            \
  PALVEX_EXPORT void Gear_##name(Value* result, Value* instance, form a1) {                 \
    RunGearRead(result, instance, [&](Gear& g) { return g.name(Arg(a1)); });                \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(Gear_##name);

#define GEAR_METHOD2(name, form1, form2)                                                    \
  PALVEX_EXPORT void Gear_##name(Value* result, Value* instance, form1 a1, form2 a2) {      \
    RunGearRead(result, instance, [&](Gear& g) { return g.name(Arg(a1), Arg(a2)); });       \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(Gear_##name);

#include "geometry/gear_members.def"

#undef GEAR_READ
#undef GEAR_INPUT
#undef GEAR_METHOD1
#undef GEAR_METHOD2
