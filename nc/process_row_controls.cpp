#include "nc/process_row_controls.h"

#include "tooldb/nc_program_form.h"

namespace palvex::nc {

using tooldb::NcControl;

host::Control& RowProcessBox(int k) { return NcControl("ComboBox", k); }

std::array<host::Control*, 6> RowFields(int k) {
  return {&RowProcessBox(k), &NcControl("TextBox", k + 48), &NcControl("TextBox", k), &NcControl("TextBox", k + 12),
          &NcControl("TextBox", k + 24), &NcControl("TextBox", k + 36)};
}

std::array<host::Control*, 6> RowFieldsInShowOrder(int k) {
  const auto f = RowFields(k);
  return {f[0], f[2], f[3], f[4], f[5], f[1]};
}

host::Control* RowUpButton(int k) { return k >= 2 ? &NcControl("CommandButton_up", k - 1) : nullptr; }

}  // namespace palvex::nc
