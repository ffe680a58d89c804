// The single pass of the tip chamfer: where on the flank the chamfer starts, the chamfer line
// from there to the outside circle, and the end mill set against it with its flank touching the
// chamfer at the use length below its tip.
#include "generation/generation_messages.h"
#include "generation/roughing_state.h"
#include "generation/semitop_generation.h"
#include "generation/semitop_messages.h"
#include "geometry/gear_formulas.h"
#include "geometry/geometry_helpers.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {
namespace {

using roughing::RunObject;

bool Refused(const char* reason) {
  ShowMessage(reason, kCalculationStops);
  SemitopState().abortFlag = -1;
  return true;
}

// The checks in their order; the first that holds stops the run after its message.
bool ChamferInputsRefused(const Gear& gear, const SemitopGenerationState& s) {
  const double dch = s.chamferStartDiameter;
  if (dch > s.outsideDiameter) return Refused(kChamferStartAboveOutside);
  if (s.rootDiameter >= dch) return Refused(kChamferStartBelowRoot);
  if (gear.NormalPressureAngle() >= s.chamferPressureAngle) return Refused(kChamferAngleNotAboveHob);
  if (gear.BaseDiameter() > dch) return Refused(kChamferStartBelowBase);
  return false;
}

Gear GearOf(double z, double mn, double an, double beta) {
  Gear g;
  g.SetTeethCount(z);
  g.SetNormalModule(mn);
  g.SetNormalPressureAngle(an);
  g.SetHelixAngle(beta);
  g.SetThicknessKind(ThicknessInputKind::kNormalShift);
  g.SetThicknessValue(0);
  return g;
}

}  // namespace

void SemitopGeneration::ComputeChamferPass(int16_t headAngle) {
  SemitopGenerationState& s = SemitopState();
  const Gear& gear = RunObject(s.gear);
  HobProfile& hob = RunObject(s.hob);
  const ToolShape& tool = RunObject(s.tool);
  const Real pi = Constants().pi;
  const double z = gear.TeethCount(), beta = gear.HelixAngle(), x = gear.NormalProfileShift();
  const double mn = gear.NormalModule();
  const Real dch = s.chamferStartDiameter, da = s.outsideDiameter;
  const double ach = s.chamferPressureAngle;

  s.rootDiameter = hob.GeneratedRootDiameter(z, beta, x);
  if (ChamferInputsRefused(gear, s)) return;
  s.tables.passes.assign(1, PassRow{});
  s.tables.coordinates.assign(1, CoordinateRow{});

  // Gear A: the gear at the chamfer's pressure angle, whose involute the chamfer follows.
  const Gear gearA = GearOf(z, mn, ach, beta);
  const double depth = hob.ChamferDepthForDiameter(z, beta, x, dch.Value());
  if (depth == HobProfile::kNotFound) {
    Refused(kChamferDepthNotFound);
    return;
  }
  hob.SetChamferDepth(depth);

  // Gear B: gear A as a cutter of the end mill's taper angle sees it.
  const double at = tool.TaperAngle();
  const Gear gearB = GearOf(z, vb::CDbl(GearFormulas::EquivalentGearForCutter(mn, ach, beta, at, "mn", 0, 30)), at,
                            vb::CDbl(GearFormulas::EquivalentGearForCutter(mn, ach, beta, at, "beta", 0, 30)));

  const Real atA = gearA.TransversePressureAngle();
  const Real dbA = gearA.BaseDiameter();
  // Chamfer point C on the circle of the start diameter.
  const Real phi = GearFormulas::ArcCos(dbA / dch) - atA;
  const Real yC = dch / 2 * Sin(phi);
  const Real xC = dch / 2 * Cos(phi);
  // Half width of the chamfered hob tooth at the height of C, in the transverse section.
  const Real chamferPart = (xC - Real(s.rootDiameter) / 2 - hob.ChamferDepth()) * Tan(hob.ChamferAngleRad());
  const Real flankPart = hob.ChamferDepth() * Tan(hob.PressureAngleRad());
  const Real hC = (chamferPart + flankPart + Real(hob.TipWidth()) / 2) / Cos(gear.HelixAngleRad());
  const Real chamferAngleOffset = (hC + yC) * 360 / (gear.PitchDiameter() * pi);
  s.chamferAngleOffset = chamferAngleOffset.Value();

  // The chamfer line through C, x = m y + c, meets the outside circle at (y1, x1).
  const Real m = -1 / Tan(atA);
  const Real c = xC - m * yC;
  const Real qa = Pow(m, 2) + 1;
  const Real qb = 2 * m * c;
  const Real qc = Pow(c, 2) - Pow(da / 2, 2);
  const Real y1 = vb::CDbl(GeometryHelpers::QuadraticRoot(qa.Value(), qb.Value(), qc.Value(), "minus"));
  const Real x1 = Sqr(Pow(da / 2, 2) - Pow(y1, 2));

  // Turned into gear B's transverse section, where the end mill's flank is straight.
  const Real delta = atA - gearB.TransversePressureAngle();
  const Real theta1 = chamferAngleOffset + delta * 180 / pi;
  const Real yR = y1 * Cos(-delta) - x1 * Sin(-delta);
  const Real xR = y1 * Sin(-delta) + x1 * Cos(-delta);

  const Real hw = tool.HalfWidthAtDepth(s.useLength);
  const Real cB = Cos(gearB.HelixAngleRad());
  const Real a = yR + hw / cB;  // tool axis
  const Real b = xR - s.useLength;  // tool tip radius
  s.tables.passes[0] = {theta1.Value(), (a - tool.TipWidth() / cB / 2).Value(), b.Value()};

  const Real psi = headAngle * pi / 180;
  const Real cL = theta1 - headAngle;
  const Real aL = a * Cos(psi) - b * Sin(psi);
  const Real bL = a * Sin(psi) + b * Cos(psi);
  CoordinateRow& row = s.tables.coordinates[0];
  row = {cL.Value(), aL.Value(), bL.Value(), 0, 0, 0};
  if (headAngle == 0) {
    row[3] = (-cL).Value();
    row[4] = (-aL).Value();
    row[5] = bL.Value();
  }

  s.equivalentHelixAngle = gearB.HelixAngle();
  s.toolTilt = 0;
}

}  // namespace palvex::generation
