// Expands the entry table of the workbook's events, the menu, the result navigation and the
// generation-sheet buttons into the library's exported entries.
#include "host/object_model.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "workbook/generation_sheet_commands.h"
#include "workbook/menu_sheet.h"
#include "workbook/navigation_captions.h"
#include "workbook/result_navigation.h"
#include "workbook/workbook_events.h"
#include "runtime/entry_declaration.h"

using palvex::Value;
namespace wb = palvex::workbook;
using Id = palvex::layout::SheetId;
using Nav = palvex::workbook::NavigationCommand;
using Toggle = palvex::workbook::SeriesToggle;

namespace {

palvex::host::RangePtr RangeArgument(const Value* v) {
  auto range = v && v->IsObject() ? v->ObjectAs<palvex::host::Range>() : nullptr;
  if (!range) palvex::RaiseError(palvex::kErrObjectRequired);
  return range;
}

// The flag is written only when the handler keeps the workbook open; otherwise it stays as the
// host passed it.
void BeforeClose(Value* cancel) {
  if (!cancel) palvex::RaiseError(palvex::kErrObjectRequired);
  bool keepOpen = !cancel->IsEmpty() && palvex::vb::CBool(*cancel);
  const bool before = keepOpen;
  wb::OnWorkbookBeforeClose(keepOpen);
  if (keepOpen != before) *cancel = Value(keepOpen);
}

}  // namespace

#include "workbook/navigation_entries.def"
