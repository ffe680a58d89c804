#pragma once
#include <array>
#include <string>

#include "host/forms.h"

// The 12 process rows of the NC-program form: row k is control k of each row family of
// layout::NcProgramControls (process, tool kind, tool number, offset number, spindle speed, feed
// rate) and, from row 2 on, up button k - 1.
namespace palvex::nc {

// The six values of a row in the order the form exchanges and remembers them: process, tool
// kind, tool number, offset number, spindle speed, feed rate.
std::array<host::Control*, 6> RowFields(int k);
// The six in the order they are shown and hidden: process, tool number, offset number, spindle
// speed, feed rate, tool kind.
std::array<host::Control*, 6> RowFieldsInShowOrder(int k);
host::Control& RowProcessBox(int k);
// Up button k - 1, or nullptr for row 1.
host::Control* RowUpButton(int k);

}  // namespace palvex::nc
