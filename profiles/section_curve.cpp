// The curve in which a plane cuts the body swept by a rotating, tilted disk cutter.
#include "profiles/tool_shape.h"
#include "runtime/real.h"

namespace palvex {
namespace {

constexpr double kHeightTolerance = 1e-6;
constexpr int kAcceptedIterations = 30;

}  // namespace

PointArray ToolShape::SectionCurve(double height, double angle) const {
  const PointArray edge = EdgePoints();
  const int32_t first = edge.LBound(1), lastRow = edge.UBound(1);
  TurnedPointList work(3, lastRow - first + 1);
  int32_t k = -1;
  for (int32_t i = first; i <= lastRow; ++i) {
    const SpacePoint p{edge.At(i, 1).AsDouble(), edge.At(i, 2).AsDouble(), edge.At(i, 3).AsDouble()};
    // The height of an edge point below the axis grows with its turn about the axis.
    Real lo = -90, hi = 90;
    for (int count = 1;; ++count) {
      const Real mid = (hi + lo) / 2;
      const SpacePoint q = RotateAboutY(RotateAboutX(p, mid.Value()), angle);
      const Real d = Real(height) - q[2];
      if (d > 0) lo = mid;
      if (d < 0) hi = mid;
      if (count > kAcceptedIterations) break;  // never met: the point is left out
      if (Abs(d) > kHeightTolerance) continue;
      ++k;
      work.Set(k, 0, q[0]);
      work.Set(k, 1, (Real(q[1]) + toolRadius_).Value());
      work.Set(k, 2, q[2]);
      break;
    }
  }
  // No point met: a table of no rows.
  if (k < 0) return ValueArray::TwoD(1, 0, 1, 3);
  return work.CutAndTurn(k);
}

}  // namespace palvex
