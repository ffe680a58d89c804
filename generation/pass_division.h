#pragma once
#include <string>
#include <vector>

#include "runtime/value.h"

// The automatic division of a roughing slot's offset table: levels from a first to a last
// level value, each level with lateral positions spread symmetric about 0 over a half-width
// that grows with the height above the last level.
namespace palvex::roughing {

// Where the levels gather: from the tip, from the root, or evenly.
inline constexpr const char* kDistributionTip = "歯先";
inline constexpr const char* kDistributionRoot = "歯底";
inline constexpr const char* kDistributionEven = "均等";
inline constexpr const char* kDistributions[] = {kDistributionTip, kDistributionRoot, kDistributionEven};

// Whether a text is one of the three distributions; any other would leave the middle levels at 0.
bool IsPassDistribution(const std::string& text);

struct PassDivisionInputs {
  double cutDepth = 0;    // step between two levels
  double pitch = 0;       // largest lateral distance between two positions of a level
  double extraWidth = 0;  // half-width added per remaining level
  double firstLevel = 0;
  double lastLevel = 0;
  double taperAngle = 0;  // radians
  std::string distribution;
};

// RoundUp((L1 - Ln) / d, 0) + 1.
double LevelCount(const PassDivisionInputs& in);

// The level values L(1..n), first level first; L(n) is the last level.
std::vector<double> PassLevels(const PassDivisionInputs& in);

// The number of lateral intervals m of level i (1-based) and the half-width C behind it.
struct LevelSpread {
  double halfWidth;
  double intervals;
};
LevelSpread SpreadOf(const PassDivisionInputs& in, const std::vector<double>& levels, size_t i);

// The rows of the offset table from row 23 on, as they are written: the level and lateral
// cells. Every row but the last holds texts in the format "0.00" (the even levels' centre
// row a lateral 0); the last row the last level and 0 as numbers.
struct PassRow {
  Value level;
  Value lateral;
};
struct PassDivision {
  std::vector<PassRow> rows;
  // The division needs rows past the offset table: nothing of it is to be written.
  bool rowLimitReached = false;
};
PassDivision DividePasses(const PassDivisionInputs& in);

}  // namespace palvex::roughing
