#include "generation/tool_shape_builders.h"

#include <cmath>

#include "profiles/tool_shape.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::toolshapes {
namespace {

// The settings every kind shares, in the order the section is described.
std::shared_ptr<ToolShape> NewSection(const char* kind, double taperAngle, double noseRadius) {
  auto shape = std::make_shared<ToolShape>();
  shape->SetToolKind(kind);
  shape->SetTaperAngle(taperAngle);
  shape->SetNoseRadius(noseRadius);
  return shape;
}

}  // namespace

double WidthAtCutEnd(double noseRadius, double tipWidth, double taperAngle, double cutLength) {
  const double piOver180 = Constants().piOver180;
  const double a = taperAngle * piOver180;
  if (tipWidth != 0) return tipWidth + 2 * cutLength * vb::Tan(a);
  return 2 * noseRadius * vb::Tan((90 * piOver180 - a) / 2) + 2 * cutLength * vb::Tan(a);
}

std::shared_ptr<ToolShape> BuildEndmil(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                       double shankDepth, double shoulderAngle, double shankDiameter,
                                       double upperWidth) {
  const double w = WidthAtCutEnd(noseRadius, tipWidth, taperAngle, cutLength);
  if (shoulderAngle == 0 && shankDiameter != w) return nullptr;
  auto shape = NewSection("endmil", taperAngle, noseRadius);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(shankDiameter);
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(shoulderAngle == 0
                              ? cutLength
                              : cutLength + vb::Div((shankDiameter - w) / 2, vb::Tan(shoulderAngle * Constants().piOver180)));
  shape->SetShaftDepth(shankDepth);
  shape->SetShankDepth(shankDepth);
  shape->SetRightShoulderX(upperWidth / 2);
  shape->SetRightShankX(upperWidth / 2);
  shape->SetRightEndX(upperWidth / 2);
  shape->SetLeftShoulderX(-upperWidth / 2);
  shape->SetLeftShankX(-upperWidth / 2);
  shape->SetLeftEndX(-upperWidth / 2);
  return shape;
}

std::shared_ptr<ToolShape> BuildDisk(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                     double shaftDiameter, double cutterDiameter, double shoulderAngle,
                                     double shaftLength, double shankDiameter) {
  if (shoulderAngle == 0) return nullptr;
  auto shape = NewSection("disk", taperAngle, noseRadius);
  shape->SetToolRadius(cutterDiameter / 2);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(WidthAtCutEnd(noseRadius, tipWidth, taperAngle, cutLength));
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(cutLength);
  shape->SetShaftDepth((cutterDiameter - shaftDiameter) / 2);
  shape->SetShankDepth((cutterDiameter - shankDiameter) / 2);
  shape->SetRightShankX(shape->BodyWidth() / 2 + shaftLength);
  shape->SetRightShoulderX(shape->RightShankX() -
                           vb::Div(std::fabs(shankDiameter - shaftDiameter), vb::Tan(shoulderAngle * Constants().piOver180)) / 2);
  shape->SetRightEndX(shaftLength + cutterDiameter / 2);
  shape->SetLeftShoulderX(-shape->BodyWidth() / 2);
  shape->SetLeftShankX(-shape->BodyWidth() / 2);
  shape->SetLeftEndX(-shape->BodyWidth() / 2);
  return shape;
}

std::shared_ptr<ToolShape> BuildDiskHob(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                        double innerDiameter, double outerDiameter) {
  auto shape = NewSection("disk_hob", taperAngle, noseRadius);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(WidthAtCutEnd(noseRadius, tipWidth, taperAngle, cutLength));
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(cutLength);
  shape->SetShaftDepth((outerDiameter - innerDiameter) / 2);
  shape->SetShankDepth((outerDiameter - innerDiameter) / 2);
  shape->SetRightShoulderX(outerDiameter / 2);
  shape->SetRightShankX(outerDiameter / 2);
  shape->SetRightEndX(outerDiameter / 2);
  shape->SetLeftShoulderX(-outerDiameter / 2);
  shape->SetLeftShankX(-outerDiameter / 2);
  shape->SetLeftEndX(-outerDiameter / 2);
  return shape;
}

bool TipWidthTooSmall(const ToolShape& shape, double tipWidth) {
  return tipWidth != 0 && tipWidth - shape.FullRoundTipWidth() < 0;
}

}  // namespace palvex::toolshapes
