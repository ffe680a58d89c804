/*
 * Turns per-pass offsets and a tool outline into point tables for charting. Both builders size
 * their array with PointTableRows, place each pass's points with the same row formula and leave
 * the rows between passes unset. One shifts the outline by the coordinate row of the pass; the
 * other shifts it by the pass row and then rotates it by that row's angle.
 */
#include "generation/result_points.h"

#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {
namespace {

int32_t PassCount(const PassTables& tables) { return static_cast<int32_t>(tables.passes.size()); }

Real X(const ValueArray& outline, int32_t j) { return vb::CDbl(outline.At(j, 1)); }
Real Y(const ValueArray& outline, int32_t j) { return vb::CDbl(outline.At(j, 2)); }

}  // namespace

// The last pass has no gap after it: three passes of 10 points give 2 * 12 + 10 = 34 rows. The
// cast comes before the multiplication, so the product is formed in 64 bits.
int64_t PointTableRows(int32_t lastPassIndex, int32_t outlinePoints) {
  return static_cast<int64_t>(lastPassIndex) * (outlinePoints + 2) + outlinePoints;
}

ValueArray BuildPassPositionTable(const PassTables& tables, const ValueArray& rotatedOutline, int16_t headAngle) {
  const int32_t m = rotatedOutline.Count(1);
  // j counts from 1 whatever the outline's lower bound, so the outline is read at first + j - 1.
  const int32_t first = rotatedOutline.LBound(1);
  const auto u = static_cast<int32_t>(PointTableRows(PassCount(tables) - 1, m));
  ValueArray cells = ValueArray::TwoD(1, u, 1, 5);
  for (int32_t i = 0; i < PassCount(tables); ++i) {
    const CoordinateRow& c = tables.coordinates[static_cast<size_t>(i)];
    for (int32_t j = 1; j <= m; ++j) {
      const Real ox = X(rotatedOutline, first + j - 1);
      const Real oy = Y(rotatedOutline, first + j - 1);
      const Real x = ox + c[1];
      const Real y = oy + c[2];
      // With m = 10, pass 0 fills rows 1 to 10 and pass 1 starts at row 13. The formula must stay
      // in step with PointTableRows, or the last pass runs past the array.
      const int32_t row = (m + 2) * i + j;
      cells.At(row, 1) = c[0];
      cells.At(row, 2) = x.Value();
      cells.At(row, 3) = y.Value();
      // Angle 0 negates x for flank R; angle 90 keeps x and takes the y offset off instead of
      // adding it. With oy = 5 and c[2] = 2, flank L gets 7 and flank R gets 3.
      if (headAngle == 0) {
        cells.At(row, 4) = (-x).Value();
        cells.At(row, 5) = y.Value();
      } else if (headAngle == 90) {
        cells.At(row, 4) = x.Value();
        cells.At(row, 5) = (oy - c[2]).Value();
      }
    }
  }
  return cells;
}

ValueArray BuildGenerationPolyline(const PassTables& tables, const ValueArray& noseCentreOutline) {
  const Real pi = Constants().pi;
  const int32_t m = noseCentreOutline.Count(1);
  const int32_t first = noseCentreOutline.LBound(1);
  const auto u = static_cast<int32_t>(PointTableRows(PassCount(tables) - 1, m));
  ValueArray cells = ValueArray::TwoD(1, u, 1, 4);
  for (int32_t i = 0; i < PassCount(tables); ++i) {
    const PassRow& p = tables.passes[static_cast<size_t>(i)];
    const Real phi = p[0] * pi / 180;
    const Real cosPhi = Cos(phi);
    const Real sinPhi = Sin(phi);
    for (int32_t j = 1; j <= m; ++j) {
      const Real x = X(noseCentreOutline, first + j - 1) + p[1];
      const Real y = Y(noseCentreOutline, first + j - 1) + p[2];
      // The shift is already in x and y, so it turns with the outline. At 90 degrees the shifted
      // point (1, 0) becomes (0, 1).
      const Real gx = x * cosPhi - y * sinPhi;
      const Real gy = x * sinPhi + y * cosPhi;
      const int32_t row = (m + 2) * i + j;
      cells.At(row, 1) = gx.Value();
      cells.At(row, 2) = gy.Value();
      cells.At(row, 3) = (-gx).Value();
      cells.At(row, 4) = gy.Value();
    }
  }
  return cells;
}

}  // namespace palvex::generation
