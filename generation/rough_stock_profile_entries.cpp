// Entry of the rough stock profile: a command of the roughing sheet.
#include "generation/rough_stock_profile.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

PALVEX_EXPORT void WriteRoughStockProfile() {
  palvex::RunCommandFrame([] { palvex::generation::WriteRoughStockProfile(); });
}
PALVEX_REGISTER_COMMAND(WriteRoughStockProfile);
