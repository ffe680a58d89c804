#include "generation/tool_section_factories.h"

#include <memory>

#include "generation/endmil_cutter_generation.h"
#include "generation/generation_messages.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::generation {
namespace {

double Rad(double degrees) { return degrees * Constants().piOver180; }

// Width of the tool at the end of its cutting length.
double WidthAtCutLength(double noseR, double topland, double taper, double cutLength) {
  const double flanks = 2 * cutLength * vb::Tan(Rad(taper));
  if (topland == 0) return 2 * noseR * vb::Tan((90 - taper) * Constants().piOver180 / 2) + flanks;
  return topland + flanks;
}

// A given tip width narrower than the fully rounded tip cannot be drawn.
void CheckTipWidth(const ToolShape& shape, double topland) {
  if (topland != 0 && topland - shape.FullRoundTipWidth() < 0) {
    ShowMessage(kTipWidthTooSmall, kDrawingStops);
    GenerationState().abortFlag = -1;
  }
}

std::shared_ptr<ToolShape> NewSection(const char* kind, double noseR, double topland, double taper,
                                      double cutLength) {
  auto shape = std::make_shared<ToolShape>();
  shape->SetToolKind(kind);
  shape->SetTaperAngle(taper);
  shape->SetNoseRadius(noseR);
  shape->SetTipWidth(topland);
  shape->SetCutLength(cutLength);
  return shape;
}

void RefuseShoulderAngleZero() {
  ShowMessage(kShoulderAngleZero, kDrawingStops);
  GenerationState().abortFlag = -1;
}

}  // namespace

void BuildEndmilToolShape(double noseR, double topland, double taper, double cutLength, double shankDepth,
                          double shoulderAng, double shankDia, double drawnWidth) {
  const double w = WidthAtCutLength(noseR, topland, taper, cutLength);
  // Without a shoulder the shank must continue the flanks exactly; the run keeps its old section.
  if (shoulderAng == 0 && shankDia != w) {
    RefuseShoulderAngleZero();
    return;
  }
  auto shape = NewSection("endmil", noseR, topland, taper, cutLength);
  shape->SetBodyWidth(shankDia);
  shape->SetShoulderDepth(shoulderAng == 0 ? cutLength
                                           : cutLength + vb::Div((shankDia - w) / 2, vb::Tan(Rad(shoulderAng))));
  shape->SetShaftDepth(shankDepth);
  shape->SetShankDepth(shankDepth);
  shape->SetRightShankX(drawnWidth / 2);
  shape->SetRightShoulderX(drawnWidth / 2);
  shape->SetRightEndX(drawnWidth / 2);
  shape->SetLeftShoulderX(-drawnWidth / 2);
  shape->SetLeftShankX(-drawnWidth / 2);
  shape->SetLeftEndX(-drawnWidth / 2);
  GenerationState().toolSection = shape;
  CheckTipWidth(*shape, topland);
}

void BuildDiskToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                        double cutDia, double shoulderAng, double shaftLength, double shankDia) {
  // The shoulder from shaft to shank runs at the shoulder angle; at 0 it has no length.
  if (shoulderAng == 0) {
    RefuseShoulderAngleZero();
    return;
  }
  const double w = WidthAtCutLength(noseR, topland, taper, cutLength);
  auto shape = NewSection("disk", noseR, topland, taper, cutLength);
  shape->SetToolRadius(cutDia / 2);
  shape->SetBodyWidth(w);
  shape->SetShoulderDepth(cutLength);
  shape->SetShaftDepth((cutDia - shaftDia) / 2);
  shape->SetShankDepth((cutDia - shankDia) / 2);
  shape->SetRightShankX(w / 2 + shaftLength);
  shape->SetRightShoulderX(w / 2 + shaftLength - vb::Div(vb::Abs(shankDia - shaftDia), vb::Tan(Rad(shoulderAng))) / 2);
  shape->SetRightEndX(shaftLength + cutDia / 2);
  shape->SetLeftShoulderX(-w / 2);
  shape->SetLeftShankX(-w / 2);
  shape->SetLeftEndX(-w / 2);
  GenerationState().toolSection = shape;
  CheckTipWidth(*shape, topland);
}

void BuildDiskHobToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                           double cutDia) {
  const double w = WidthAtCutLength(noseR, topland, taper, cutLength);
  auto shape = NewSection("disk_hob", noseR, topland, taper, cutLength);
  shape->SetBodyWidth(w);
  shape->SetShoulderDepth(cutLength);
  shape->SetShaftDepth((cutDia - shaftDia) / 2);
  shape->SetShankDepth((cutDia - shaftDia) / 2);
  shape->SetRightShankX(cutDia / 2);
  shape->SetRightShoulderX(cutDia / 2);
  shape->SetRightEndX(cutDia / 2);
  shape->SetLeftShoulderX(-cutDia / 2);
  shape->SetLeftShankX(-cutDia / 2);
  shape->SetLeftEndX(-cutDia / 2);
  GenerationState().toolSection = shape;
}

}  // namespace palvex::generation
