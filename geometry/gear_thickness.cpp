// The gear's profile shift from its thickness kind, and what is built directly on it.
#include <string>

#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "host/application.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"
#include "runtime/vb_strings.h"

namespace palvex {
using GearFormulas::ArcCos;
using GearFormulas::ArcSin;
using GearFormulas::detail::InvoluteOf;
using GearFormulas::detail::Rad;
using vb::kCrLf;

bool Gear::HasEvenTeeth() const { return GearFormulas::IsEvenTeethCount(TeethCount()); }
double Gear::OddTeethFactor() const { return Cos(Real(Constants().pi) / 2 / TeethCount()).Value(); }

// Nothing is stored: each call converts the thickness input again, so later changes to the gear's
// data are taken up.
double Gear::NormalProfileShift() const {
  // The four kinds of the sheet are the library's; only the gear knows the arc thickness.
  Value sheetKind = GearFormulas::ProfileShiftFromThicknessSpec(TeethCount(), NormalModule(), NormalPressureAngle(),
                                                                HelixAngle(), ThicknessValue(), MeasureParameter(),
                                                                ThicknessKind());
  // Empty, not zero, marks a kind the library does not convert; a shift of 0 is a valid answer.
  if (!sheetKind.IsEmpty()) return sheetKind.AsDouble();
  if (ThicknessKind() == ThicknessInputKind::kPitchArcThickness) {
    // In units of the transverse module an unshifted tooth has the arc pi / 2, so only the excess
    // counts: s = 3.5, module 2 and a 20 degree normal angle give about 0.246.
    Real s = Real(ThicknessValue()) / TransverseModule();
    return ((s - Real(Constants().pi) / 2) / (2 * Tan(NormalPressureAngleRad()))).Value();
  }
  // EndProgram must not return, because no value follows it.
  host::App().UserDialogs().MsgBox(std::string("歯厚入力選択が正しく有りません。") + kCrLf + "処理を中止します。");
  EndProgram();
}

double Gear::TransverseProfileShift() const { return (Real(NormalProfileShift()) * Cos(HelixAngleRad())).Value(); }

// Angle in radians that a tooth space covers on the base circle. For 20 teeth, 20 degrees, no
// helix and no shift it is 0.15708 - 0.02981 = 0.12727; a positive shift makes it smaller.
double Gear::BaseSpaceAngle() const {
  const Real pi = Constants().pi, z = TeethCount(), at = TransversePressureAngle();
  Real half = pi / z - 2 * InvoluteOf(at);
  return (half - 4 * Tan(at) * TransverseProfileShift() / z).Value();
}

double Gear::BaseSpaceAngleDeg() const { return (Real(BaseSpaceAngle()) * 180 / Constants().pi).Value(); }

// Reverse of BaseSpaceAngleDeg, so the angle is in degrees. It may divide by the normal angle's
// tangent because normal shift times that tangent equals transverse shift times the transverse
// one.
double Gear::ProfileShiftFromBaseSpaceAngle(double angleDeg) const {
  const Real pi = Constants().pi, z = TeethCount();
  Real theta = Rad(angleDeg);
  Real top = pi - 2 * z * InvoluteOf(TransversePressureAngle()) - z * theta;
  return (top / (4 * Tan(NormalPressureAngleRad()))).Value();
}

double Gear::ToothThicknessAtDiameter(double dx) const {
  const Real pi = Constants().pi, z = TeethCount(), at = TransversePressureAngle();
  // Repeats the BaseSpaceAngle formula; change both together.
  Real spaceB = (pi - 4 * Real(TransverseProfileShift()) * Tan(at)) / z - 2 * InvoluteOf(at);
  // dx must not be smaller than the base diameter, or no such angle exists.
  Real phiX = ArcCos(Real(BaseDiameter()) / dx);
  // Arc length, not chord. The 20-tooth gear above with module 1 gives 20 * (0.15708 - 0.06364 -
  // 0.01490) = 1.5708 at its pitch diameter, half the pitch.
  return (dx * (pi / z - spaceB / 2 - InvoluteOf(phiX))).Value();
}

double Gear::BaseSpaceAngleAlongHelix(double length) const {
  const Real bb = BaseHelixAngle();
  // Grows in proportion to length and is zero without a helix. It is in radians, so it is
  // subtracted before the change to degrees.
  Real narrowing = length * Tan(bb) * Sin(bb) / (Real(BaseDiameter()) / 2);
  return ((BaseSpaceAngle() - narrowing) * 180 / Constants().pi).Value();
}

namespace {
// The helix and transverse pressure angles of the gear that a cutter of pressure angle
// cutterRad sees: same base helix, same transverse base pitch.
struct EquivalentAngles {
  // Both angles are in radians; the public methods convert where they return degrees.
  Real helix;
  Real transverse;
};
EquivalentAngles Equivalent(const Gear& g, Real cutterRad) {
  // Requires sin(base helix) not above cos(cutterRad). EquivalentGearForCutter holds the same
  // formulas and must stay in step.
  Real helix = ArcSin(Sin(g.BaseHelixAngle()) / Cos(cutterRad));
  return {helix, Atn(Tan(cutterRad) / Cos(helix))};
}
}  // namespace

double Gear::EquivalentHelixAngle(double cutterPressureAngleDeg) const {
  Real cutter = Rad(cutterPressureAngleDeg);
  return (Equivalent(*this, cutter).helix * 180 / Constants().pi).Value();
}

double Gear::EquivalentNormalModule(double cutterPressureAngleDeg) const {
  Real cutter = Rad(cutterPressureAngleDeg);
  // k is the transverse base pitch divided by pi, which both gears share; the return solves it for
  // the module at the new angles.
  Real k = NormalModule() * Cos(TransversePressureAngle()) / Cos(HelixAngleRad());
  EquivalentAngles e = Equivalent(*this, cutter);
  return (k * Cos(e.helix) / Cos(e.transverse)).Value();
}

}  // namespace palvex
