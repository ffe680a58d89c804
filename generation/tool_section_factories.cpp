/*
 * Builds the cross-section of an end mill, disk cutter or disk hob and stores it for the
 * generation run. Each factory works out the tool's width at the end of its cutting length and
 * hands it to the matching builder in toolshapes. Faults are reported by a message and an abort
 * flag of -1, not by a return value, so a caller has to look at the flag afterwards. Nothing here
 * sets the flag back to 0.
 */
#include "generation/tool_section_factories.h"

#include <memory>

#include "generation/endmil_cutter_generation.h"
#include "generation/generation_messages.h"
#include "generation/tool_shape_builders.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {
namespace {

// Stays in Real, so the angle is not rounded to double before the tangent is taken.
Real Rad(Real degrees) { return degrees * Constants().piOver180; }

// Width of the tool at the end of its cutting length.
double WidthAtCutLength(double noseR, double topland, double taper, double cutLength) {
  // Converting cutLength first keeps the whole product in Real; the sum becomes a double at the
  // return.
  const Real flanks = 2 * Real(cutLength) * Tan(Rad(taper));
  // A tip width of exactly 0 means a full round from the nose radius: for radius 0.3 and taper 10,
  // 2 * 0.3 * tan 40 = 0.503.
  if (topland == 0) return (2 * Real(noseR) * Tan((90 - Real(taper)) * Constants().piOver180 / 2) + flanks).Value();
  return (topland + flanks).Value();
}

// A given tip width narrower than the fully rounded tip cannot be drawn.
void CheckTipWidth(const ToolShape& shape, double topland, int16_t& abortFlag) {
  // The shape is not changed or withdrawn here; the flag alone tells the run to stop.
  if (toolshapes::TipWidthTooSmall(shape, topland)) {
    ShowMessage(kTipWidthTooSmall, kDrawingStops);
    abortFlag = -1;
  }
}

// Callers must return right after this, before a builder divides by the tangent of 0.
void RefuseShoulderAngleZero(int16_t& abortFlag) {
  ShowMessage(kShoulderAngleZero, kDrawingStops);
  abortFlag = -1;
}

}  // namespace

// Uses the run's shared section and flag; the overload below lets a caller supply its own pair.
void BuildEndmilToolShape(double noseR, double topland, double taper, double cutLength, double shankDepth,
                          double shoulderAng, double shankDia, double drawnWidth) {
  EndmilCutterGenerationState& s = GenerationState();
  BuildEndmilToolShape(noseR, topland, taper, cutLength, shankDepth, shoulderAng, shankDia, drawnWidth,
                       s.toolSection, s.abortFlag);
}

void BuildEndmilToolShape(double noseR, double topland, double taper, double cutLength, double shankDepth,
                          double shoulderAng, double shankDia, double drawnWidth,
                          std::shared_ptr<ToolShape>& section, int16_t& abortFlag) {
  // The comparison with shankDia is exact. For radius 0.3, tip 0, taper 10 and length 5 the width
  // is about 2.267, and a shank typed as 2.267 would still count as different.
  const double w = WidthAtCutLength(noseR, topland, taper, cutLength);
  // Without a shoulder the shank must continue the flanks exactly; the run keeps its old section.
  if (shoulderAng == 0 && shankDia != w) {
    RefuseShoulderAngleZero(abortFlag);
    return;
  }
  auto shape = toolshapes::EndmilSection(noseR, topland, taper, cutLength, shankDepth, shoulderAng, shankDia,
                                         drawnWidth, w);
  // Stored before the tip check, so a tip that is too narrow leaves the new section in place
  // together with the flag -1.
  section = shape;
  CheckTipWidth(*shape, topland, abortFlag);
}

void BuildDiskToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                        double cutDia, double shoulderAng, double shaftLength, double shankDia) {
  // The shoulder from shaft to shank runs at the shoulder angle; at 0 it has no length.
  if (shoulderAng == 0) {
    // Returns before anything is stored, so the previous section stays. Unlike the end mill, a
    // disk is refused at angle 0 whatever its shank diameter.
    RefuseShoulderAngleZero(GenerationState().abortFlag);
    return;
  }
  auto shape = toolshapes::DiskSection(noseR, topland, taper, cutLength, shaftDia, cutDia, shoulderAng, shaftLength,
                                       shankDia, WidthAtCutLength(noseR, topland, taper, cutLength));
  GenerationState().toolSection = shape;
  CheckTipWidth(*shape, topland, GenerationState().abortFlag);
}

void BuildDiskHobToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                           double cutDia) {
  // There is no shoulder angle to refuse and no tip check, so the section is replaced on each call
  // and the abort flag is left as it was.
  GenerationState().toolSection = toolshapes::DiskHobSection(noseR, topland, taper, cutLength, shaftDia, cutDia,
                                                             WidthAtCutLength(noseR, topland, taper, cutLength));
}

}  // namespace palvex::generation
