#include "generation/tool_shape_builders.h"

#include "profiles/tool_shape.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::toolshapes {
namespace {

double Rad(double degrees) { return degrees * Constants().piOver180; }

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

double WidthAtCutEnd(double noseRadius, double tipWidth, double taperAngle, double cutLength) {
  const double a = Rad(taperAngle);
  if (tipWidth != 0) return tipWidth + 2 * cutLength * vb::Tan(a);
  return 2 * noseRadius * vb::Tan((90 * Constants().piOver180 - a) / 2) + 2 * cutLength * vb::Tan(a);
}

std::shared_ptr<ToolShape> EndmilSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                         double shankDepth, double shoulderAngle, double shankDiameter,
                                         double upperWidth, double widthAtCutEnd) {
  auto shape = NewSection(ToolKindCode::kEndmil, taperAngle, noseRadius);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(shankDiameter);
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(shoulderAngle == 0
                              ? cutLength
                              : cutLength + vb::Div((shankDiameter - widthAtCutEnd) / 2, vb::Tan(Rad(shoulderAngle))));
  shape->SetShaftDepth(shankDepth);
  shape->SetShankDepth(shankDepth);
  SetSides(*shape, upperWidth / 2, -upperWidth / 2);
  return shape;
}

std::shared_ptr<ToolShape> DiskSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                       double shaftDiameter, double cutterDiameter, double shoulderAngle,
                                       double shaftLength, double shankDiameter, double widthAtCutEnd) {
  auto shape = NewSection(ToolKindCode::kDisk, taperAngle, noseRadius);
  shape->SetToolRadius(cutterDiameter / 2);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(widthAtCutEnd);
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(cutLength);
  shape->SetShaftDepth((cutterDiameter - shaftDiameter) / 2);
  shape->SetShankDepth((cutterDiameter - shankDiameter) / 2);
  SetSides(*shape, 0, -shape->BodyWidth() / 2);
  shape->SetRightShankX(shape->BodyWidth() / 2 + shaftLength);
  shape->SetRightShoulderX(shape->RightShankX() -
                           vb::Div(vb::Abs(shankDiameter - shaftDiameter), vb::Tan(Rad(shoulderAngle))) / 2);
  shape->SetRightEndX(shaftLength + cutterDiameter / 2);
  return shape;
}

std::shared_ptr<ToolShape> DiskHobSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                          double innerDiameter, double outerDiameter, double widthAtCutEnd) {
  auto shape = NewSection(ToolKindCode::kDiskHob, taperAngle, noseRadius);
  shape->SetTipWidth(tipWidth);
  shape->SetBodyWidth(widthAtCutEnd);
  shape->SetCutLength(cutLength);
  shape->SetShoulderDepth(cutLength);
  shape->SetShaftDepth((outerDiameter - innerDiameter) / 2);
  shape->SetShankDepth((outerDiameter - innerDiameter) / 2);
  SetSides(*shape, outerDiameter / 2, -outerDiameter / 2);
  return shape;
}

bool TipWidthTooSmall(const ToolShape& shape, double tipWidth) {
  return tipWidth != 0 && tipWidth - shape.FullRoundTipWidth() < 0;
}

}  // namespace palvex::toolshapes
