#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/entry_failure.h"
#include "runtime/fatal_stop.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "runtime/value.h"

namespace palvex {

// One exported entry point as the host declares it: its name, its argument forms and a way to
// call it with the arguments as an array of pointers. Forms, one letter an argument:
//   d  a Double by reference        i  a 16-bit integer by reference
//   l  a 32-bit integer by reference v  a host value by reference
//   D  a Double by value            (the pointer then points at the Double)
// A function takes the place of its result first; a command has none.
enum class EntryKind : int32_t { Function = 0, Command = 1 };

struct EntryDescriptor {
  const char* name;
  EntryKind kind;
  const char* forms;
  void (*invoke)(Value* result, void* const* args);
};

class EntryTable {
 public:
  static void Add(const EntryDescriptor& entry);
  static const std::vector<EntryDescriptor>& All();
  static const EntryDescriptor* Find(const std::string& name);
};

// The frame every entry runs in: it traps every error. A worksheet function then returns the
// cell error 2015; a command shows what failed and returns. A fatal stop, whose message was
// shown already, runs the program-wide reset.
template <class Body>
void RunFunctionFrame(Value* result, Body&& body) {
  try {
    *result = body();
  } catch (const FatalStop&) {
    ResetRegistry::ResetAll();
    *result = Value::Error(kCellErrorValue);
  } catch (...) {
    *result = Value::Error(kCellErrorValue);
  }
}

// `command` defaults to the name of the exported procedure that opens the frame.
template <class Body>
void RunCommandFrame(Body&& body, const char* command = __builtin_FUNCTION()) {
  try {
    body();
  } catch (const FatalStop&) {
    ResetRegistry::ResetAll();
  } catch (...) {
    ReportCommandFailure(command);
  }
}

// Text argument of a worksheet function: the host value converted as the host converts it.
std::string TextArgument(const Value* v);

namespace entry_detail {

template <class T>
struct ArgForm;
template <>
struct ArgForm<double*> {
  static constexpr char kCode = 'd';
  static double* From(void* p) { return static_cast<double*>(p); }
};
template <>
struct ArgForm<int16_t*> {
  static constexpr char kCode = 'i';
  static int16_t* From(void* p) { return static_cast<int16_t*>(p); }
};
template <>
struct ArgForm<int32_t*> {
  static constexpr char kCode = 'l';
  static int32_t* From(void* p) { return static_cast<int32_t*>(p); }
};
template <>
struct ArgForm<Value*> {
  static constexpr char kCode = 'v';
  static Value* From(void* p) { return static_cast<Value*>(p); }
};
template <>
struct ArgForm<double> {
  static constexpr char kCode = 'D';
  static double From(void* p) { return *static_cast<double*>(p); }
};

template <class Sig, Sig F>
struct Invoker;

template <class... A, void (*F)(Value*, A...)>
struct Invoker<void (*)(Value*, A...), F> {
  static constexpr EntryKind kKind = EntryKind::Function;
  static constexpr char kForms[] = {ArgForm<A>::kCode..., '\0'};
  static void Invoke(Value* result, void* const* args) { Call(result, args, std::index_sequence_for<A...>{}); }
  template <size_t... I>
  static void Call(Value* result, void* const* args, std::index_sequence<I...>) {
    F(result, ArgForm<A>::From(args[I])...);
  }
};

template <class Sig, Sig F>
struct CommandInvokerOf;
template <class... A, void (*F)(A...)>
struct CommandInvokerOf<void (*)(A...), F> {
  static constexpr EntryKind kKind = EntryKind::Command;
  static constexpr char kForms[] = {ArgForm<A>::kCode..., '\0'};
  static void Invoke(Value*, void* const* args) { Call(args, std::index_sequence_for<A...>{}); }
  template <size_t... I>
  static void Call(void* const* args, std::index_sequence<I...>) {
    (void)args;
    F(ArgForm<A>::From(args[I])...);
  }
};

struct Registrar {
  Registrar(const EntryDescriptor& e) { EntryTable::Add(e); }
};

}  // namespace entry_detail
}  // namespace palvex

// Registers an exported worksheet function (first parameter: the place of its result) or an
// exported command (no result). The registrar sits in a namespace of the entry's own name, so
// the name is written once and in full; a component's entries come from its entry table
// (runtime/entry_declaration.h), these serve an entry written out by hand.
#define PALVEX_REGISTER_FUNCTION(name) PALVEX_REGISTER_ENTRY(name, ::palvex::entry_detail::Invoker)
#define PALVEX_REGISTER_COMMAND(name) PALVEX_REGISTER_ENTRY(name, ::palvex::entry_detail::CommandInvokerOf)
#define PALVEX_REGISTER_ENTRY(name, InvokerOf)                                                 \
  namespace palvex_entry_registration::name {                                                  \
  extern const ::palvex::entry_detail::Registrar registrar;                                    \
  }                                                                                            \
  const ::palvex::entry_detail::Registrar palvex_entry_registration::name::registrar {         \
    {#name, InvokerOf<decltype(&::name), &::name>::kKind, InvokerOf<decltype(&::name), &::name>::kForms, \
     &InvokerOf<decltype(&::name), &::name>::Invoke}                                           \
  }
