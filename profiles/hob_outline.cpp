// The hob tooth outline in the normal and transverse sections and the rack's rolling positions.
#include "profiles/hob_profile.h"
#include "geometry/presence_flag.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"

namespace palvex {
namespace {

void SetPoint(PointArray& a, int32_t row, Real x, Real y) {
  a.At(row, 0) = Value(x.Value());
  a.At(row, 1) = Value(y.Value());
}

Real X(const PointArray& a, int32_t row) { return a.At(row, 0).AsDouble(); }
Real Y(const PointArray& a, int32_t row) { return a.At(row, 1).AsDouble(); }

}  // namespace

PointArray HobProfile::ToothOutline(double step) {
  NormaliseChamferAndProtuberance();
  const Real flankAngle =
      protuberance_ != PresenceFlag::kAbsent ? Real(PressureAngleRad()) - ProtuberanceAngleRad() : Real(0);
  const Real pointCount = vb::WorksheetFunction::RoundUp(((90 - Real(pressureAngle_)) / step).Value(), 0);
  const int16_t n = CInt(pointCount - 1);

  const Real alpha = PressureAngleRad();
  const Real tanAlpha = Tan(alpha);
  const Real p = Real(Constants().pi) * normalModule_ / 2;
  const Real B = BottomLandWidth();
  const Real Rp = ProtuberanceRise();
  const Real H = wholeDepth_, hc = chamferDepth_, hp = protuberanceDepth_, r = tipRadius_;
  const Real tangentDepth = TipRadiusTangentDepth();

  PointArray a = DirectPointArray(2 * static_cast<int32_t>(n) + 14, 2);
  // Right half, from the far end of the bottom land up to the tip line.
  SetPoint(a, 0, p + B, H - DatumDepth());
  SetPoint(a, 1, p - B, Y(a, 0));
  SetPoint(a, 2, X(a, 1) - (H - hc) * Tan(ChamferAngleRad()), Y(a, 1) - (H - hc));
  SetPoint(a, 3, X(a, 2) - (hc - hp) * tanAlpha, Y(a, 2) - (hc - hp));
  SetPoint(a, 4, X(a, 3) - Rp * Tan(flankAngle), Y(a, 3) - Rp);
  const Real offsetFlank = hp - tangentDepth - Rp;
  SetPoint(a, 5, X(a, 4) - offsetFlank * tanAlpha, Y(a, 4) - offsetFlank);
  const Real cx = X(a, 5) - r * Cos(alpha);
  const Real cy = Y(a, 5) + r * Sin(alpha);
  for (int32_t i = 1; i <= n; ++i) {
    const Real gamma = (pressureAngle_ + i * Real(step)) * Constants().piOver180;
    SetPoint(a, 5 + i, cx + r * Cos(gamma), cy - r * Sin(gamma));
  }
  SetPoint(a, n + 6, cx, cy - r);
  // Left half: the mirror, run on over the tip to the other bottom land.
  for (int32_t i = 0; i <= n + 6; ++i) SetPoint(a, n + 7 + i, -X(a, n + 6 - i), Y(a, n + 6 - i));
  return a;
}

PointArray HobProfile::TransverseToothOutline(double step, double beta, double x) {
  PointArray a = ToothOutline(step);
  const Real cosBeta = Cos(Real(beta) * Constants().pi / 180);
  const Real shift = Real(normalModule_) * x;
  for (int32_t row = a.LBound(1); row <= a.UBound(1); ++row)
    SetPoint(a, row, X(a, row) / cosBeta, Y(a, row) + shift);
  return a;
}

PointArray HobProfile::RackPositions(double step, double z, double beta, double x, double f1, double f2) {
  const Real pi = Constants().pi;
  const Real rp = Real(z) * normalModule_ / Cos(beta * pi / 180) / 2;
  const PointArray outline = TransverseToothOutline(step, beta, x);
  const int32_t M = outline.UBound(1);
  const Real rollAngle = 2 * pi / z * f1 / f2;
  const Real rollLength = rp * rollAngle;
  const Real rf = Real(GeneratedRootDiameter(z, beta, x)) / 2;
  // Enough positions on each side to travel over the half chord of the tip circle at the root
  // line plus one tooth thickness.
  const Real halfChord = Sqr((rf + wholeDepth_) * (rf + wholeDepth_) - rf * rf);
  const int16_t N = CInt(Int((halfChord + toothThickness_) / rollLength) + 1);

  const int32_t stride = CLng(Real(M) + 2);
  PointArray positions = DirectPointArray(CLng(Real(2.0) * N * stride + M + 1), 2);
  for (int32_t i = -N; i <= N; ++i) {
    const Real si = i * rollLength;
    const Real phi = si / rp;
    const Real c = Cos(phi), s = Sin(phi);
    const int32_t first = (N + i) * stride;
    for (int32_t j = 0; j <= M; ++j) {
      const Real X1 = si + X(outline, j);
      const Real Y1 = rp + Y(outline, j);
      SetPoint(positions, first + j, X1 * c - Y1 * s, X1 * s + Y1 * c);
    }
  }
  return positions;
}

}  // namespace palvex
