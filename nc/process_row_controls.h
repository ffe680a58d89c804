#pragma once
#include <array>
#include <string>

#include "host/forms.h"

// The 12 process rows of the NC-program form: row k is ComboBox k (process), TextBox k + 48
// (tool kind), TextBox k (tool number), TextBox k + 12 (offset number), TextBox k + 24 (spindle
// speed), TextBox k + 36 (feed rate) and, from row 2 on, CommandButton_up k - 1.
namespace palvex::nc {

// The six values of a row in the order the form exchanges and remembers them: process, tool
// kind, tool number, offset number, spindle speed, feed rate.
std::array<host::Control*, 6> RowFields(int k);
// The six in the order they are shown and hidden: process, tool number, offset number, spindle
// speed, feed rate, tool kind.
std::array<host::Control*, 6> RowFieldsInShowOrder(int k);
host::Control& RowProcessBox(int k);
// CommandButton_up k - 1, or nullptr for row 1.
host::Control* RowUpButton(int k);

}  // namespace palvex::nc
