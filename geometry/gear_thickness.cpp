// The gear's profile shift from its thickness kind, and what is built directly on it.
#include <string>

#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "host/application.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"
#include "runtime/vb_strings.h"

namespace palvex {
using GearFormulas::ArcCos;
using GearFormulas::ArcSin;
using GearFormulas::detail::Squared;
using namespace vb;

bool Gear::HasEvenTeeth() const { return GearFormulas::IsEvenTeethCount(TeethCount()); }
double Gear::OddTeethFactor() const { return Cos(Div(Div(Constants().pi, 2), TeethCount())); }

double Gear::NormalProfileShift() const {
  const double pi = Constants().pi;
  const std::string& kind = ThicknessKind();
  const double v = ThicknessValue();
  const double z = TeethCount(), mn = NormalModule();
  if (kind == ThicknessInputKind::kNormalShift) return v;
  if (kind == ThicknessInputKind::kTransverseShift) return Div(v, Cos(HelixAngleRad()));
  if (kind == ThicknessInputKind::kOverBall) {
    const double an = NormalPressureAngleRad(), dp = MeasureParameter();
    double m = v;
    if (!HasEvenTeeth()) m = Add(Div(Sub(m, dp), OddTeethFactor()), dp);
    double root = Sqr(Sub(1, Mul(Squared(Cos(an)), Squared(Sin(HelixAngleRad())))));
    double phi = ArcCos(Div(Mul(Mul(z, mn), Cos(an)), Mul(Sub(m, dp), root)));
    double rolled = Mul(z, Sub(Sub(Tan(phi), phi), Involute(TransversePressureAngle())));
    double top = Add(Sub(rolled, Div(dp, Mul(mn, Cos(an)))), Div(pi, 2));
    return Div(top, Mul(2, Tan(an)));
  }
  if (kind == ThicknessInputKind::kSpan) {
    const double an = NormalPressureAngleRad(), k = MeasureParameter();
    double arcs = Add(Mul(pi, Sub(k, 0.5)), Mul(z, Involute(TransversePressureAngle())));
    return Div(Sub(v, Mul(Mul(mn, Cos(an)), arcs)), Mul(Mul(2, mn), Sin(an)));
  }
  if (kind == ThicknessInputKind::kPitchArcThickness)
    return Div(Sub(Div(v, TransverseModule()), Div(pi, 2)), Mul(2, Tan(NormalPressureAngleRad())));
  host::App().UserDialogs().MsgBox(std::string("歯厚入力選択が正しく有りません。") + kCrLf + "処理を中止します。");
  EndProgram();
}

double Gear::TransverseProfileShift() const { return Mul(NormalProfileShift(), Cos(HelixAngleRad())); }

double Gear::BaseSpaceAngle() const {
  const double pi = Constants().pi, z = TeethCount(), at = TransversePressureAngle();
  double half = Sub(Div(pi, z), Mul(2, Involute(at)));
  return Sub(half, Div(Mul(Mul(4, Tan(at)), TransverseProfileShift()), z));
}

double Gear::BaseSpaceAngleDeg() const { return Div(Mul(BaseSpaceAngle(), 180), Constants().pi); }

double Gear::ProfileShiftFromBaseSpaceAngle(double angleDeg) const {
  const double pi = Constants().pi, z = TeethCount();
  double theta = Div(Mul(angleDeg, pi), 180);
  double top = Sub(Sub(pi, Mul(Mul(2, z), Involute(TransversePressureAngle()))), Mul(z, theta));
  return Div(top, Mul(4, Tan(NormalPressureAngleRad())));
}

double Gear::ToothThicknessAtDiameter(double dx) const {
  const double pi = Constants().pi, z = TeethCount(), at = TransversePressureAngle();
  double spaceB = Sub(Div(Sub(pi, Mul(Mul(4, TransverseProfileShift()), Tan(at))), z), Mul(2, Involute(at)));
  double phiX = ArcCos(Div(BaseDiameter(), dx));
  return Mul(dx, Sub(Sub(Div(pi, z), Div(spaceB, 2)), Involute(phiX)));
}

double Gear::BaseSpaceAngleAlongHelix(double length) const {
  const double bb = BaseHelixAngle();
  double narrowing = Div(Mul(Mul(length, Tan(bb)), Sin(bb)), Div(BaseDiameter(), 2));
  return Div(Mul(Sub(BaseSpaceAngle(), narrowing), 180), Constants().pi);
}

namespace {
// The helix and transverse pressure angles of the gear that a cutter of pressure angle
// cutterRad sees: same base helix, same transverse base pitch.
struct EquivalentAngles {
  double helix;
  double transverse;
};
EquivalentAngles Equivalent(const Gear& g, double cutterRad) {
  double helix = ArcSin(Div(Sin(g.BaseHelixAngle()), Cos(cutterRad)));
  return {helix, Atn(Div(Tan(cutterRad), Cos(helix)))};
}
}  // namespace

double Gear::EquivalentHelixAngle(double cutterPressureAngleDeg) const {
  double cutter = Div(Mul(cutterPressureAngleDeg, Constants().pi), 180);
  return Div(Mul(Equivalent(*this, cutter).helix, 180), Constants().pi);
}

double Gear::EquivalentNormalModule(double cutterPressureAngleDeg) const {
  double cutter = Div(Mul(cutterPressureAngleDeg, Constants().pi), 180);
  double k = Div(Mul(NormalModule(), Cos(TransversePressureAngle())), Cos(HelixAngleRad()));
  EquivalentAngles e = Equivalent(*this, cutter);
  return Div(Mul(k, Cos(e.helix)), Cos(e.transverse));
}

}  // namespace palvex
