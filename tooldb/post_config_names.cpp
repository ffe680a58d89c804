// The list of stored configuration names and the test whether a name is stored.
#include "host/application.h"
#include "runtime/conversions.h"
#include "tooldb/db_access.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_columns.h"
#include "tooldb/post_config_db.h"

namespace palvex::tooldb {

namespace NC = layout::NcProgramControls;
namespace {
constexpr const char* kSelectNames = "SELECT POST_NAME FROM POST_PROGRAM;";
}  // namespace

void FillPostConfigList() {
  host::Control& list = NcControl(NC::kConfigList);
  list.ClearList();
  DatabaseOperation operation(DatabaseFile::Tool, true);
  host::Recordset& rows = OpenQuery(kSelectNames);
  while (!rows.Eof()) {
    const Value name = rows.Field(kPostNameColumn);
    if (!name.IsNull()) list.AddItem(Value(vb::CStr(name)));
    rows.MoveNext();
  }
  operation.Close();
}

// The name is compared here, character for character; it never enters a statement.
bool PostNameExists(const std::string& name) {
  bool found = false;
  DatabaseOperation operation(DatabaseFile::Tool, true);
  host::Recordset& rows = OpenQuery(kSelectNames);
  while (!rows.Eof()) {
    const Value stored = rows.Field(kPostNameColumn);
    if (!stored.IsNull() && vb::CStr(stored) == name) {
      found = true;
      break;
    }
    rows.MoveNext();
  }
  operation.Close();
  return found;
}

}  // namespace palvex::tooldb
