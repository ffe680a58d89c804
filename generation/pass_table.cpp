#include "generation/pass_table.h"

#include <algorithm>

#include "runtime/program_constants.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex::generation {
namespace {

using vb::Cos;
using vb::Div;
using vb::Sin;
using vb::Tan;

double Pi() { return Constants().pi; }

// Involute roll length from the base circle (diameter db) out to the circle of the diameter.
double RollRadius(double diameter, double db) {
  return vb::Sqr(vb::Pow(diameter / 2, 2) - vb::Pow(db / 2, 2));
}

}  // namespace

PassGeometry ComputePassGeometry(const GearQuantities& gear, const HobAndToolQuantities& hobAndTool,
                                 const PassOptions& options, const ArcSinFunction& arcSin) {
  const double pi = Pi();
  PassGeometry g;
  g.generatedRootDiameter = hobAndTool.generatedRootDiameter;
  g.indexAngle = Div(Div(360, gear.teethCount) * options.starts, options.flutes);
  g.leadStep = g.indexAngle / 360 * gear.pitchDiameter * pi;

  // Width of the hob tooth at its tip line, then the C angle of the pass at the pitch point,
  // less the flank allowance turned into an angle on the base circle.
  const double s = hobAndTool.hobToothThickness - 2 * hobAndTool.hobAddendum * Tan(gear.normalPressureAngle);
  const double st = Div(s, Cos(gear.helixAngle));
  g.centreOffsetAngle = Div(st / 2 * 360, gear.pitchDiameter * pi) -
                        Div(Div(options.flankAllowance, Cos(gear.baseHelixAngle)) * 360, gear.baseDiameter * pi);

  g.toolTiltAngleDeg = gear.normalPressureAngleDeg - hobAndTool.taperAngleDeg - options.extraTiltAngleDeg;
  g.toolTiltAngle = g.toolTiltAngleDeg * pi / 180;
  g.tiltTransverseAngle = vb::Atn(Div(Tan(g.toolTiltAngle), Cos(gear.helixAngle)));
  g.cutterTilt = arcSin(Cos(g.toolTiltAngle) * Sin(gear.helixAngle));
  return g;
}

PassCounts CountTipPasses(const GearQuantities& gear, double tipDiameter, const PassGeometry& geometry,
                          const PassOptions& options) {
  const double pi = Pi();
  const double db = gear.baseDiameter;
  const double dr = geometry.generatedRootDiameter;
  const double at = gear.transversePressureAngle;

  // The involute starts at the larger of the base circle and the generated root circle.
  const double rTip = RollRadius(tipDiameter, db);
  const double lTip = db > dr ? rTip : rTip - RollRadius(dr, db);
  const double lp = rTip - RollRadius(gear.pitchDiameter, db);
  const double a = lp + (pi * gear.normalModule / 2) * Cos(at);
  const double b = lTip - a;

  PassCounts c;
  c.count1 = vb::Fix(Div(Div(a * Cos(at), db * pi) * 360, geometry.indexAngle)) + 1;
  c.count2 = vb::Fix(Div(Div(b * Cos(at), db * pi) * 360, geometry.indexAngle));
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
  const double pi = Pi();
  const double an = gear.normalPressureAngle;
  const double r = options.extraTiltAngleDeg * pi / 180;
  const double rise = noseRadius * (Tan(pi / 4 - (an - r) / 2) - Tan(pi / 4 - an / 2));
  return Div(rise + Div(options.extraTiltAmount, Cos(an)), Cos(gear.helixAngle));
}

double FrameTheta(int16_t headAngle, const PassGeometry& geometry) {
  return headAngle * Pi() / 180 - geometry.tiltTransverseAngle;
}

int32_t LastPassIndex(const PassCounts& counts) {
  const int32_t n = vb::CLng(counts.nTip + counts.nRoot);
  if (n < 0) RaiseError(kErrSubscript);  // a table of no rows cannot be dimensioned
  return n;
}

CoordinateRow CoordinateRowOf(const PassRow& pass, const CoordinateFrame& frame) {
  const double pi = Pi();
  const double a = pass[1] + frame.tipOffset1;
  const double b = pass[2] + frame.tipOffset2;
  const double c = pass[0] - frame.theta * 180 / pi;
  const double at = a * Cos(frame.theta) - b * Sin(frame.theta);
  const double bt = a * Sin(frame.theta) + b * Cos(frame.theta);
  CoordinateRow row{c, at, bt, 0, 0, 0};
  if (frame.headAngle == 0) {
    row[3] = -c;
    row[4] = -at;
    row[5] = bt;
  } else if (frame.headAngle == 90) {
    row[3] = -180 - c;
    row[4] = at;
    row[5] = -bt;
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

  double k = options.toolShiftPassCount;
  for (int32_t i = 0; i <= n; ++i) {
    double shift = 0;
    double shiftLead = 0;
    if (options.toolShift && i <= k) {
      if (k > counts.nTip) {
        onShiftCountLowered();
        k = counts.nTip;
      }
      // The shift runs out linearly from the full amount at pass 0 to nothing at pass k.
      if (k != 0) {
        shift = Div((k - i) * options.toolShiftAmount, k);
        shiftLead = -Tan(gear.transversePressureAngle) * shift;
      }
    }
    PassRow& p = t.passes[static_cast<size_t>(i)];
    p[0] = counts.nTip * geometry.indexAngle - i * geometry.indexAngle + geometry.centreOffsetAngle;
    p[1] = counts.nTip * geometry.leadStep - i * geometry.leadStep + shiftLead - extraTiltShift;
    p[2] = geometry.generatedRootDiameter / 2 + shift;
    t.coordinates[static_cast<size_t>(i)] = CoordinateRowOf(p, frame);
  }
  return t;
}

void ReversePassTables(PassTables& tables) {
  std::reverse(tables.passes.begin(), tables.passes.end());
  std::reverse(tables.coordinates.begin(), tables.coordinates.end());
}

}  // namespace palvex::generation
