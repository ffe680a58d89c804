// Worksheet-function entries of the formula library.
#include "geometry/gear_formulas.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using palvex::Value;
namespace GF = palvex::GearFormulas;

PALVEX_EXPORT void Involute(Value* result, double* x) {
  palvex::RunFunctionFrame(result, [&] { return Value(GF::Involute(*x)); });
}
PALVEX_REGISTER_FUNCTION(Involute);

PALVEX_EXPORT void InverseInvolute(Value* result, double* v) {
  palvex::RunFunctionFrame(result, [&] { return Value(GF::InverseInvolute(*v)); });
}
PALVEX_REGISTER_FUNCTION(InverseInvolute);
