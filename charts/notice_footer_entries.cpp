// Entries of the notice footers and of RestoreEvents; each ends quietly on any error. The sheet
// arrives as a host object, the four numbers as 16-bit integers by reference.
#include "charts/notice_footer.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"
#include "runtime/runtime_error.h"

using palvex::Value;
namespace charts = palvex::charts;

PALVEX_EXPORT void StampNoticeFooter(Value* sheet, int16_t* firstColumn, int16_t* row, int16_t* lastColumn,
                                     int16_t* splitColumn) {
  palvex::RunCommandFrame([&] {
    auto target = sheet && sheet->IsObject() ? sheet->ObjectAs<palvex::host::Worksheet>() : nullptr;
    if (!target) palvex::RaiseError(palvex::kErrObjectRequired);
    charts::StampNoticeFooter(*target, *firstColumn, *row, *lastColumn, *splitColumn);
  });
}
PALVEX_REGISTER_COMMAND(StampNoticeFooter);

#define PALVEX_FIXED_FOOTER(name)                                \
  PALVEX_EXPORT void name() {                                    \
    palvex::RunCommandFrame([] { charts::name(); });             \
  }                                                              \
  PALVEX_REGISTER_COMMAND(name)

PALVEX_FIXED_FOOTER(StampEquivalentGearFooter);
PALVEX_FIXED_FOOTER(StampHobGenerationFooter);
PALVEX_FIXED_FOOTER(StampHobDataFooter);
PALVEX_FIXED_FOOTER(StampThicknessFooter);
PALVEX_FIXED_FOOTER(RestoreEvents);

#undef PALVEX_FIXED_FOOTER
