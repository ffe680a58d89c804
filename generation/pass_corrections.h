#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generation/pass_table.h"
#include "host/object_model.h"
#include "layout/shared_cells.h"
#include "runtime/value.h"

// Corrections of a finishing run's passes against a target profile: each pass is compared point
// by point with the target, its deepest intrusion below the target is measured in one of three
// directions and the pass is moved back by that amount. A pass that nowhere cuts below the
// target keeps its place. Plain tables in and out; the sheet reading is apart.
namespace palvex::generation {

// The target's point list, entry k (1-based in the text) at index k - 1.
struct TargetProfile {
  std::vector<double> x;
  std::vector<double> y;
  size_t Count() const { return x.size(); }
};

// How many of the filled rows make the list: (L - 4) / 4 rounded half to even, or its whole part.
enum class TargetCount { Rounded, WholePart };

// Column AN (x) and AO (y) of the chart-data sheet of the hob generation diagram, from row 4.
inline constexpr int32_t kTargetFirstRow = layout::ChartDataCells::kTargetProfileFirstRow;
inline constexpr int32_t kTargetXColumn = layout::ChartDataCells::kTargetProfileXColumn;
inline constexpr int32_t kTargetYColumn = layout::ChartDataCells::kTargetProfileYColumn;

// Entry k comes from row L + 1 - k, L the last filled row of column AN: the list runs from the
// bottom of the data upwards and never reads below it.
TargetProfile ReadTargetProfile(host::Worksheet& chartData, TargetCount count);

// The entries whose y lies above the first entry's y by more than one ten-thousandth of it,
// renumbered in the order read.
TargetProfile EntriesAboveFirst(const TargetProfile& target);

// Every correction changes columns 1 and 2 of every pass and recomputes each coordinate row in
// the frame; the C column never changes. `noseCentreOutline` holds the tool's m points (rows from
// its lower bound, x and y in its first two columns); five points at each end never take part.
// A division by zero (a tool or target point on the gear axis, a vertical target segment) raises
// the host's error; the caller's tables are then untouched.
void CorrectAlongX(PassTables& tables, const ValueArray& noseCentreOutline, const TargetProfile& target,
                   const CoordinateFrame& frame);
// at: the effective gear's transverse pressure angle (radians).
void CorrectAlongAlpha(PassTables& tables, const ValueArray& noseCentreOutline, const TargetProfile& target,
                       const CoordinateFrame& frame, double at);
// `target` already filtered by EntriesAboveFirst.
void CorrectAlongC(PassTables& tables, const ValueArray& noseCentreOutline, const TargetProfile& target,
                   const CoordinateFrame& frame);

// The row-30 texts that ask for a correction.
inline constexpr const char* kCorrectAlongAlpha = "あり（α方向）";
inline constexpr const char* kCorrectAlongX = "あり（X方向）";
inline constexpr const char* kCorrectAlongC = "あり（C方向）";

// The steps of a finishing run, on its state: the target read from the chart-data sheet, the
// passes corrected and the coordinate rows recomputed with flank R for `headAngle`. An empty
// target, or one the correction cannot divide by, leaves the passes as they are after a message.

void CorrectPassesAlongAlpha(int16_t headAngle);
void CorrectPassesAlongX(int16_t headAngle);
void CorrectPassesAlongC(int16_t headAngle);
// The correction that row 30 of the tool column chooses; any other text runs none.
void CorrectPassesToProfile(int16_t headAngle);

}  // namespace palvex::generation
