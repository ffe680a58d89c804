// Expands the entry table of charts and result sheets into the library's exported entries.
#include "charts/notice_footer.h"
#include "charts/series_binding.h"
#include "runtime/entry_declaration.h"

using palvex::TextArgument;
using palvex::Value;
namespace charts = palvex::charts;

namespace {
palvex::host::Worksheet& SheetArgument(const Value* sheet) {
  auto target = sheet && sheet->IsObject() ? sheet->ObjectAs<palvex::host::Worksheet>() : nullptr;
  if (!target) palvex::RaiseError(palvex::kErrObjectRequired);
  return *target;
}
}  // namespace

#include "charts/charts_entries.def"
