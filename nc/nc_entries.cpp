// Expands the entry table of the NC program output into the library's exported entries.
#include "layout/sheet_access.h"
#include "nc/config_buttons.h"
#include "nc/nc_form_opening.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_program_form.h"
#include "nc/process_rows.h"
#include "runtime/entry_declaration.h"

using palvex::TextArgument;
using palvex::Value;
namespace N = palvex::nc;

namespace {

void MemorizeOnUnprotectedSheet() {
  palvex::layout::SheetUnprotected unprotected(palvex::layout::SheetByTab(palvex::layout::SheetId::wsDbSettings));
  N::MemorizeProcessRows();
}

void ReadVariableNamesInto(Value* names) {
  if (!names) palvex::RaiseError(palvex::kErrObjectVariable);
  std::vector<std::string> read;
  N::ReadVariableNames(read);
  *names = Value(palvex::ValueArray::FromList(std::vector<Value>(read.begin(), read.end()), 0));
}

}  // namespace

#include "nc/nc_entries.def"
