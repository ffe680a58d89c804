// Workbook entries of the database access: the open and close operations and the two pickers
// of the menu sheet; each ends quietly on any error.
#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "tooldb/db_access.h"

using palvex::RunCommandFrame;
using palvex::Value;
namespace T = palvex::tooldb;

namespace {
bool BooleanArgument(const Value* v) {
  if (!v) palvex::RaiseError(palvex::kErrObjectVariable);
  return palvex::vb::CBool(*v);
}
}  // namespace

PALVEX_EXPORT void OpenToolDatabase(Value* withRecordset) {
  RunCommandFrame([&] { T::OpenToolDatabase(BooleanArgument(withRecordset)); });
}
PALVEX_REGISTER_COMMAND(OpenToolDatabase);

PALVEX_EXPORT void OpenJobDatabase(Value* withRecordset) {
  RunCommandFrame([&] { T::OpenJobDatabase(BooleanArgument(withRecordset)); });
}
PALVEX_REGISTER_COMMAND(OpenJobDatabase);

PALVEX_EXPORT void CloseDatabase(Value* withRecordset) {
  RunCommandFrame([&] { T::CloseDatabase(BooleanArgument(withRecordset)); });
}
PALVEX_REGISTER_COMMAND(CloseDatabase);

PALVEX_EXPORT void PickFileToCell(int16_t* row, int16_t* column) {
  RunCommandFrame([&] { T::PickFileToCell(*row, *column); });
}
PALVEX_REGISTER_COMMAND(PickFileToCell);

PALVEX_EXPORT void PickOutputFolder() {
  RunCommandFrame([] { T::PickOutputFolder(); });
}
PALVEX_REGISTER_COMMAND(PickOutputFolder);
