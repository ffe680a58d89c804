#pragma once
#include <cstdint>
#include <string>

#include "host/object_model.h"

// Points the series of the generation charts and of the overlay chart of the zoom-check sheet
// at the polylines the pass calculations wrote. Nothing is computed, unprotected or selected
// here: the callers unprotect the sheet of the chart first. A chart or series the sheet does
// not have fails with the host's error, and bindings made before it stay made.
namespace palvex::charts {

// The flank selectors "L", "R", "LR" and the overlay kinds, compared exactly.
inline constexpr const char* kFlankLeft = "L";
inline constexpr const char* kFlankRight = "R";
inline constexpr const char* kFlankBoth = "LR";
inline constexpr const char* kOverlayRough = "rough";
inline constexpr const char* kOverlayEndMill = "endmil";
inline constexpr const char* kOverlayDisk = "disk";

// One series from two adjacent one-column ranges of a data sheet, rows firstRow to lastRow: the
// x values from xColumn first, then the y values from the next column.
void BindSeriesToColumns(host::Chart& chart, int32_t seriesIndex, host::Worksheet& data, int32_t firstRow,
                         int32_t xColumn, int32_t lastRow);

// The row numbers are 32-bit: a long pass table writes far beyond row 32767.
void BindEndMillChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow, const std::string& flankSide);
void BindCutterChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow, const std::string& flankSide);
void BindRoughChart(int16_t seriesIndex, int16_t resultColumn, int32_t lastRow);
void BindOverlayChart(const std::string& overlayKind, int16_t seriesIndex, int16_t resultColumn, int32_t lastRow,
                      const std::string& flankSide);

}  // namespace palvex::charts
