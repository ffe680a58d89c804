#pragma once
#include <memory>

namespace palvex {
class ToolShape;
}

// The axial sections of the three tool kinds from the dimensions of a tool column. Each builder
// creates a new section; the callers show the messages and keep their own abort flags.
// Angles in degrees.
namespace palvex::toolshapes {

// Width of the tool at the end of its cutting length: the tip (a fully rounded one when the
// tip width is 0) and the two flanks.
double WidthAtCutEnd(double noseRadius, double tipWidth, double taperAngle, double cutLength);

// nullptr when the shoulder angle is 0 and the shank diameter differs from that width: the
// outline would not close.
std::shared_ptr<ToolShape> BuildEndmil(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                       double shankDepth, double shoulderAngle, double shankDiameter,
                                       double upperWidth);

// nullptr when the shoulder angle is 0: the right shoulder would lie at an infinite distance.
std::shared_ptr<ToolShape> BuildDisk(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                     double shaftDiameter, double cutterDiameter, double shoulderAngle,
                                     double shaftLength, double shankDiameter);

std::shared_ptr<ToolShape> BuildDiskHob(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                                        double innerDiameter, double outerDiameter);

// A tip width other than 0 must not be smaller than that of a fully rounded tip.
bool TipWidthTooSmall(const ToolShape& shape, double tipWidth);

}  // namespace palvex::toolshapes
