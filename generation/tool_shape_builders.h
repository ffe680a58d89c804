#pragma once
#include <memory>

namespace palvex {
class ToolShape;
}

// The axial sections of the three tool kinds from the dimensions of a tool column, shared by
// the finishing and the roughing runs. The callers compute the width at the end of the cutting
// length by their own rule, make their checks, show the messages and keep their abort flags.
// Angles in degrees.
namespace palvex::toolshapes {

// The roughing run's width at the end of the cutting length: the tip (a fully rounded one when
// the tip width is 0) and the two flanks.
double WidthAtCutEnd(double noseRadius, double tipWidth, double taperAngle, double cutLength);

// The shoulder angle 0 is the caller's to refuse unless the shank diameter equals the width.
std::shared_ptr<ToolShape> EndmilSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                         double shankDepth, double shoulderAngle, double shankDiameter,
                                         double upperWidth, double widthAtCutEnd);
// The shoulder angle must not be 0 (the right shoulder would lie at an infinite distance).
std::shared_ptr<ToolShape> DiskSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                       double shaftDiameter, double cutterDiameter, double shoulderAngle,
                                       double shaftLength, double shankDiameter, double widthAtCutEnd);
std::shared_ptr<ToolShape> DiskHobSection(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                          double innerDiameter, double outerDiameter, double widthAtCutEnd);

// A tip width other than 0 must not be smaller than that of a fully rounded tip.
bool TipWidthTooSmall(const ToolShape& shape, double tipWidth);

}  // namespace palvex::toolshapes
