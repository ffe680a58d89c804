#pragma once
#include <cstdint>
#include <functional>

#include "generation/roughing_pass_table.h"
#include "runtime/value.h"

// The chart polylines of a roughing slot: the tool outline placed at every pass, or the section
// of the tool swept along the helix at every pass. Both are two-column point lists with rows
// from 1 in which empty rows separate the polylines.
namespace palvex::roughing {

// The transverse outline (rows 1..m, x and y) turned to every pass position: pass k takes rows
// k (m + 2) + 1 .. k (m + 2) + m, two empty rows follow it; n (m + 2) + m rows for n + 1 passes.
ValueArray OutlinePath(const PassTable& positions, const ValueArray& transverseOutline);

// The section of the tool in the plane at distance h (point list, columns 1 and 2 used).
using SectionAt = std::function<ValueArray(double h)>;

enum class SweepFault { None, ZeroRange, TooManyPoints };

struct SweepResult {
  ValueArray points;  // rows 1..p - 1, two columns
  SweepFault fault = SweepFault::None;
};

// The point capacity of a swept section (the sheet rows below the block's first row hold it).
inline constexpr int32_t kSweepCapacity = 1000001;

// For every pass, sections from h = +half down to -half in `steps` accumulated steps, each
// turned about the gear axis by the pass's C angle less the helix twist over h (no twist when
// lead is 0), one empty row after each section but the last. A range without width would never
// end and gives ZeroRange; more points than the capacity give TooManyPoints.
SweepResult SweepSection(const PassTable& positions, double half, int32_t steps, double lead,
                         const SectionAt& sectionAt);

}  // namespace palvex::roughing
