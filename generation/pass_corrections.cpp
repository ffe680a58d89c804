#include "generation/pass_corrections.h"

#include "geometry/geometry_helpers.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"
#include "runtime/vb_math.h"

namespace palvex::generation {
namespace {

// Points at each end of the outline that never take part: the drawn shank, not the cutting edge.
constexpr int32_t kSkippedEndPoints = 5;

struct ToolPoint {
  Real x;
  Real y;
};

// The outline points that take part, 6 .. m - 5.
std::vector<ToolPoint> CuttingPoints(const ValueArray& outline) {
  const int32_t first = outline.LBound(1);
  const int32_t xColumn = outline.LBound(2);
  const int32_t m = outline.Count(1);
  std::vector<ToolPoint> points;
  for (int32_t j = 1; j <= m - 2 * kSkippedEndPoints; ++j) {
    const int32_t row = first + j + kSkippedEndPoints - 1;
    points.push_back({vb::CDbl(outline.At(row, xColumn)), vb::CDbl(outline.At(row, xColumn + 1))});
  }
  return points;
}

// The tool point (x, y) of the pass turned about the gear axis by phi.
ToolPoint InGearFrame(const ToolPoint& o, const PassRow& pass, Real phi) {
  const Real x = o.x + pass[1];
  const Real y = o.y + pass[2];
  return {x * Cos(phi) - y * Sin(phi), x * Sin(phi) + y * Cos(phi)};
}

// Raises `excess` to the depth of the point below the target, over every segment of the
// target's leading run of decreasing x that brackets the point's x strictly.
void MeasureBelowTarget(const ToolPoint& p, const TargetProfile& target, Real& excess) {
  for (size_t k = 0; k + 1 < target.Count(); ++k) {
    const Real xk = target.x[k], xNext = target.x[k + 1];
    if (xk < xNext) break;
    if (xk > p.x && p.x > xNext) {
      const Real rise = (Real(target.y[k + 1]) - target.y[k]) * (p.x - xk) / (xNext - xk);
      const Real yt = target.y[k] + rise;
      if (yt > p.y && yt - p.y > excess) excess = yt - p.y;
    }
  }
}

Real Radius(Real x, Real y) { return Sqr(Pow(x, 2) + Pow(y, 2)); }

void RecomputeCoordinates(PassTables& tables, const CoordinateFrame& frame) {
  for (size_t i = 0; i < tables.passes.size(); ++i) tables.coordinates[i] = CoordinateRowOf(tables.passes[i], frame);
}

}  // namespace

TargetProfile ReadTargetProfile(host::Worksheet& chartData, TargetCount count) {
  const int32_t last = chartData.Cells(chartData.RowsCount(), kTargetXColumn)->End(host::EndDirection::Up)->Row();
  const double quarter = (last - kTargetFirstRow) / 4.0;
  const int32_t t = count == TargetCount::Rounded ? vb::CLng(quarter) : static_cast<int32_t>(vb::Fix(quarter));
  TargetProfile target;
  if (t < 1) return target;
  // One read of the rows used, L - t + 1 .. L.
  const int32_t top = last - t + 1;
  const Value block =
      chartData.Range(chartData.Cells(top, kTargetXColumn), chartData.Cells(last, kTargetYColumn))->GetValue();
  const ValueArray& cells = block.AsArray();
  for (int32_t k = 1; k <= t; ++k) {
    const int32_t row = last + 1 - k - top + cells.LBound(1);
    target.x.push_back(vb::CDbl(cells.At(row, cells.LBound(2))));
    target.y.push_back(vb::CDbl(cells.At(row, cells.LBound(2) + 1)));
  }
  return target;
}

TargetProfile EntriesAboveFirst(const TargetProfile& target) {
  TargetProfile kept;
  if (target.Count() == 0) return kept;
  const Real reference = target.y[0];
  for (size_t k = 0; k < target.Count(); ++k) {
    if (target.y[k] > reference + reference / 10000) {
      kept.x.push_back(target.x[k]);
      kept.y.push_back(target.y[k]);
    }
  }
  return kept;
}

void CorrectAlongX(PassTables& tables, const ValueArray& noseCentreOutline, const TargetProfile& target,
                   const CoordinateFrame& frame) {
  const Real pi = Constants().pi;
  const std::vector<ToolPoint> tool = CuttingPoints(noseCentreOutline);
  for (PassRow& pass : tables.passes) {
    const Real phi = pass[0] * pi / 180;
    Real excess = 0;
    for (const ToolPoint& o : tool) MeasureBelowTarget(InGearFrame(o, pass, phi), target, excess);
    // Lifts every point of the pass by the excess along the gear's y axis.
    pass[1] = (pass[1] + excess * Sin(phi)).Value();
    pass[2] = (pass[2] + excess * Cos(phi)).Value();
  }
  RecomputeCoordinates(tables, frame);
}

void CorrectAlongAlpha(PassTables& tables, const ValueArray& noseCentreOutline, const TargetProfile& target,
                       const CoordinateFrame& frame, double at) {
  const Real pi = Constants().pi;
  const Real back = -at;
  std::vector<ToolPoint> tool = CuttingPoints(noseCentreOutline);
  for (ToolPoint& o : tool) o = {o.x * Cos(back) - o.y * Sin(back), o.y * Cos(back) + o.x * Sin(back)};
  for (PassRow& pass : tables.passes) {
    // The frame of the pass turned back by its C angle and the transverse pressure angle: the
    // normal of the flank at the pressure angle is its y axis.
    const Real psi = pass[0] * pi / 180 + at;
    TargetProfile turned;
    for (size_t k = 0; k < target.Count(); ++k) {
      turned.x.push_back((target.x[k] * Cos(-psi) - target.y[k] * Sin(-psi)).Value());
      turned.y.push_back((target.y[k] * Cos(-psi) + target.x[k] * Sin(-psi)).Value());
    }
    const Real u = pass[1] * Cos(back) - pass[2] * Sin(back);
    const Real v = pass[1] * Sin(back) + pass[2] * Cos(back);
    Real excess = 0;
    for (const ToolPoint& o : tool) MeasureBelowTarget({o.x + u, o.y + v}, turned, excess);
    pass[1] = (pass[1] + -excess * Sin(at)).Value();
    pass[2] = (pass[2] + excess * Cos(at)).Value();
  }
  RecomputeCoordinates(tables, frame);
}

void CorrectAlongC(PassTables& tables, const ValueArray& noseCentreOutline, const TargetProfile& target,
                   const CoordinateFrame& frame) {
  const Real pi = Constants().pi;
  const std::vector<ToolPoint> tool = CuttingPoints(noseCentreOutline);
  std::vector<Real> targetRadius;
  for (size_t k = 0; k < target.Count(); ++k) targetRadius.push_back(Radius(target.x[k], target.y[k]));

  for (PassRow& pass : tables.passes) {
    const Real phi = pass[0] * pi / 180;
    std::vector<ToolPoint> points;
    for (const ToolPoint& o : tool) points.push_back(InGearFrame(o, pass, phi));
    // The most negative turn that brings every rising tool point back to the target's polar
    // angle at its radius; 0 when none lies beyond the target.
    Real excess = 0;
    for (size_t j = 0; j + 1 < points.size(); ++j) {
      if (!(points[j].y < points[j + 1].y)) continue;
      const Real r = Radius(points[j].x, points[j].y);
      const Real ang = Atn(points[j].x / points[j].y);
      for (size_t k = 0; k + 1 < target.Count(); ++k) {
        if (targetRadius[k + 1] <= targetRadius[k]) break;
        if (targetRadius[k] < r && r < targetRadius[k + 1]) {
          const Real angT = GeometryHelpers::LineCircleAngle(r.Value(), Value(target.x[k]), Value(target.y[k]),
                                                              Value(target.x[k + 1]), Value(target.y[k + 1]));
          if (angT > ang && ang - angT < excess) excess = ang - angT;
        }
      }
    }
    const Real a = pass[1], b = pass[2];
    pass[1] = (a * Cos(excess) - b * Sin(excess)).Value();
    pass[2] = (a * Sin(excess) + b * Cos(excess)).Value();
  }
  RecomputeCoordinates(tables, frame);
}

}  // namespace palvex::generation
