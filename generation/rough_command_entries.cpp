// Workbook entries of the roughing slots' calculate buttons and of their check and form commands.
#include "generation/rough_commands.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

namespace R = palvex::roughing;
using palvex::RunCommandFrame;

// The argument must be a bare digit, because ## pastes it into the name: 3 gives RunRoughSlot3,
// which calls R::RunRoughSlot(3). The last line has no semicolon, so each use supplies it.
#define PALVEX_ROUGH_SLOT_COMMAND(n)                                   \
  PALVEX_EXPORT void RunRoughSlot##n() {                               \
    RunCommandFrame([] { R::RunRoughSlot(n); });                       \
  }                                                                    \
  PALVEX_REGISTER_COMMAND(RunRoughSlot##n)

PALVEX_ROUGH_SLOT_COMMAND(1);
PALVEX_ROUGH_SLOT_COMMAND(2);
PALVEX_ROUGH_SLOT_COMMAND(3);
PALVEX_ROUGH_SLOT_COMMAND(4);
PALVEX_ROUGH_SLOT_COMMAND(5);
PALVEX_ROUGH_SLOT_COMMAND(6);

// The R:: qualifier matters here and in the entries below: the entry has the same name as the
// function it calls, and unqualified it would call itself.
PALVEX_EXPORT void CheckRoughToolData() { RunCommandFrame([] { R::CheckRoughToolData(); }); }
PALVEX_REGISTER_COMMAND(CheckRoughToolData);

PALVEX_EXPORT void OpenToothBottomPassForm() { RunCommandFrame([] { R::OpenToothBottomPassForm(); }); }
PALVEX_REGISTER_COMMAND(OpenToothBottomPassForm);

PALVEX_EXPORT void OpenRoughPassForm() { RunCommandFrame([] { R::OpenRoughPassForm(); }); }
PALVEX_REGISTER_COMMAND(OpenRoughPassForm);
