#pragma once
#include <memory>
#include <string>

#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/runtime_error.h"
#include "runtime/value.h"

// What the member entries of a model class (PALVEX_MEMBER_* in runtime/entry_declaration.h)
// do with the instance and the arguments the host passes.
namespace palvex::member_entry {

template <class T>
T& InstanceOf(const Value* instance) {
  if (!instance || !instance->IsObject()) RaiseError(kErrObjectRequired);
  if (instance->IsNothing()) RaiseError(kErrObjectVariable);
  auto object = instance->ObjectAs<T>();
  if (!object) RaiseError(kErrTypeMismatch);
  return *object;
}

// Argument forms to the member's parameter type.
inline double Arg(const double* p) { return *p; }
inline int16_t Arg(const int16_t* p) { return *p; }

// A host value argument: the text for a text member, the number for a numeric one.
struct HostValueArg {
  const Value* v;
  operator double() const { return vb::CDbl(*v); }
  operator std::string() const { return TextArgument(v); }
};
inline HostValueArg Arg(const Value* p) {
  if (!p) RaiseError(kErrObjectVariable);
  return {p};
}

// A new instance as the host holds it.
template <class T>
std::shared_ptr<HostObject> NewObject() {
  return std::make_shared<T>();
}

// Drops the host's reference; the object goes with its last one.
inline void DropReference(Value* instance) {
  if (instance) *instance = Value::Nothing();
}

}  // namespace palvex::member_entry
