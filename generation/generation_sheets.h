#pragma once
#include <cstdint>
#include <string>

// The sheets of the generating-pass calculation as the code reaches them: the end-mill and
// disk-cutter generation sheets with their result and coordinate sheets, the hob generation
// sheet the gear and hob come from, and the rows of a tool column.
namespace palvex::generation {

inline constexpr const char* kHobGenerationTab = "ホブ創成図";
inline constexpr const char* kZoomTab = "拡大確認";
inline constexpr const char* kSemitopGenerationTab = "歯先面取り";
inline constexpr const char* kRoughGenerationTab = "粗加工";
inline constexpr const char* kRoughResultTab = "計算結果（粗加工）";

inline constexpr const char* kEndmilGenerationCode = "wsEndmilGeneration";
inline constexpr const char* kCutterGenerationCode = "wsCutterGeneration";
inline constexpr const char* kSemitopGenerationCode = "wsSemitopGeneration";

// The three sheets of one tool kind. The kind of a run is that of the active sheet.
struct GenerationSheetKind {
  const char* codeName;
  const char* generationTab;
  const char* resultTab;
  const char* coordinatesTab;
  bool endMill;
};

inline constexpr GenerationSheetKind kEndMillSheets{kEndmilGenerationCode, "ｴﾝﾄﾞﾐﾙ創成図",
                                                    "計算結果（ｴﾝﾄﾞﾐﾙ歯面）", "ｴﾝﾄﾞﾐﾙ加工座標", true};
inline constexpr GenerationSheetKind kCutterSheets{kCutterGenerationCode, "ﾃﾞｨｽｸｶｯﾀｰ創成図",
                                                   "計算結果（ﾃﾞｨｽｸｶｯﾀｰ歯面）", "ﾃﾞｨｽｸｶｯﾀｰ加工座標", false};

// The kind whose generation sheet has this code name; nullptr for any other sheet.
inline const GenerationSheetKind* SheetKindOf(const std::string& codeName) {
  if (codeName == kEndMillSheets.codeName) return &kEndMillSheets;
  if (codeName == kCutterSheets.codeName) return &kCutterSheets;
  return nullptr;
}

// Rows of a tool column on a generation sheet.
namespace ToolRow {
inline constexpr int32_t kProfileShift = 13;
inline constexpr int32_t kFlankAllowance = 14;
inline constexpr int32_t kStarts = 16;
inline constexpr int32_t kFlutes = 17;
inline constexpr int32_t kComputedTipCount = 18;
inline constexpr int32_t kComputedRootCount = 19;
inline constexpr int32_t kManualCountsFlag = 20;
inline constexpr int32_t kManualTipCount = 21;
inline constexpr int32_t kManualRootCount = 22;
inline constexpr int32_t kToolShiftFlag = 23;
inline constexpr int32_t kToolShiftAmount = 24;
inline constexpr int32_t kToolShiftPassCount = 25;
inline constexpr int32_t kExtraTiltFlag = 26;
inline constexpr int32_t kExtraTiltAngle = 27;
inline constexpr int32_t kExtraTiltAmount = 28;
inline constexpr int32_t kEquivalentGearFlag = 29;
inline constexpr int32_t kCorrectionDirection = 30;
inline constexpr int32_t kFirstDimension = 32;
inline constexpr int32_t kLastEndMillDimension = 39;
inline constexpr int32_t kLastCutterDimension = 40;
inline constexpr int32_t kEndMillTaperAngle = 36;
}  // namespace ToolRow

// Blocks of a tool on the result sheet (13 columns from row 7) and on the coordinate sheet
// (6 columns from row 8, the cutter tilt in row 5). The fixed clear ranges end at these rows.
inline constexpr int32_t kResultFirstRow = 7;
inline constexpr int32_t kResultClearLastRow = 9006;
inline constexpr int32_t kResultBlockColumns = 13;
inline constexpr int32_t kCoordinateFirstRow = 8;
inline constexpr int32_t kCoordinateClearLastRow = 9008;
inline constexpr int32_t kCoordinateBlockColumns = 6;
inline constexpr int32_t kCutterTiltRow = 5;

// The chart series of flank L of the tool in this tool column (3, 4, 5 give 1, 3, 5).
inline int16_t FirstSeriesOfToolColumn(int16_t toolColumn) { return static_cast<int16_t>(2 * (toolColumn - 2) - 1); }

}  // namespace palvex::generation
