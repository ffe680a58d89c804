// The hob tooth outline in the normal and transverse sections and the rack's rolling positions.
#include "profiles/hob_profile.h"
#include "geometry/presence_flag.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"

namespace palvex {
namespace {

void SetPoint(PointArray& a, int32_t row, double x, double y) {
  a.At(row, 0) = Value(x);
  a.At(row, 1) = Value(y);
}

double X(const PointArray& a, int32_t row) { return a.At(row, 0).AsDouble(); }
double Y(const PointArray& a, int32_t row) { return a.At(row, 1).AsDouble(); }

}  // namespace

PointArray HobProfile::ToothOutline(double step) {
  NormaliseChamferAndProtuberance();
  const double flankAngle = protuberance_ != PresenceFlag::kAbsent ? PressureAngleRad() - ProtuberanceAngleRad() : 0;
  const int16_t n = vb::CInt(vb::WorksheetFunction::RoundUp(vb::Div(90 - pressureAngle_, step), 0) - 1);

  const double alpha = PressureAngleRad();
  const double tanAlpha = vb::Tan(alpha);
  const double p = vb::Div(Constants().pi * normalModule_, 2);
  const double B = BottomLandWidth();
  const double Rp = ProtuberanceRise();
  const double H = wholeDepth_, hc = chamferDepth_, hp = protuberanceDepth_, r = tipRadius_;
  const double tangentDepth = TipRadiusTangentDepth();

  PointArray a = DirectPointArray(2 * static_cast<int32_t>(n) + 14, 2);
  // Right half, from the far end of the bottom land up to the tip line.
  SetPoint(a, 0, p + B, H - DatumDepth());
  SetPoint(a, 1, p - B, Y(a, 0));
  SetPoint(a, 2, X(a, 1) - (H - hc) * vb::Tan(ChamferAngleRad()), Y(a, 1) - (H - hc));
  SetPoint(a, 3, X(a, 2) - (hc - hp) * tanAlpha, Y(a, 2) - (hc - hp));
  SetPoint(a, 4, X(a, 3) - Rp * vb::Tan(flankAngle), Y(a, 3) - Rp);
  const double offsetFlank = (hp - tangentDepth) - Rp;
  SetPoint(a, 5, X(a, 4) - offsetFlank * tanAlpha, Y(a, 4) - offsetFlank);
  const double cx = X(a, 5) - r * vb::Cos(alpha);
  const double cy = Y(a, 5) + r * vb::Sin(alpha);
  for (int32_t i = 1; i <= n; ++i) {
    const double gamma = (pressureAngle_ + i * step) * Constants().piOver180;
    SetPoint(a, 5 + i, cx + r * vb::Cos(gamma), cy - r * vb::Sin(gamma));
  }
  SetPoint(a, n + 6, cx, cy - r);
  // Left half: the mirror, run on over the tip to the other bottom land.
  for (int32_t i = 0; i <= n + 6; ++i) SetPoint(a, n + 7 + i, -X(a, n + 6 - i), Y(a, n + 6 - i));
  return a;
}

PointArray HobProfile::TransverseToothOutline(double step, double beta, double x) {
  PointArray a = ToothOutline(step);
  const double cosBeta = vb::Cos(vb::Div(beta * Constants().pi, 180));
  const double shift = normalModule_ * x;
  for (int32_t row = a.LBound(1); row <= a.UBound(1); ++row)
    SetPoint(a, row, vb::Div(X(a, row), cosBeta), Y(a, row) + shift);
  return a;
}

PointArray HobProfile::RackPositions(double step, double z, double beta, double x, double f1, double f2) {
  const double pi = Constants().pi;
  const double rp = vb::Div(vb::Div(z * normalModule_, vb::Cos(vb::Div(beta * pi, 180))), 2);
  const PointArray outline = TransverseToothOutline(step, beta, x);
  const int32_t M = outline.UBound(1);
  const double rollAngle = vb::Div(vb::Div(2 * pi, z) * f1, f2);
  const double rollLength = rp * rollAngle;
  const double rf = vb::Div(GeneratedRootDiameter(z, beta, x), 2);
  // Enough positions on each side to travel over the half chord of the tip circle at the root
  // line plus one tooth thickness.
  const double halfChord = vb::Sqr((rf + wholeDepth_) * (rf + wholeDepth_) - rf * rf);
  const int16_t N = vb::CInt(vb::Int(vb::Div(halfChord + toothThickness_, rollLength)) + 1);

  const int32_t stride = vb::CLng(static_cast<double>(M) + 2);
  PointArray positions = DirectPointArray(vb::CLng(2.0 * N * stride + M + 1), 2);
  for (int32_t i = -N; i <= N; ++i) {
    const double si = i * rollLength;
    const double phi = vb::Div(si, rp);
    const double c = vb::Cos(phi), s = vb::Sin(phi);
    const int32_t first = (N + i) * stride;
    for (int32_t j = 0; j <= M; ++j) {
      const double X1 = si + X(outline, j);
      const double Y1 = rp + Y(outline, j);
      SetPoint(positions, first + j, X1 * c - Y1 * s, X1 * s + Y1 * c);
    }
  }
  return positions;
}

}  // namespace palvex
