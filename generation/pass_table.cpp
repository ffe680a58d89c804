#include "generation/pass_table.h"

#include <algorithm>

#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"
#include "runtime/real.h"

namespace palvex::generation {
namespace {

Real Pi() { return Constants().pi; }

// Involute roll length from the base circle (diameter db) out to the circle of the diameter.
Real RollRadius(Real diameter, Real db) {
  return Sqr(Pow(diameter / 2, 2) - Pow(db / 2, 2));
}

}  // namespace

PassGeometry ComputePassGeometry(const GearQuantities& gear, const HobAndToolQuantities& hobAndTool,
                                 const PassOptions& options, const ArcSinFunction& arcSin) {
  const Real pi = Pi();
  PassGeometry g;
  g.generatedRootDiameter = hobAndTool.generatedRootDiameter;
  const Real indexAngle = 360 / Real(gear.teethCount) * options.starts / options.flutes;
  g.indexAngle = indexAngle.Value();
  g.leadStep = (indexAngle / 360 * gear.pitchDiameter * pi).Value();

  // Width of the hob tooth at its tip line, then the C angle of the pass at the pitch point,
  // less the flank allowance turned into an angle on the base circle.
  const Real s = hobAndTool.hobToothThickness - 2 * Real(hobAndTool.hobAddendum) * Tan(gear.normalPressureAngle);
  const Real st = s / Cos(gear.helixAngle);
  const Real pitchAngle = st / 2 * 360 / (gear.pitchDiameter * pi);
  const Real allowanceAngle = options.flankAllowance / Cos(gear.baseHelixAngle) * 360 / (gear.baseDiameter * pi);
  g.centreOffsetAngle = (pitchAngle - allowanceAngle).Value();

  const Real tiltDeg = Real(gear.normalPressureAngleDeg) - hobAndTool.taperAngleDeg - options.extraTiltAngleDeg;
  g.toolTiltAngleDeg = tiltDeg.Value();
  const Real tilt = tiltDeg * pi / 180;
  g.toolTiltAngle = tilt.Value();
  g.tiltTransverseAngle = Atn(Tan(tilt) / Cos(gear.helixAngle)).Value();
  g.cutterTilt = arcSin((Cos(tilt) * Sin(gear.helixAngle)).Value());
  return g;
}

PassCounts CountTipPasses(const GearQuantities& gear, double tipDiameter, const PassGeometry& geometry,
                          const PassOptions& options) {
  const Real pi = Pi();
  const Real db = gear.baseDiameter;
  const Real dr = geometry.generatedRootDiameter;
  const Real at = gear.transversePressureAngle;

  // The involute starts at the larger of the base circle and the generated root circle.
  const Real rTip = RollRadius(tipDiameter, db);
  const Real lTip = db > dr ? rTip : rTip - RollRadius(dr, db);
  const Real lp = rTip - RollRadius(gear.pitchDiameter, db);
  const Real a = lp + pi * gear.normalModule / 2 * Cos(at);
  const Real b = lTip - a;

  PassCounts c;
  c.count1 = (Fix(a * Cos(at) / (db * pi) * 360 / geometry.indexAngle) + 1).Value();
  c.count2 = Fix(b * Cos(at) / (db * pi) * 360 / geometry.indexAngle).Value();
  c.count1 = std::max(c.count1, 0.0);
  c.count2 = std::max(c.count2, 0.0);
  if (options.manualCounts) {
    c.nTip = options.manualTipCount;
    c.nRoot = options.manualRootCount;
  } else {
    c.nTip = c.count1;
    c.nRoot = c.count2;
  }
  return c;
}

double ExtraTiltShift(const GearQuantities& gear, double noseRadius, const PassOptions& options) {
  if (!options.extraTilt) return 0;
  const Real pi = Pi();
  const Real an = gear.normalPressureAngle;
  const Real r = options.extraTiltAngleDeg * pi / 180;
  const Real rise = noseRadius * (Tan(pi / 4 - (an - r) / 2) - Tan(pi / 4 - an / 2));
  return ((rise + options.extraTiltAmount / Cos(an)) / Cos(gear.helixAngle)).Value();
}

double FrameTheta(int16_t headAngle, const PassGeometry& geometry) {
  return (headAngle * Pi() / 180 - geometry.tiltTransverseAngle).Value();
}

int32_t LastPassIndex(const PassCounts& counts) {
  const int32_t n = CLng(Real(counts.nTip) + counts.nRoot);
  if (n < 0) RaiseError(kErrSubscript);  // a table of no rows cannot be dimensioned
  return n;
}

CoordinateRow CoordinateRowOf(const PassRow& pass, const CoordinateFrame& frame) {
  const Real pi = Pi();
  const Real a = Real(pass[1]) + frame.tipOffset1;
  const Real b = Real(pass[2]) + frame.tipOffset2;
  const Real c = pass[0] - Real(frame.theta) * 180 / pi;
  const Real at = a * Cos(frame.theta) - b * Sin(frame.theta);
  const Real bt = a * Sin(frame.theta) + b * Cos(frame.theta);
  CoordinateRow row{c.Value(), at.Value(), bt.Value(), 0, 0, 0};
  if (frame.headAngle == 0) {
    row[3] = (-c).Value();
    row[4] = (-at).Value();
    row[5] = bt.Value();
  } else if (frame.headAngle == 90) {
    row[3] = (-180 - c).Value();
    row[4] = at.Value();
    row[5] = (-bt).Value();
  }
  return row;
}

PassTables BuildPassTable(const GearQuantities& gear, const PassGeometry& geometry, const PassCounts& counts,
                          const PassOptions& options, double extraTiltShift, const CoordinateFrame& frame,
                          const std::function<void()>& onShiftCountLowered) {
  const int32_t n = LastPassIndex(counts);
  PassTables t;
  t.passes.assign(static_cast<size_t>(n) + 1, PassRow{});
  t.coordinates.assign(static_cast<size_t>(n) + 1, CoordinateRow{});

  Real k = options.toolShiftPassCount;
  for (int32_t i = 0; i <= n; ++i) {
    Real shift = 0;
    Real shiftLead = 0;
    if (options.toolShift && i <= k) {
      if (k > counts.nTip) {
        onShiftCountLowered();
        k = counts.nTip;
      }
      // The shift runs out linearly from the full amount at pass 0 to nothing at pass k.
      if (k != 0) {
        shift = (k - i) * options.toolShiftAmount / k;
        shiftLead = -Tan(gear.transversePressureAngle) * shift;
      }
    }
    PassRow& p = t.passes[static_cast<size_t>(i)];
    const Real nTip = counts.nTip;
    p[0] = (nTip * geometry.indexAngle - i * Real(geometry.indexAngle) + geometry.centreOffsetAngle).Value();
    p[1] = (nTip * geometry.leadStep - i * Real(geometry.leadStep) + shiftLead - extraTiltShift).Value();
    p[2] = (Real(geometry.generatedRootDiameter) / 2 + shift).Value();
    t.coordinates[static_cast<size_t>(i)] = CoordinateRowOf(p, frame);
  }
  return t;
}

void ReversePassTables(PassTables& tables) {
  std::reverse(tables.passes.begin(), tables.passes.end());
  std::reverse(tables.coordinates.begin(), tables.coordinates.end());
}

}  // namespace palvex::generation
