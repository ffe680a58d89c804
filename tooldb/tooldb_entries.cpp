// Expands the entry table of the tool and machine database into the library's exported entries.
#include "runtime/conversions.h"
#include "runtime/entry_declaration.h"
#include "tooldb/db_access.h"
#include "tooldb/post_config_db.h"

using palvex::TextArgument;
using palvex::Value;
namespace T = palvex::tooldb;

namespace {
bool BooleanArgument(const Value* v) {
  if (!v) palvex::RaiseError(palvex::kErrObjectVariable);
  return palvex::vb::CBool(*v);
}
}  // namespace

#include "tooldb/tooldb_entries.def"
