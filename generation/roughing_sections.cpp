#include "generation/roughing_sections.h"

#include <vector>

#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::roughing {
namespace {

int32_t PointCount(const ValueArray& list) { return list.Rank() == 2 ? list.Count(1) : 0; }

Real Coordinate(const ValueArray& list, int32_t j, int32_t column) {
  return vb::CDbl(list.At(list.LBound(1) + j - 1, list.LBound(2) + column - 1));
}

}  // namespace

ValueArray OutlinePath(const PassTable& positions, const ValueArray& transverseOutline) {
  const int32_t n = static_cast<int32_t>(positions.size()) - 1;
  const int32_t m = PointCount(transverseOutline);
  ValueArray path = ValueArray::TwoD(1, n * (m + 2) + m, 1, 2);
  const Real piOver180 = Constants().piOver180;
  for (int32_t k = 0; k <= n; ++k) {
    const PassRow& pass = positions[static_cast<size_t>(k)];
    const Real phi = pass[0] * piOver180;
    for (int32_t j = 1; j <= m; ++j) {
      const Real u = Coordinate(transverseOutline, j, 1) + pass[1];
      const Real v = Coordinate(transverseOutline, j, 2) + pass[2];
      path.At(k * (m + 2) + j, 1) = (u * Cos(phi) - v * Sin(phi)).Value();
      path.At(k * (m + 2) + j, 2) = (u * Sin(phi) + v * Cos(phi)).Value();
    }
  }
  return path;
}

SweepResult SweepSection(const PassTable& positions, double half, int32_t steps, double lead,
                         const SectionAt& sectionAt) {
  SweepResult result;
  const Real step = 2 * Real(half) / steps;
  if (!(half > 0) || !(step > 0) || half - step == half) {
    result.fault = SweepFault::ZeroRange;
    return result;
  }
  const Real pi = Constants().pi;
  const Real piOver180 = Constants().piOver180;
  // Entry p of the working list is point p; an entry left empty separates two sections.
  std::vector<std::array<double, 2>> points;
  std::vector<bool> filled;
  int32_t p = 0;
  for (const PassRow& pass : positions) {
    Real h = half;
    // Rounding of the accumulated steps decides whether the last plane at -half is still taken,
    // so a pass has steps or steps + 1 sections; the bound only guards that count.
    for (int32_t planes = 0; h >= -half && planes <= steps + 1; ++planes) {
      const ValueArray section = sectionAt(h.Value());
      const Real phi = lead != 0 ? pass[0] * piOver180 - h / lead * 2 * pi : pass[0] * piOver180;
      const int32_t m = PointCount(section);
      for (int32_t j = 1; j <= m; ++j) {
        if (p >= kSweepCapacity) {
          result.fault = SweepFault::TooManyPoints;
          return result;
        }
        const Real u = Coordinate(section, j, 1) + pass[1];
        const Real v = Coordinate(section, j, 2) + pass[2];
        points.resize(static_cast<size_t>(p) + 1);
        filled.resize(static_cast<size_t>(p) + 1, false);
        points[static_cast<size_t>(p)] = {(u * Cos(phi) - v * Sin(phi)).Value(), (u * Sin(phi) + v * Cos(phi)).Value()};
        filled[static_cast<size_t>(p)] = true;
        ++p;
      }
      ++p;
      h = h - step;
    }
  }
  // The separator after the last section goes.
  const int32_t rows = p - 1;
  if (rows < 1) {
    result.fault = SweepFault::ZeroRange;
    return result;
  }
  result.points = ValueArray::TwoD(1, rows, 1, 2);
  for (int32_t i = 0; i < rows && static_cast<size_t>(i) < points.size(); ++i) {
    if (!filled[static_cast<size_t>(i)]) continue;
    result.points.At(i + 1, 1) = points[static_cast<size_t>(i)][0];
    result.points.At(i + 1, 2) = points[static_cast<size_t>(i)][1];
  }
  return result;
}

}  // namespace palvex::roughing
