#include "generation/pass_division.h"

#include "generation/roughing_slots.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "runtime/real.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"

namespace palvex::roughing {
namespace {

// After a pair of positions the table counts as full once the row pointer reaches this row.
constexpr int32_t kPairRowLimit = 222;

Value Hundredths(Real x) { return Value(vb::Format(x.Value(), "0.00")); }

}  // namespace

bool IsPassDistribution(const std::string& text) {
  for (const char* d : kDistributions)
    if (text == d) return true;
  return false;
}

double LevelCount(const PassDivisionInputs& in) {
  const Real levels = (Real(in.firstLevel) - in.lastLevel) / in.cutDepth;
  return (vb::WorksheetFunction::RoundUp(levels.Value(), 0) + Real(1)).Value();
}

std::vector<double> PassLevels(const PassDivisionInputs& in) {
  const double count = LevelCount(in);
  // Each level takes at least one row of the offset table.
  if (count < 1 || count > kOffsetRowCount) RaiseError(kErrSubscript);
  const size_t n = static_cast<size_t>(count);
  std::vector<double> levels(n, 0.0);
  levels[0] = in.firstLevel;
  levels[n - 1] = in.lastLevel;
  Real d = in.cutDepth;
  // A single level needs no even step (it would be 0 / 0).
  if (in.distribution == kDistributionEven && n > 1) d = (Real(in.firstLevel) - in.lastLevel) / (Real(count) - 1);
  for (size_t k = 1; k + 1 < n; ++k) {
    const Real i = static_cast<double>(k + 1);
    if (in.distribution == kDistributionTip || in.distribution == kDistributionEven) {
      levels[k] = (in.firstLevel - d * (i - 1)).Value();
    } else if (in.distribution == kDistributionRoot) {
      levels[k] = (in.lastLevel + d * (count - i)).Value();
    }
  }
  return levels;
}

LevelSpread SpreadOf(const PassDivisionInputs& in, const std::vector<double>& levels, size_t i) {
  const Real n = static_cast<double>(levels.size());
  LevelSpread spread{};
  const Real depth = Real(levels[i - 1]) - levels.back();
  const Real halfWidth = depth * Tan(in.taperAngle) + in.extraWidth * (n - static_cast<double>(i));
  spread.halfWidth = halfWidth.Value();
  spread.intervals = vb::WorksheetFunction::RoundUp((2 * halfWidth / in.pitch).Value(), 0);
  return spread;
}

PassDivision DividePasses(const PassDivisionInputs& in) {
  PassDivision division;
  if (LevelCount(in) > kOffsetRowCount) {
    division.rowLimitReached = true;
    return division;
  }
  const std::vector<double> levels = PassLevels(in);
  auto& rows = division.rows;
  auto full = [&] {
    division.rowLimitReached = true;
    rows.clear();
    return division;
  };
  int32_t r = kOffsetFirstRow;
  for (size_t i = 1; i < levels.size(); ++i) {
    const double level = levels[i - 1];
    const LevelSpread spread = SpreadOf(in, levels, i);
    const Real m = spread.intervals;
    const Real s = 2 * Real(spread.halfWidth) / m;
    Real x = 0;
    if (m - Int(m / 2) * 2 == 0) {
      rows.push_back({Hundredths(level), Value(0.0)});
      r += 1;
    } else {
      x = s / 2;
      rows.push_back({Hundredths(level), Hundredths(x)});
      rows.push_back({Hundredths(level), Hundredths(-x)});
      r += 2;
    }
    // Bounded by the row limit: every pass adds two rows.
    for (double j = 1; j <= Int(m / 2); ++j) {
      x = x + s;
      rows.push_back({Hundredths(level), Hundredths(x)});
      rows.push_back({Hundredths(level), Hundredths(-x)});
      r += 2;
      if (r >= kPairRowLimit) return full();
    }
    // Narrow levels add rows without reaching the pair test; the table still ends at its last row.
    if (r > kOffsetLastRow) return full();
  }
  rows.push_back({Value(levels.back()), Value(0.0)});
  return division;
}

}  // namespace palvex::roughing
