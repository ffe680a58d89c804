// Workbook entries of the machine-configuration records; each ends quietly on any error, and
// PostNameExists answers True, False or the cell error 2015.
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "tooldb/post_config_db.h"

using palvex::Value;
namespace T = palvex::tooldb;

#define PALVEX_POST_CONFIG_COMMAND(name)                                 \
  PALVEX_EXPORT void name() { palvex::RunCommandFrame([] { T::name(); }); } \
  PALVEX_REGISTER_COMMAND(name)

PALVEX_POST_CONFIG_COMMAND(FillPostConfigList);
PALVEX_POST_CONFIG_COMMAND(ShowPostConfig);
PALVEX_POST_CONFIG_COMMAND(ClearPostConfigInputs);
PALVEX_POST_CONFIG_COMMAND(ExecutePostConfigUpdate);
PALVEX_POST_CONFIG_COMMAND(AddPostConfig);
PALVEX_POST_CONFIG_COMMAND(UpdatePostConfig);
PALVEX_POST_CONFIG_COMMAND(DeletePostConfig);

#undef PALVEX_POST_CONFIG_COMMAND

PALVEX_EXPORT void PostNameExists(Value* result, Value* name) {
  palvex::RunFunctionFrame(result, [&] { return Value(T::PostNameExists(palvex::TextArgument(name))); });
}
PALVEX_REGISTER_FUNCTION(PostNameExists);
