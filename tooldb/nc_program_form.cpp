#include "tooldb/nc_program_form.h"

#include "host/application.h"

namespace palvex::tooldb {

host::Form& NcProgramForm() { return host::App().UserForms().Get(kNcProgramForm); }

host::Control& NcControl(const std::string& name) { return NcProgramForm().Controls(name); }

host::Control& NcControl(const std::string& prefix, int n) { return NcControl(prefix + std::to_string(n)); }

}  // namespace palvex::tooldb
