#pragma once
#include <memory>

#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "runtime/member_entry.h"
#include "runtime/value.h"

// The lines of a subsystem's entry table, its <subsystem>_entries.def, which its
// <subsystem>_entries.cpp expands once after the includes and the short names the lines use.
// Every line writes the exported name in full, so a search for an entry finds the line that
// declares it; each line becomes the exported function, run in the entry frame, and its
// registration in the entry table the host reads. The argument forms follow from the parameter
// types (runtime/entry_table.h): double* int16_t* int32_t* Value* by reference, double by value.
// Help that a line needs beyond one call (an argument check, a conversion) is a function of the
// expanding .cpp, so the frame stays in one place.

// A command: its name, its parameter list, and the statement it runs.
#define PALVEX_COMMAND(name, params, ...)                                                      \
  PALVEX_EXPORT void name params { ::palvex::RunCommandFrame([&] { __VA_ARGS__; }); }          \
  PALVEX_REGISTER_COMMAND(name);

// A worksheet function: its name, its parameter list (`result`, the place of its result,
// first), and the expression of its result.
#define PALVEX_FUNCTION(name, params, ...)                                                     \
  PALVEX_EXPORT void name params {                                                             \
    ::palvex::RunFunctionFrame(result, [&] { return ::palvex::Value(__VA_ARGS__); });          \
  }                                                                                            \
  PALVEX_REGISTER_FUNCTION(name);

// The host's way to a model class: create and release, and one entry per public member taking
// the instance (a host value holding the object) first. Reads and methods are functions (every
// result a host value), writes are commands. Member arguments pass through member_entry::Arg.
#define PALVEX_MEMBER_CREATE(name, Class) \
  PALVEX_FUNCTION(name, (::palvex::Value* result), ::palvex::member_entry::NewObject<::palvex::Class>())
#define PALVEX_MEMBER_RELEASE(name) \
  PALVEX_COMMAND(name, (::palvex::Value* instance), ::palvex::member_entry::DropReference(instance))
#define PALVEX_MEMBER_READ(name, Class, member)                               \
  PALVEX_FUNCTION(name, (::palvex::Value* result, ::palvex::Value* instance), \
                  ::palvex::member_entry::InstanceOf<::palvex::Class>(instance).member())
#define PALVEX_MEMBER_WRITE(name, Class, setter, form)                      \
  PALVEX_COMMAND(name, (::palvex::Value* instance, form value),            \
                 ::palvex::member_entry::InstanceOf<::palvex::Class>(instance).setter( \
                     ::palvex::member_entry::Arg(value)))

// A method with the forms of its arguments after the instance, each passed on as the member's
// type.
#define PALVEX_MEMBER_METHOD(name, Class, member, params, ...)                                       \
  PALVEX_FUNCTION(name, (::palvex::Value* result, ::palvex::Value* instance PALVEX_UNPAREN params), \
                  ::palvex::member_entry::InstanceOf<::palvex::Class>(instance).member(__VA_ARGS__))
#define PALVEX_UNPAREN(...) __VA_ARGS__
#define PALVEX_ARG(a) ::palvex::member_entry::Arg(a)
#define PALVEX_MEMBER_METHOD0(name, Class, member) PALVEX_MEMBER_METHOD(name, Class, member, ())
#define PALVEX_MEMBER_METHOD1(name, Class, member, f1) \
  PALVEX_MEMBER_METHOD(name, Class, member, (, f1 a1), PALVEX_ARG(a1))
#define PALVEX_MEMBER_METHOD2(name, Class, member, f1, f2) \
  PALVEX_MEMBER_METHOD(name, Class, member, (, f1 a1, f2 a2), PALVEX_ARG(a1), PALVEX_ARG(a2))
#define PALVEX_MEMBER_METHOD3(name, Class, member, f1, f2, f3)                                   \
  PALVEX_MEMBER_METHOD(name, Class, member, (, f1 a1, f2 a2, f3 a3), PALVEX_ARG(a1), PALVEX_ARG(a2), \
                       PALVEX_ARG(a3))
#define PALVEX_MEMBER_METHOD4(name, Class, member, f1, f2, f3, f4)                                    \
  PALVEX_MEMBER_METHOD(name, Class, member, (, f1 a1, f2 a2, f3 a3, f4 a4), PALVEX_ARG(a1), PALVEX_ARG(a2), \
                       PALVEX_ARG(a3), PALVEX_ARG(a4))
#define PALVEX_MEMBER_METHOD6(name, Class, member, f1, f2, f3, f4, f5, f6)                             \
  PALVEX_MEMBER_METHOD(name, Class, member, (, f1 a1, f2 a2, f3 a3, f4 a4, f5 a5, f6 a6), PALVEX_ARG(a1), \
                       PALVEX_ARG(a2), PALVEX_ARG(a3), PALVEX_ARG(a4), PALVEX_ARG(a5), PALVEX_ARG(a6))
