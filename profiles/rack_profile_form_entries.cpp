// Workbook entries of the rack profile form: its opening, its control events and the two stock
// worksheet functions.
#include "geometry/formula_entry.h"
#include "profiles/rack_profile_form.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

namespace RF = palvex::RackProfileForm;
using palvex::RunCommandFrame;
using palvex::Value;

// The pointers are read inside the frame's callback, and the form receives plain doubles, so it
// cannot write back into the caller's arguments.
PALVEX_EXPORT void OpenRackProfileForm(double* mn, double* alpha) {
  RunCommandFrame([&] { RF::OpenRackProfileForm(*mn, *alpha); });
}
PALVEX_REGISTER_COMMAND(OpenRackProfileForm);

// The handler is pasted after RF:: and called without arguments from a lambda that captures
// nothing, so pass its bare name. The closing semicolon comes from each use.
#define PALVEX_RACK_FORM_EVENT(entry, handler)            \
  PALVEX_EXPORT void entry() { RunCommandFrame([] { RF::handler(); }); } \
  PALVEX_REGISTER_COMMAND(entry)

PALVEX_RACK_FORM_EVENT(RackProfileForm_Initialize, InitRackProfileForm);
PALVEX_RACK_FORM_EVENT(RackProfileForm_ComboBox1_Change, ListRackProfiles);
PALVEX_RACK_FORM_EVENT(RackProfileForm_ComboBox2_Change, ApplyRackProfile);
PALVEX_RACK_FORM_EVENT(RackProfileForm_CheckBox1_Change, ToggleTipChamfer);
PALVEX_RACK_FORM_EVENT(RackProfileForm_CheckBox2_Change, ToggleProtuberance);
PALVEX_RACK_FORM_EVENT(RackProfileForm_CommandButton1_Click, TransferRackProfile);

// The expression in the last argument refers to mn by name, so it must match the parameter list
// beside it.
PALVEX_FORMULA_ENTRY(GrindingProtuberance, (Value* result, Value* mn), RF::GrindingProtuberanceValue(*mn));
PALVEX_FORMULA_ENTRY(ShavingProtuberance, (Value* result, Value* mn), RF::ShavingProtuberanceValue(*mn));
