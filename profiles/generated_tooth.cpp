// The tooth space the rack leaves behind, traced as the envelope of its rolling positions.
#include <vector>

#include "profiles/hob_profile.h"
#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"
#include "runtime/real.h"

namespace palvex {
namespace {

// The store of the first half holds points 0 .. kLastStorePoint.
constexpr int32_t kLastStorePoint = 100000;
// x of a point whose y step met no segment.
constexpr double kNoSegmentX = -999.999;

// The rack positions as plain numbers, for the march's inner loops.
struct Positions {
  std::vector<double> x, y;
  int32_t pointsPerOutline = 0;  // P
  int32_t count = 0;             // K
};

Positions ReadPositions(const PointArray& r) {
  Positions p;
  const int32_t first = r.LBound(1), last = r.UBound(1);
  p.pointsPerOutline = -1;
  for (int32_t row = first; row <= last; ++row) {
    const Value& vx = r.At(row, 0);
    if (vx.IsEmpty()) {
      if (p.pointsPerOutline < 0) p.pointsPerOutline = row;
      p.x.push_back(0);
      p.y.push_back(0);
      continue;
    }
    p.x.push_back(vx.AsDouble());
    p.y.push_back(r.At(row, 1).AsDouble());
  }
  // With a single outline there is no separator; the host's Match would fail the same way.
  if (p.pointsPerOutline < 0) RaiseError(kErrSubscript);
  p.count = CLng((Real(last) + 2) / (Real(p.pointsPerOutline) + 1.0));
  return p;
}

}  // namespace

PointArray HobProfile::GeneratedTooth(double step, double z, double beta, double x, double f1, double f2) {
  const Real pi = Constants().pi;
  const Real mn = normalModule_;
  const Real rp = z * mn / Cos(beta * pi / 180) / 2;
  const Positions R = ReadPositions(RackPositions(step, z, beta, x, f1, f2));
  const Real ra = rp + x * mn + (Real(wholeDepth_) - DatumDepth());
  const Real delta = mn > 0.1 ? Int(mn * 10) / 1000 : Int(mn * 100) / 10000;

  const int32_t P = R.pointsPerOutline;
  const int32_t lastSegment = P / 2 + 1;
  std::vector<Real> gx{ra * Sin(pi / z)}, gy{ra * Cos(pi / z)};
  bool stepInX = true;
  int32_t c = 0;
  bool markerLast = false;
  do {
    ++c;
    if (c > kLastStorePoint) RaiseError(kErrSubscript);
    const Real px = gx[c - 1], py = gy[c - 1];
    Real cx = 0, cy = 0;
    if (stepInX) {
      // Lowest rack segment over this x: the boundary of the material left.
      cx = px - delta;
      cy = ra;
      for (int32_t i = 0; i < R.count; ++i) {
        for (int32_t j = 1; j <= lastSegment; ++j) {
          const int32_t k = i * (P + 1) + j;
          const double x0 = R.x[k - 1], y0 = R.y[k - 1], x1 = R.x[k], y1 = R.y[k];
          if (x1 <= cx && cx <= x0) {
            const Real y = (Real(y1) - y0) / (Real(x1) - x0) * (cx - x0) + y0;
            if (y < cy) cy = y;
            break;
          }
        }
      }
      if (cy - py > delta) stepInX = false;
    }
    if (!stepInX) {
      // Where the boundary is steep in x, step in y and take the outermost segment instead;
      // a point whose x step has just risen too far is taken again this way at once.
      cx = kNoSegmentX;
      cy = py - delta;
      for (int32_t i = 0; i < R.count; ++i) {
        for (int32_t j = 1; j <= lastSegment; ++j) {
          const int32_t k = i * (P + 1) + j;
          const double x0 = R.x[k - 1], y0 = R.y[k - 1], x1 = R.x[k], y1 = R.y[k];
          if (y1 <= cy && cy <= y0) {
            const Real xi = (Real(x1) - x0) / (Real(y1) - y0) * (cy - y0) + x0;
            if (xi >= cx) cx = xi;
            break;
          }
        }
      }
      markerLast = cx == kNoSegmentX;
      if (Abs(cx - px) > delta) stepInX = true;
    }
    gx.push_back(cx);
    gy.push_back(cy);
  } while (gx[c] >= delta);
  // A y step that met no segment ends the march; its marker is no point of the tooth.
  if (markerLast) --c;

  TurnedPointList store(2, 2 * c + 2);
  for (int32_t i = 0; i <= c; ++i) {
    store.Set(i, 0, gx[i].Value());
    store.Set(i, 1, gy[i].Value());
    store.Set(c + 2 + i, 0, (-gx[i]).Value());
    store.Set(c + 2 + i, 1, gy[i].Value());
  }
  return store.CutAndTurn(2 * c + 2);
}

}  // namespace palvex
