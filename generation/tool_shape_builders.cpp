/*
 * Turns the dimensions of a tool into a new ToolShape holding its widths, depths and the x
 * positions of its side points. NewSection starts each of the three sections and SetSides places
 * both sides at once. The disk section afterwards replaces the right-hand points, because its
 * shaft leaves on that side. WidthAtCutEnd is not called by the sections: they take that width as
 * an argument. Sums run in Real and turn into double where a value is stored or returned.
 */
#include "generation/tool_shape_builders.h"

#include "profiles/tool_shape.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::toolshapes {
namespace {

// Uses the ready factor pi / 180, while the formula library multiplies by pi and then divides by
// 180; exchanging the two can change the last digits.
Real Rad(Real degrees) { return degrees * Constants().piOver180; }

std::shared_ptr<ToolShape> NewSection(const char* kind, double taperAngle, double noseRadius) {
  auto shape = std::make_shared<ToolShape>();
  shape->SetToolKind(kind);
  shape->SetTaperAngle(taperAngle);
  shape->SetNoseRadius(noseRadius);
  return shape;
}

// The shank, shaft and shoulder points of the right and the left side.
void SetSides(ToolShape& shape, double right, double left) {
  shape.SetRightShoulderX(right);
  shape.SetRightShankX(right);
  shape.SetRightEndX(right);
  shape.SetLeftShoulderX(left);
  shape.SetLeftShankX(left);
  shape.SetLeftEndX(left);
}

}  // namespace

// Each flank adds cutLength * tan(taper) to the width. Tip width 1, taper 45 and cut length 2 give
// 1 + 4 = 5.
double WidthAtCutEnd(double noseRadius, double tipWidth, double taperAngle, double cutLength) {
  const Real a = Rad(taperAngle);
  const Real flanks = 2 * Real(cutLength) * Tan(a);
  if (tipWidth != 0) return (tipWidth + flanks).Value();
  const Real rightAngle = 90 * Real(Constants().piOver180);
  // An arc tangent to the tip line and a flank touches the tip line r * tan((90 - a) / 2) from
  // their corner, and the full round has one on each side. Nose radius 0.5 at taper 0 gives a tip
  // of 1.
  return (2 * Real(noseRadius) * Tan((rightAngle - a) / 2) + flanks).Value();
}

std::shared_ptr<ToolShape> EndmilSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                         double shankDepth, double shoulderAngle, double shankDiameter,
                                         double upperWidth, double widthAtCutEnd) {
  auto shape = NewSection(ToolKindCode::kEndmil, taperAngle, noseRadius);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(shankDiameter);
  shape->SetCutLength(cutLength);
  // The zero case keeps Tan(0) out of the divisor below and puts the shoulder at the end of the
  // cutting length.
  if (shoulderAngle == 0) {
    shape->SetShoulderDepth(cutLength);
  } else {
    // Half the width difference over the tangent: shank 10, width 6 and angle 45 give a rise of 2.
    const Real shoulderRise = (Real(shankDiameter) - widthAtCutEnd) / 2 / Tan(Rad(shoulderAngle));
    shape->SetShoulderDepth((cutLength + shoulderRise).Value());
  }
  shape->SetShaftDepth(shankDepth);
  shape->SetShankDepth(shankDepth);
  const Real half = Real(upperWidth) / 2;
  SetSides(*shape, half.Value(), (-upperWidth / Real(2)).Value());
  return shape;
}

std::shared_ptr<ToolShape> DiskSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                       double shaftDiameter, double cutterDiameter, double shoulderAngle,
                                       double shaftLength, double shankDiameter, double widthAtCutEnd) {
  auto shape = NewSection(ToolKindCode::kDisk, taperAngle, noseRadius);
  const Real cutter = cutterDiameter, body = widthAtCutEnd;
  shape->SetToolRadius((cutter / 2).Value());
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(widthAtCutEnd);
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(cutLength);
  // Depths count inward from the cutter's rim, so cutter 100 and shaft 40 give 30.
  shape->SetShaftDepth(((cutter - shaftDiameter) / 2).Value());
  shape->SetShankDepth(((cutter - shankDiameter) / 2).Value());
  // The 0 is temporary: all three right-hand points are set again below, while the left ones stay
  // at the body's face.
  SetSides(*shape, 0, (-body / 2).Value());
  const Real shankX = body / 2 + shaftLength;
  shape->SetRightShankX(shankX.Value());
  // Abs keeps the shoulder on the body's side of the shank point whichever diameter is larger.
  // Body 8, shaft length 30, diameters 60 and 40 and angle 45 give shank x 34 and shoulder x 24.
  const Real shoulderRun = Abs(Real(shankDiameter) - shaftDiameter) / Tan(Rad(shoulderAngle)) / 2;
  shape->SetRightShoulderX((shankX - shoulderRun).Value());
  shape->SetRightEndX((shaftLength + cutter / 2).Value());
  return shape;
}

std::shared_ptr<ToolShape> DiskHobSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                          double innerDiameter, double outerDiameter, double widthAtCutEnd) {
  auto shape = NewSection(ToolKindCode::kDiskHob, taperAngle, noseRadius);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(widthAtCutEnd);
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(cutLength);
  const Real outer = outerDiameter;
  const Real depth = (outer - innerDiameter) / 2;
  shape->SetShaftDepth(depth.Value());
  shape->SetShankDepth(depth.Value());
  SetSides(*shape, (outer / 2).Value(), (-outer / 2).Value());
  return shape;
}

bool TipWidthTooSmall(const ToolShape& shape, double tipWidth) {
  return tipWidth != 0 && Real(tipWidth) - shape.FullRoundTipWidth() < 0;
}

}  // namespace palvex::toolshapes
