/*
 * Finds the NC-program form by its name and its controls by full name or by family and number,
 * afresh on each call.
 */
#include "tooldb/nc_program_form.h"

#include "host/application.h"

namespace palvex::tooldb {

host::Form& NcProgramForm() { return host::App().UserForms().Get(layout::NcProgramControls::kFormName); }

host::Control& NcControl(const std::string& name) { return NcProgramForm().Controls(name); }

host::Control& NcControl(const layout::ControlFamily& family, int i) { return NcControl(family.Name(i)); }

}  // namespace palvex::tooldb
