#include "generation/result_points.h"

#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::generation {
namespace {

int32_t PassCount(const PassTables& tables) { return static_cast<int32_t>(tables.passes.size()); }

double X(const ValueArray& outline, int32_t j) { return vb::CDbl(outline.At(j, 1)); }
double Y(const ValueArray& outline, int32_t j) { return vb::CDbl(outline.At(j, 2)); }

}  // namespace

int64_t PointTableRows(int32_t lastPassIndex, int32_t outlinePoints) {
  return static_cast<int64_t>(lastPassIndex) * (outlinePoints + 2) + outlinePoints;
}

ValueArray BuildPassPositionTable(const PassTables& tables, const ValueArray& rotatedOutline, int16_t headAngle) {
  const int32_t m = rotatedOutline.Count(1);
  const int32_t first = rotatedOutline.LBound(1);
  const auto u = static_cast<int32_t>(PointTableRows(PassCount(tables) - 1, m));
  ValueArray cells = ValueArray::TwoD(1, u, 1, 5);
  for (int32_t i = 0; i < PassCount(tables); ++i) {
    const CoordinateRow& c = tables.coordinates[static_cast<size_t>(i)];
    for (int32_t j = 1; j <= m; ++j) {
      const double ox = X(rotatedOutline, first + j - 1);
      const double oy = Y(rotatedOutline, first + j - 1);
      const double x = ox + c[1];
      const double y = oy + c[2];
      const int32_t row = (m + 2) * i + j;
      cells.At(row, 1) = c[0];
      cells.At(row, 2) = x;
      cells.At(row, 3) = y;
      if (headAngle == 0) {
        cells.At(row, 4) = -x;
        cells.At(row, 5) = y;
      } else if (headAngle == 90) {
        cells.At(row, 4) = x;
        cells.At(row, 5) = oy - c[2];
      }
    }
  }
  return cells;
}

ValueArray BuildGenerationPolyline(const PassTables& tables, const ValueArray& noseCentreOutline) {
  const double pi = Constants().pi;
  const int32_t m = noseCentreOutline.Count(1);
  const int32_t first = noseCentreOutline.LBound(1);
  const auto u = static_cast<int32_t>(PointTableRows(PassCount(tables) - 1, m));
  ValueArray cells = ValueArray::TwoD(1, u, 1, 4);
  for (int32_t i = 0; i < PassCount(tables); ++i) {
    const PassRow& p = tables.passes[static_cast<size_t>(i)];
    const double phi = p[0] * pi / 180;
    const double cosPhi = vb::Cos(phi);
    const double sinPhi = vb::Sin(phi);
    for (int32_t j = 1; j <= m; ++j) {
      const double x = X(noseCentreOutline, first + j - 1) + p[1];
      const double y = Y(noseCentreOutline, first + j - 1) + p[2];
      const double gx = x * cosPhi - y * sinPhi;
      const double gy = x * sinPhi + y * cosPhi;
      const int32_t row = (m + 2) * i + j;
      cells.At(row, 1) = gx;
      cells.At(row, 2) = gy;
      cells.At(row, 3) = -gx;
      cells.At(row, 4) = gy;
    }
  }
  return cells;
}

}  // namespace palvex::generation
