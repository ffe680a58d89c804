// Workbook entries of the two roughing pass forms: their form and button events, and the two
// operations that are entry points of their own.
#include "generation/roughing_forms.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

namespace R = palvex::roughing;
using palvex::RunCommandFrame;

// The handler is looked up in R, so an entry may bear its handler's name without calling itself,
// as StoreRootPassInputs does below.
#define PALVEX_ROUGHING_FORM_COMMAND(entry, handler)                     \
  PALVEX_EXPORT void entry() { RunCommandFrame([] { R::handler(); }); } \
  PALVEX_REGISTER_COMMAND(entry)

// Close events come with two arguments, which the signature must accept. Neither reaches the
// handler and cancel is left as it came, so a handler cannot keep the form open.
#define PALVEX_ROUGHING_FORM_CLOSE(entry, handler)                                                   \
  PALVEX_EXPORT void entry(int16_t* cancel, int16_t* closeMode) {                                    \
    (void)cancel;                                                                                    \
    (void)closeMode;                                                                                 \
    RunCommandFrame([] { R::handler(); });                                                           \
  }                                                                                                  \
  PALVEX_REGISTER_COMMAND(entry)

PALVEX_ROUGHING_FORM_COMMAND(RootPassForm_Initialize, InitRootPassForm);
// Storing on close keeps settings that were typed but never applied. The apply button stores them
// as well, at the start of ApplyRootPass.
PALVEX_ROUGHING_FORM_CLOSE(RootPassForm_QueryClose, StoreRootPassInputs);
PALVEX_ROUGHING_FORM_COMMAND(RootPassForm_CommandButton1_Click, ApplyRootPass);
PALVEX_ROUGHING_FORM_COMMAND(StoreRootPassInputs, StoreRootPassInputs);

PALVEX_ROUGHING_FORM_COMMAND(PassDivisionForm_Initialize, InitPassDivisionForm);
PALVEX_ROUGHING_FORM_CLOSE(PassDivisionForm_QueryClose, SavePassDivisionInputs);
PALVEX_ROUGHING_FORM_COMMAND(PassDivisionForm_CommandButton1_Click, ComputePassDivision);
// The same handler as the button above, under a name that can be run without the form's event.
PALVEX_ROUGHING_FORM_COMMAND(ComputePassDivision, ComputePassDivision);
