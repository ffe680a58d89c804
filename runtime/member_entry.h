#pragma once
#include <memory>
#include <string>

#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "runtime/runtime_error.h"
#include "runtime/value.h"

// The host's way to a model class: create, release, and one entry per public member, each
// taking the instance (a host value holding the object) first. Reads and methods run in the
// function frame (a failure gives the cell error 2015, every result being a host value);
// writes run in the command frame and simply return on a failure. A class lists its members
// in a table and expands it with the PALVEX_MEMBER_* macros below.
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

template <class T, class Body>
void RunRead(Value* result, const Value* instance, Body&& body) {
  RunFunctionFrame(result, [&] { return Value(body(InstanceOf<T>(instance))); });
}

template <class T, class Body>
void RunWrite(const Value* instance, Body&& body, const char* entry = __builtin_FUNCTION()) {
  RunCommandFrame([&] { body(InstanceOf<T>(instance)); }, entry);
}

template <class T>
void Create(Value* result) {
  RunFunctionFrame(result, [] { return Value(std::shared_ptr<HostObject>(std::make_shared<T>())); });
}

// Drops the host's reference; the object goes with its last one.
inline void Release(Value* instance, const char* entry = __builtin_FUNCTION()) {
  RunCommandFrame(
      [&] {
        if (instance) *instance = Value::Nothing();
      },
      entry);
}

}  // namespace palvex::member_entry

// Class_Create and Class_Release.
#define PALVEX_MEMBER_LIFETIME(Class)                                                       \
  PALVEX_EXPORT void Class##_Create(::palvex::Value* result) {                              \
    ::palvex::member_entry::Create<::palvex::Class>(result);                                \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(Class##_Create);                                                 \
  PALVEX_EXPORT void Class##_Release(::palvex::Value* instance) {                           \
    ::palvex::member_entry::Release(instance);                                              \
  }                                                                                         \
  PALVEX_REGISTER_COMMAND(Class##_Release);

// A read entry Class_Get_<name>.
#define PALVEX_MEMBER_READ(Class, name)                                                     \
  PALVEX_EXPORT void Class##_Get_##name(::palvex::Value* result, ::palvex::Value* instance) { \
    ::palvex::member_entry::RunRead<::palvex::Class>(result, instance,                      \
                                                     [&](::palvex::Class& o) { return o.name(); }); \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(Class##_Get_##name);

// A read entry and a write entry Class_Let_<name>.
#define PALVEX_MEMBER_INPUT(Class, name, form)                                              \
  PALVEX_MEMBER_READ(Class, name)                                                           \
  PALVEX_EXPORT void Class##_Let_##name(::palvex::Value* instance, form value) {            \
    ::palvex::member_entry::RunWrite<::palvex::Class>(                                      \
        instance, [&](::palvex::Class& o) { o.Set##name(::palvex::member_entry::Arg(value)); }); \
  }                                                                                         \
  PALVEX_REGISTER_COMMAND(Class##_Let_##name);

// A method entry Class_<name>: the parameter list after the instance and the member's
// arguments made from it, both in parentheses.
#define PALVEX_MEMBER_METHOD(Class, name, params, args)                                     \
  PALVEX_EXPORT void Class##_##name(::palvex::Value* result, ::palvex::Value* instance      \
                                        PALVEX_MEMBER_UNPAREN params) {                     \
    using ::palvex::member_entry::Arg;                                                      \
    ::palvex::member_entry::RunRead<::palvex::Class>(result, instance,                      \
                                                     [&](::palvex::Class& o) { return o.name args; }); \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(Class##_##name);
#define PALVEX_MEMBER_UNPAREN(...) __VA_ARGS__

// Methods of one to six arguments, each in the form given, passed on as the member's type.
#define PALVEX_MEMBER_METHOD0(Class, name) PALVEX_MEMBER_METHOD(Class, name, (), ())
#define PALVEX_MEMBER_METHOD1(Class, name, f1) PALVEX_MEMBER_METHOD(Class, name, (, f1 a1), (Arg(a1)))
#define PALVEX_MEMBER_METHOD2(Class, name, f1, f2) \
  PALVEX_MEMBER_METHOD(Class, name, (, f1 a1, f2 a2), (Arg(a1), Arg(a2)))
#define PALVEX_MEMBER_METHOD3(Class, name, f1, f2, f3) \
  PALVEX_MEMBER_METHOD(Class, name, (, f1 a1, f2 a2, f3 a3), (Arg(a1), Arg(a2), Arg(a3)))
#define PALVEX_MEMBER_METHOD4(Class, name, f1, f2, f3, f4) \
  PALVEX_MEMBER_METHOD(Class, name, (, f1 a1, f2 a2, f3 a3, f4 a4), (Arg(a1), Arg(a2), Arg(a3), Arg(a4)))
#define PALVEX_MEMBER_METHOD6(Class, name, f1, f2, f3, f4, f5, f6)                          \
  PALVEX_MEMBER_METHOD(Class, name, (, f1 a1, f2 a2, f3 a3, f4 a4, f5 a5, f6 a6),           \
                       (Arg(a1), Arg(a2), Arg(a3), Arg(a4), Arg(a5), Arg(a6)))
