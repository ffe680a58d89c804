// Expands the entry table of charts and result sheets into the library's exported entries.
#include "charts/chart_axes.h"
#include "charts/chart_windows.h"
#include "charts/chart_zoom_form.h"
#include "charts/hob_generation_chart.h"
#include "charts/notice_footer.h"
#include "charts/result_clear.h"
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
