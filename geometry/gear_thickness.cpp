// The gear's profile shift from its thickness kind, and what is built directly on it.
#include <string>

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
using namespace vb;

bool Gear::HasEvenTeeth() const { return GearFormulas::IsEvenTeethCount(TeethCount()); }
double Gear::OddTeethFactor() const { return Cos(Div(Div(Constants().pi, 2), TeethCount())); }

double Gear::NormalProfileShift() const {
  // The four kinds of the sheet are the library's; only the gear knows the arc thickness.
  Value sheetKind = GearFormulas::ProfileShiftFromThicknessSpec(TeethCount(), NormalModule(), NormalPressureAngle(),
                                                                HelixAngle(), ThicknessValue(), MeasureParameter(),
                                                                ThicknessKind());
  if (!sheetKind.IsEmpty()) return sheetKind.AsDouble();
  if (ThicknessKind() == ThicknessInputKind::kPitchArcThickness) {
    double s = Div(ThicknessValue(), TransverseModule());
    return Div(Sub(s, Div(Constants().pi, 2)), Mul(2, Tan(NormalPressureAngleRad())));
  }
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
