// The cutting-edge points of the section: in the axial plane, and as half chords of a plane
// parallel to an end mill's axis.
#include <vector>

#include "geometry/gear_formulas.h"
#include "profiles/tool_shape.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
namespace {

constexpr int32_t kFlankSegments = 10;
constexpr int32_t kNoseSegments = 10;
constexpr int32_t kLastEdgePoint = 2 * (kFlankSegments + kNoseSegments) + 1;

// Half chord at distance s of a circle of radius w.
double HalfChord(Real s, Real w) { return (w * Sin(GearFormulas::ArcCos(s / w))).Value(); }

// The section's edge in steps: the flank below the nose in kFlankSegments lengths dz, the nose
// arc in kNoseSegments angles da.
struct EdgeSteps {
  Real a;   // taper angle
  Real r;   // nose radius
  Real h;   // half the flat part of the tip
  Real fr;  // half width at the flank root
  Real td;  // depth of the nose's tangent point
  Real dz;
  Real da;
};

EdgeSteps StepsOf(const ToolShape& tool) {
  EdgeSteps e;
  e.a = tool.TaperAngleRad();
  e.r = tool.NoseRadius();
  e.h = Real(tool.FlatTipWidth()) / 2;
  e.fr = tool.FlankRootHalfWidth();
  e.td = e.r - e.r * Sin(e.a);
  e.dz = (tool.CutLength() - e.td) / kFlankSegments;
  e.da = (Real(Constants().pi) / 2 - e.a) / kNoseSegments;
  return e;
}

}  // namespace

PointArray ToolShape::EdgePoints() const {
  if (!ShapeChecksPass()) EndProgram();
  const Real R = toolRadius_;
  const auto [a, r, h, fr, td, dz, da] = StepsOf(*this);
  const Real tanA = Tan(a);

  TurnedPointList work(3, kLastEdgePoint);
  auto set = [&work](int32_t point, Real x, Real y) {
    work.Set(point, 0, x.Value());
    work.Set(point, 1, y.Value());
    work.SetWholeZero(point, 2);
  };
  for (int32_t k = 0; k <= kFlankSegments; ++k) set(k, fr - dz * k * tanA, cutLength_ - dz * k - R);
  for (int32_t k = 1; k <= kNoseSegments; ++k)
    set(kFlankSegments + k, h + r * Cos(a + da * k), r - r * Sin(a + da * k) - R);

  constexpr int32_t N = kFlankSegments + kNoseSegments;
  int32_t last = N, top = 2 * N + 1;
  // Without a flat part of the tip both sides share the tip centre.
  if (Abs(work.Get(N, 0)) < 1e-6) {
    work.SetWholeZero(N, 0);
    last = N - 1;
    top = 2 * N;
  }
  for (int32_t i = last; i >= 0; --i) set(N + last - i + 1, -work.Get(i, 0), work.Get(i, 1));
  return work.CutAndTurn(top);
}

PointArray ToolShape::EdgePointsBySpacing(double spacing) const {
  if (!ShapeChecksPass()) EndProgram();
  const Real s = spacing;
  const auto [a, r, h, fr, td, dz, da] = StepsOf(*this);

  TurnedPointList work(2, kLastEdgePoint);
  std::vector<bool> cut(kLastEdgePoint + 1, false);
  auto set = [&](int32_t point, Real x, Real y) {
    work.Set(point, 0, x.Value());
    work.Set(point, 1, y.Value());
    cut[point] = true;
  };
  int32_t last = 0;
  if (taperAngle_ == 0) {
    // The flank is the cylinder itself: its two ends are cut whatever the spacing.
    const Real x = HalfChord(s, fr);
    set(0, x, cutLength_);
    set(1, x, r != 0 ? td : Real(0.0));
    last = 1;
    if (r != 0) {
      for (int32_t k = 1; k <= kNoseSegments; ++k) {
        const Real w = fr - (r - r * Cos(da * k));
        if (Abs(s) <= w) {
          set(k + 1, HalfChord(s, w), r - r * Sin(da * k));
          last = k + 1;
        }
      }
    }
  } else {
    const Real tanA = Tan(a);
    for (int32_t k = 0; k <= kFlankSegments; ++k) {
      const Real w = fr - dz * k * tanA;
      if (Abs(s) <= w) {
        set(k, HalfChord(s, w), cutLength_ - dz * k);
        last = k;
      }
    }
    if (r != 0) {
      const int32_t base = last;
      for (int32_t k = 1; k <= kNoseSegments; ++k) {
        const Real w = h + r * Cos(a + da * k);
        if (Abs(s) <= w) {
          set(base + k, HalfChord(s, w), r - r * Sin(a + da * k));
          last = base + k;
        }
      }
    }
  }
  for (int32_t i = last; i >= 0; --i) {
    const int32_t mirror = 2 * last - i + 1;
    if (cut[i]) {
      set(mirror, -work.Get(i, 0), work.Get(i, 1));
    } else {
      // A point not cut mirrors as the host negates an empty element: x 0, y empty.
      work.SetWholeZero(mirror, 0);
    }
  }
  return work.CutAndTurn(2 * last + 1);
}

}  // namespace palvex
