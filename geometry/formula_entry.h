#pragma once
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "runtime/value.h"

// One exported worksheet function in one line: its name, its parameter list (the place of the
// result first, then the argument forms) and the body's expression, run in the entry frame.
#define PALVEX_FORMULA_ENTRY(name, params, expr)                                            \
  PALVEX_EXPORT void name params {                                                          \
    ::palvex::RunFunctionFrame(result, [&] { return ::palvex::Value(expr); });              \
  }                                                                                         \
  PALVEX_REGISTER_FUNCTION(name)
