#pragma once
#include <cstdint>

// The layout of the generation sheets that the calculation writes and the charts, the NC output,
// the tool database forms and the job store read: the rows of a tool column, and each tool's
// blocks on the result and coordinate sheets.
namespace palvex::layout {

// Tools 1, 2, 3 stand in columns C, D, E of the end-mill and disk-cutter sheets.
inline constexpr int16_t kFirstToolColumn = 3;
inline constexpr int16_t kLastToolColumn = 5;

// Rows of a tool column on a generation sheet.
namespace ToolRow {
// The four entries of the tool that the tool database form transfers above its data.
inline constexpr int32_t kType = 4;
inline constexpr int32_t kModel = 5;
inline constexpr int32_t kSpindleSpeed = 6;
inline constexpr int32_t kFeed = 7;
inline constexpr int32_t kFirstRecordRow = kType;
inline constexpr int32_t kLastRecordRow = kFeed;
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
// The tool's dimensions, those of an end mill or of a disk cutter.
inline constexpr int32_t kFirstDimension = 32;
inline constexpr int32_t kLastEndMillDimension = 39;
inline constexpr int32_t kLastCutterDimension = 40;
inline constexpr int32_t kEndMillShankDepth = 32;  // as drawn
inline constexpr int32_t kEndMillDrawnWidth = 33;
inline constexpr int32_t kEndMillNoseRadius = 34;
inline constexpr int32_t kEndMillTipWidth = 35;
inline constexpr int32_t kEndMillTaperAngle = 36;
inline constexpr int32_t kEndMillCuttingLength = 37;
inline constexpr int32_t kEndMillShoulderAngle = 38;
inline constexpr int32_t kEndMillShankDiameter = 39;
inline constexpr int32_t kCutterNoseRadius = 32;
inline constexpr int32_t kCutterTipWidth = 33;
inline constexpr int32_t kCutterTaperAngle = 34;
inline constexpr int32_t kCutterCuttingLength = 35;
inline constexpr int32_t kCutterDiameter = 36;
inline constexpr int32_t kCutterShaftDiameter = 37;
inline constexpr int32_t kCutterShaftLength = 38;
inline constexpr int32_t kCutterShoulderAngle = 39;
inline constexpr int32_t kCutterShankDiameter = 40;
}  // namespace ToolRow

// Rows of a roughing slot's tool column on "粗加工": the tool's kind, what the tool database form
// transfers, then the tool's shape, to row 16 for an end mill and to row 17 for a disk cutter.
namespace RoughToolRow {
inline constexpr int32_t kKind = 4;  // "エンドミル" or "ディスクカッター"
inline constexpr int32_t kType = 5;
inline constexpr int32_t kModel = 6;
inline constexpr int32_t kSpindleSpeed = 7;
inline constexpr int32_t kFeed = 8;
inline constexpr int32_t kNoseRadius = 9;
inline constexpr int32_t kTipWidth = 10;
inline constexpr int32_t kTaperAngle = 11;
inline constexpr int32_t kCuttingLength = 12;
inline constexpr int32_t kEndMillShoulderAngle = 13;
inline constexpr int32_t kEndMillShankDiameter = 14;
inline constexpr int32_t kEndMillShankDepth = 15;
inline constexpr int32_t kEndMillUpperWidth = 16;
inline constexpr int32_t kCutterDiameter = 13;
inline constexpr int32_t kCutterShaftDiameter = 14;
inline constexpr int32_t kCutterShaftLength = 15;
inline constexpr int32_t kCutterShoulderAngle = 16;
inline constexpr int32_t kCutterShankDiameter = 17;
}  // namespace RoughToolRow

// The six roughing slots of "粗加工": slot n = 1..6 has its tool in column 2n + 1 (C, E, ..., M),
// and in that column and the next its offset table of at most 204 passes in rows 23..226.
inline constexpr int kRoughSlots = 6;
constexpr int32_t RoughSlotToolColumn(int slot) { return 2 * slot + 1; }
inline constexpr int32_t kRoughOffsetFirstRow = 23;
inline constexpr int32_t kRoughOffsetLastRow = 226;
// The root pass below the slots in B29..B32: the process it follows ("なし" or the slot's), its
// angle range, pass count and width percent.
inline constexpr int32_t kRootPassColumn = 2;  // B
inline constexpr int32_t kRootPassFirstRow = 29;
inline constexpr int kRootPassItems = 4;
inline constexpr const char* kRootPassProcessCell = "B29";
inline constexpr const char* kRootPassAngleRangeCell = "B30";
inline constexpr const char* kRootPassCountCell = "B31";
inline constexpr const char* kRootPassWidthPercentCell = "B32";

// The one tool column of "歯先面取り", an end mill, and its rows.
inline constexpr int16_t kSemitopToolColumn = 3;  // C
namespace SemitopRow {
inline constexpr int32_t kKind = 4;  // "エンドミル"
inline constexpr int32_t kType = 5;
inline constexpr int32_t kModel = 6;
inline constexpr int32_t kSpindleSpeed = 7;
inline constexpr int32_t kFeed = 8;
inline constexpr int32_t kProfileShift = 14;
inline constexpr int32_t kFlankStock = 15;
inline constexpr int32_t kChamferStartDiameter = 18;
inline constexpr int32_t kChamferPressureAngle = 19;
inline constexpr int32_t kUseLength = 20;
// The end mill's dimensions, in the order of the finishing sheets' rows 32..39.
inline constexpr int32_t kShankDepth = 22;  // as drawn
inline constexpr int32_t kDrawnWidth = 23;
inline constexpr int32_t kNoseRadius = 24;
inline constexpr int32_t kTipWidth = 25;
inline constexpr int32_t kTaperAngle = 26;
inline constexpr int32_t kCuttingLength = 27;
inline constexpr int32_t kShoulderAngle = 28;
inline constexpr int32_t kShankDiameter = 29;
}  // namespace SemitopRow

// Blocks of a tool on the result sheet (13 columns from row 7) and on the coordinate sheet
// (6 columns from row 8, the cutter tilt in row 5). The fixed clear ranges end at these rows.
inline constexpr int32_t kResultFirstRow = 7;
inline constexpr int32_t kResultClearLastRow = 9006;
inline constexpr int32_t kResultBlockColumns = 13;
inline constexpr int32_t kCoordinateFirstRow = 8;
inline constexpr int32_t kCoordinateClearLastRow = 9008;
inline constexpr int32_t kCoordinateBlockColumns = 6;
inline constexpr int32_t kCutterTiltRow = 5;

// Columns of a result block, counted from its first column.
namespace ResultOffset {
inline constexpr int32_t kOutline = 0;            // x, y of the tool outline
inline constexpr int32_t kOutlineAboutNose = 2;   // x, y about the nose centre
inline constexpr int32_t kPassPositions = 4;      // C angle, then the tool on flanks L and R
inline constexpr int32_t kFlankLPolyline = 9;     // x, y of the generation polyline, flank L
inline constexpr int32_t kFlankRPolyline = 11;    // and flank R
}  // namespace ResultOffset

// The chart series of flank L of the tool in this tool column (3, 4, 5 give 1, 3, 5); flank R is
// the next one. The overlay chart of "拡大確認" shows the end-mill tools and the disk-cutter tools
// after the roughing slots' series.
inline int16_t FirstSeriesOfToolColumn(int16_t toolColumn) { return static_cast<int16_t>(2 * (toolColumn - 2) - 1); }
inline constexpr int16_t kOverlayEndMillSeriesOffset = 6;
inline constexpr int16_t kOverlayDiskSeriesOffset = 12;
// The series reach this many rows below the last written row of the polyline.
inline constexpr int32_t kChartRowsBelowPolyline = 10;

// A roughing slot's result block: its point lists from row 4, the swept section in columns +4, +5;
// its coordinate block of 3 columns from row 8, the tilt in row 5.
inline constexpr int32_t kSlotResultFirstRow = 4;
inline constexpr int32_t kSlotResultClearLastRow = 900003;
inline constexpr int32_t kSlotSectionOffset = 4;

// The tooth that roughing leaves, x and y in AM:AN of "計算結果（粗加工）" from row 4. The roughing
// run clears it to row 9000 before it writes it; a loaded job clears it to row 10000.
inline constexpr int32_t kRoughStockProfileFirstRow = 4;
inline constexpr int32_t kRoughStockProfileColumn = 39;  // AM
inline constexpr const char* kRoughStockProfile = "AM4:AN9000";
inline constexpr const char* kRoughStockProfileAsLoaded = "AM4:AN10000";

}  // namespace palvex::layout
