#pragma once
#include <cstdint>
#include <string>

#include "generation/generation_sheets.h"
#include "generation/roughing_sheets.h"
#include "generation/semitop_generation.h"
#include "runtime/program_constants.h"

// The sheets and cells of the NC output by tab name, in one place until the workbook's sheet
// catalogue takes them over.
namespace palvex::nc {

inline constexpr const char* kMainProgramTab = "ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ";
inline constexpr const char* kMainProgramCode = "wsMainProgram";
inline constexpr const char* kAdjustmentTab = "調整&NCプログラム出力";
inline constexpr const char* kDbSettingsTab = "DB連携保存";
// The coordinate sheets that the generating-pass calculation writes.
inline constexpr const char* kRoughCoordinatesTab = roughing::kRoughCoordinateSheet;
inline constexpr const char* kEndmilCoordinatesTab = generation::kEndMillSheets.coordinatesTab;
inline constexpr const char* kCutterCoordinatesTab = generation::kCutterSheets.coordinatesTab;
inline constexpr const char* kSemitopCoordinatesTab = generation::kSemitopCoordinatesTab;

// The coordinate sub-programs' sheet is a program-wide constant, set once at start.
inline const std::string& CoordinateProgramTab() { return Constants().coordinateProgramSheet; }

inline constexpr const char* kNcProgramForm = "NcProgramForm";

// The gear hand of the adjustment sheet, "LH" or "RH".
inline constexpr const char* kGearHandCell = "C4";

// Columns K (tool text) and L (tool kind) of process n stand in row n + 3 of "DB連携保存".
inline constexpr int32_t kProcessRowOffset = 3;
inline constexpr int32_t kToolTextColumn = 11;
inline constexpr int32_t kToolKindColumn = 12;

// What the coordinate run clears: the twelve program columns the range text names, and the
// columns Y..Z that a thirteenth program reaches.
inline constexpr const char* kCoordinateClearRange = "B1: X100000 ";
inline constexpr const char* kCoordinateThirteenthClearRange = "Y1:Z100000";
// Column B of the main program, as far as the longest program form reaches.
inline constexpr const char* kMainProgramClearRange = "B1: B90000 ";
inline constexpr int32_t kProgramColumn = 2;
inline constexpr int32_t kMainProgramFirstRow = 3;
inline constexpr int32_t kCoordinateHeaderRow = 2;

}  // namespace palvex::nc
