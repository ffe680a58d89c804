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
#include "runtime/vb_math.h"

namespace palvex::generation {
namespace {

using roughing::RunObject;
using vb::Cos;
using vb::Div;
using vb::Sin;
using vb::Tan;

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
  const double pi = Constants().pi;
  const double z = gear.TeethCount(), beta = gear.HelixAngle(), x = gear.NormalProfileShift();
  const double mn = gear.NormalModule();
  const double dch = s.chamferStartDiameter, da = s.outsideDiameter, ach = s.chamferPressureAngle;

  s.rootDiameter = hob.GeneratedRootDiameter(z, beta, x);
  if (ChamferInputsRefused(gear, s)) return;
  s.tables.passes.assign(1, PassRow{});
  s.tables.coordinates.assign(1, CoordinateRow{});

  // Gear A: the gear at the chamfer's pressure angle, whose involute the chamfer follows.
  const Gear gearA = GearOf(z, mn, ach, beta);
  const double depth = hob.ChamferDepthForDiameter(z, beta, x, dch);
  if (depth == HobProfile::kNotFound) {
    Refused(kChamferDepthNotFound);
    return;
  }
  hob.SetChamferDepth(depth);

  // Gear B: gear A as a cutter of the end mill's taper angle sees it.
  const double at = tool.TaperAngle();
  const Gear gearB = GearOf(z, vb::CDbl(GearFormulas::EquivalentGearForCutter(mn, ach, beta, at, "mn", 0, 30)), at,
                            vb::CDbl(GearFormulas::EquivalentGearForCutter(mn, ach, beta, at, "beta", 0, 30)));

  const double atA = gearA.TransversePressureAngle();
  const double dbA = gearA.BaseDiameter();
  // Chamfer point C on the circle of the start diameter.
  const double phi = GearFormulas::ArcCos(Div(dbA, dch)) - atA;
  const double yC = dch / 2 * Sin(phi);
  const double xC = dch / 2 * Cos(phi);
  // Half width of the chamfered hob tooth at the height of C, in the transverse section.
  const double hC = Div((xC - s.rootDiameter / 2 - hob.ChamferDepth()) * Tan(hob.ChamferAngleRad()) +
                            hob.ChamferDepth() * Tan(hob.PressureAngleRad()) + hob.TipWidth() / 2,
                        Cos(gear.HelixAngleRad()));
  s.chamferAngleOffset = Div((hC + yC) * 360, gear.PitchDiameter() * pi);

  // The chamfer line through C, x = m y + c, meets the outside circle at (y1, x1).
  const double m = Div(-1, Tan(atA));
  const double c = xC - m * yC;
  const double y1 = vb::CDbl(GeometryHelpers::QuadraticRoot(vb::Pow(m, 2) + 1, 2 * m * c,
                                                            vb::Pow(c, 2) - vb::Pow(da / 2, 2), "minus"));
  const double x1 = vb::Sqr(vb::Pow(da / 2, 2) - vb::Pow(y1, 2));

  // Turned into gear B's transverse section, where the end mill's flank is straight.
  const double delta = atA - gearB.TransversePressureAngle();
  const double theta1 = s.chamferAngleOffset + delta * 180 / pi;
  const double yR = y1 * Cos(-delta) - x1 * Sin(-delta);
  const double xR = y1 * Sin(-delta) + x1 * Cos(-delta);

  const double hw = tool.HalfWidthAtDepth(s.useLength);
  const double cB = Cos(gearB.HelixAngleRad());
  const double a = yR + Div(hw, cB);  // tool axis
  const double b = xR - s.useLength;  // tool tip radius
  s.tables.passes[0] = {theta1, a - Div(tool.TipWidth(), cB) / 2, b};

  const double psi = headAngle * pi / 180;
  const double cL = theta1 - headAngle;
  const double aL = a * Cos(psi) - b * Sin(psi);
  const double bL = a * Sin(psi) + b * Cos(psi);
  CoordinateRow& row = s.tables.coordinates[0];
  row = {cL, aL, bL, 0, 0, 0};
  if (headAngle == 0) {
    row[3] = -cL;
    row[4] = -aL;
    row[5] = bL;
  }

  s.equivalentHelixAngle = gearB.HelixAngle();
  s.toolTilt = 0;
}

}  // namespace palvex::generation
