// Expands the entry table of the tool record forms into the library's exported entries.
#include "runtime/conversions.h"
#include "runtime/entry_declaration.h"
#include "tooldb/tool_lists.h"
#include "tooldb/tool_record_forms.h"
#include "tooldb/tool_records.h"
#include "tooldb/tool_slot_ui.h"
#include "tooldb/tool_transfer.h"

using palvex::TextArgument;
using palvex::Value;
namespace T = palvex::tooldb;

#include "tooldb/tool_forms_entries.def"
