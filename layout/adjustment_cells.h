#pragma once

// The cells of "調整&NCプログラム出力" that more than one subsystem addresses: the gear hand and the
// Z positions, which the NC output reads, and the thickness block, which the sheet's commands
// relabel and fill; the job record keeps all of them. The cells only the main program's parameter
// block reads are in nc/adjustment_cells.h.
namespace palvex::layout::AdjustmentCells {

inline constexpr const char* kGearHand = "C4";  // "LH" or "RH"
inline constexpr const char* kZPositionPlus = "C7";
inline constexpr const char* kZPositionMinus = "C8";
inline constexpr const char* kThicknessKind = "C11";
inline constexpr const char* kCurrentThickness = "C12";
inline constexpr const char* kTargetThickness = "C13";
inline constexpr const char* kMeasureParameter = "C14";

}  // namespace palvex::layout::AdjustmentCells
