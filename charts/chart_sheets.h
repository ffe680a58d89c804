/*
 * Gives the charts code the tab names of the generation, result and zoom sheets as constants, each
 * looked up from its sheet id, so no tab text is spelled out here.
 */
#pragma once
#include "layout/shared_cells.h"
#include "layout/sheets.h"

// The sheets whose charts subsystem 5 binds, and the name of their chart object.
namespace palvex::charts {

using layout::kChartName;

// A constexpr pointer is fixed at compile time, so TabName must stay usable in constant
// expressions.
inline constexpr const char* kEndmilGenerationTab = layout::TabName(layout::SheetId::wsEndmilGeneration);
inline constexpr const char* kCutterGenerationTab = layout::TabName(layout::SheetId::wsCutterGeneration);
inline constexpr const char* kEndmilResultTab = layout::TabName(layout::SheetId::wsEndmilResult);
inline constexpr const char* kCutterResultTab = layout::TabName(layout::SheetId::wsCutterResult);
inline constexpr const char* kRoughGenerationTab = layout::TabName(layout::SheetId::wsRoughGeneration);
inline constexpr const char* kRoughResultTab = layout::TabName(layout::SheetId::wsRoughResult);
inline constexpr const char* kZoomTab = layout::TabName(layout::SheetId::wsZoom);

}  // namespace palvex::charts
