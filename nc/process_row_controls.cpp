#include "nc/process_row_controls.h"

#include "tooldb/nc_program_form.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;

using tooldb::NcControl;

host::Control& RowProcessBox(int k) { return NcControl(NC::kRowProcesses, k); }

std::array<host::Control*, 6> RowFields(int k) {
  return {&RowProcessBox(k), &NcControl(NC::kRowToolKinds, k), &NcControl(NC::kRowToolNumbers, k), &NcControl(NC::kRowOffsetNumbers, k),
          &NcControl(NC::kRowSpindleSpeeds, k), &NcControl(NC::kRowFeedRates, k)};
}

std::array<host::Control*, 6> RowFieldsInShowOrder(int k) {
  const auto f = RowFields(k);
  return {f[0], f[2], f[3], f[4], f[5], f[1]};
}

host::Control* RowUpButton(int k) { return k >= 2 ? &NcControl(NC::kRowUpButtons, k - 1) : nullptr; }

}  // namespace palvex::nc
