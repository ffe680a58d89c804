// Expands the entry table of gear geometry into the library's exported entries.
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "geometry/geometry_helpers.h"
#include "geometry/process_formulas.h"
#include "runtime/entry_declaration.h"

using palvex::TextArgument;
using palvex::Value;
namespace GF = palvex::GearFormulas;
namespace GH = palvex::GeometryHelpers;
namespace PF = palvex::ProcessFormulas;

namespace {
const Value& Argument(const Value* v) {
  if (!v) palvex::RaiseError(palvex::kErrObjectVariable);
  return *v;
}
}  // namespace

#include "geometry/geometry_entries.def"
