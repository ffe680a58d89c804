// Entries of the chart series binding. The texts arrive as host values; the row number is a
// 32-bit integer, the series and column numbers 16-bit, all by reference and left unchanged.
#include "charts/series_binding.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using palvex::Value;
namespace charts = palvex::charts;

PALVEX_EXPORT void BindEndMillChart(int16_t* seriesIndex, int16_t* resultColumn, int32_t* lastRow, Value* flankSide) {
  palvex::RunCommandFrame([&] {
    charts::BindEndMillChart(*seriesIndex, *resultColumn, *lastRow, palvex::TextArgument(flankSide));
  });
}
PALVEX_REGISTER_COMMAND(BindEndMillChart);

PALVEX_EXPORT void BindCutterChart(int16_t* seriesIndex, int16_t* resultColumn, int32_t* lastRow, Value* flankSide) {
  palvex::RunCommandFrame([&] {
    charts::BindCutterChart(*seriesIndex, *resultColumn, *lastRow, palvex::TextArgument(flankSide));
  });
}
PALVEX_REGISTER_COMMAND(BindCutterChart);

PALVEX_EXPORT void BindRoughChart(int16_t* seriesIndex, int16_t* resultColumn, int32_t* lastRow) {
  palvex::RunCommandFrame([&] { charts::BindRoughChart(*seriesIndex, *resultColumn, *lastRow); });
}
PALVEX_REGISTER_COMMAND(BindRoughChart);

PALVEX_EXPORT void BindOverlayChart(Value* overlayKind, int16_t* seriesIndex, int16_t* resultColumn, int32_t* lastRow,
                                    Value* flankSide) {
  palvex::RunCommandFrame([&] {
    charts::BindOverlayChart(palvex::TextArgument(overlayKind), *seriesIndex, *resultColumn, *lastRow,
                             palvex::TextArgument(flankSide));
  });
}
PALVEX_REGISTER_COMMAND(BindOverlayChart);
