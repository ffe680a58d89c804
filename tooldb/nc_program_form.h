#pragma once
#include <string>

#include "host/forms.h"
#include "layout/form_controls.h"

// The NC-program form as the machine-configuration records and the NC output reach it: its
// default instance, created on first use, and its controls by their roles
// (layout::NcProgramControls).
namespace palvex::tooldb {

host::Form& NcProgramForm();
host::Control& NcControl(const std::string& name);
// The i-th control of a family (kToolNumbers 3: TextBox_T3).
host::Control& NcControl(const layout::ControlFamily& family, int i);

}  // namespace palvex::tooldb
