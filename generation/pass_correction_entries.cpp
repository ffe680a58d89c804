// Entries of the pass corrections, steps of a finishing run; the head angle arrives by reference.
#include "generation/pass_corrections.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

namespace gen = palvex::generation;

#define PALVEX_CORRECTION_STEP(name)                                    \
  PALVEX_EXPORT void name(int16_t* headAngle) {                         \
    palvex::RunCommandFrame([&] { gen::name(*headAngle); });            \
  }                                                                     \
  PALVEX_REGISTER_COMMAND(name)

PALVEX_CORRECTION_STEP(CorrectPassesAlongAlpha);
PALVEX_CORRECTION_STEP(CorrectPassesAlongX);
PALVEX_CORRECTION_STEP(CorrectPassesAlongC);

#undef PALVEX_CORRECTION_STEP
