#pragma once
#include "generation/generation_sheets.h"

// The sheets whose charts subsystem 5 binds, and the name of their chart object.
namespace palvex::charts {

inline constexpr const char* kChartName = "グラフ 1";

inline constexpr const char* kEndmilGenerationTab = generation::kEndMillSheets.generationTab;
inline constexpr const char* kCutterGenerationTab = generation::kCutterSheets.generationTab;
inline constexpr const char* kEndmilResultTab = generation::kEndMillSheets.resultTab;
inline constexpr const char* kCutterResultTab = generation::kCutterSheets.resultTab;
using generation::kRoughGenerationTab;
using generation::kRoughResultTab;
using generation::kZoomTab;

}  // namespace palvex::charts
