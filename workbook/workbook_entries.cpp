// Expands the entry table of the workbook interface into the library's exported entries.
#include "host/object_model.h"
#include "runtime/runtime_error.h"
#include "workbook/adjustment_sheet.h"
#include "workbook/date_picker_form.h"
#include "workbook/equivalent_gear_sheet.h"
#include "workbook/event_switches.h"
#include "workbook/hob_data_sheet.h"
#include "workbook/hob_generation_sheet.h"
#include "workbook/thickness_block.h"
#include "workbook/thickness_conversion_form.h"
#include "workbook/thickness_conversion_sheet.h"
#include "runtime/entry_declaration.h"

using palvex::Value;
namespace wb = palvex::workbook;

namespace {
// Unwraps an entry's argument into a range. A null pointer, a value that is no object and an
// object of another class all end in the same object-required error, so code behind it can use the
// range without testing for null.
palvex::host::RangePtr RangeArgument(const Value* v) {
  auto range = v && v->IsObject() ? v->ObjectAs<palvex::host::Range>() : nullptr;
  if (!range) palvex::RaiseError(palvex::kErrObjectRequired);
  return range;
}
}  // namespace

#include "workbook/workbook_entries.def"
