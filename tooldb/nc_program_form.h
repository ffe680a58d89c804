#pragma once
#include <string>

#include "host/forms.h"

// The NC-program form as the machine-configuration records reach it: its default instance,
// created on first use, and its controls by name.
namespace palvex::tooldb {

inline constexpr const char* kNcProgramForm = "NcProgramForm";

host::Form& NcProgramForm();
host::Control& NcControl(const std::string& name);
// The control named prefix followed by the decimal number n ("TextBox_C" 3: TextBox_C3).
host::Control& NcControl(const std::string& prefix, int n);

}  // namespace palvex::tooldb
