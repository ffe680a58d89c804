// The pass corrections as steps of a finishing run: they read the target profile, work on a copy
// of the run's tables and replace them only when the whole correction went through.
#include <functional>

#include "generation/endmil_cutter_generation.h"
#include "generation/generation_messages.h"
#include "generation/pass_corrections.h"
#include "generation/roughing_state.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "runtime/runtime_error.h"

namespace palvex::generation {
namespace {

constexpr const char* kTargetProfileEmpty = "補正用の目標歯形がありません。";
constexpr const char* kTargetProfileUnusable = "目標歯形で補正できない点があります（0 で割ります）。";
constexpr const char* kPassesLeftUncorrected = "補正せずに計算を続けます。";

using Correction = std::function<void(PassTables&, const TargetProfile&, const CoordinateFrame&)>;

void Correct(int16_t headAngle, TargetCount count, bool onlyAboveFirst, const Correction& correction) {
  EndmilCutterGenerationState& s = GenerationState();
  TargetProfile target =
      ReadTargetProfile(layout::Sheet(layout::SheetId::wsChartData), count);
  if (onlyAboveFirst) target = EntriesAboveFirst(target);
  if (target.Count() == 0) {
    ShowMessage(kTargetProfileEmpty, kPassesLeftUncorrected);
    return;
  }
  CoordinateFrame frame = s.frame;
  frame.headAngle = headAngle;
  PassTables corrected = s.tables;
  try {
    correction(corrected, target, frame);
  } catch (const RuntimeError& e) {
    // A point on the gear axis, or a target segment across the x axis at right angles, leaves
    // nothing to divide by: no pass is moved rather than some.
    if (e.Number() != kErrDivisionByZero && e.Number() != kErrOverflow) throw;
    ShowMessage(kTargetProfileUnusable, kPassesLeftUncorrected);
    return;
  }
  s.tables = std::move(corrected);
}

}  // namespace

void CorrectPassesAlongAlpha(int16_t headAngle) {
  const double at = roughing::RunObject(GenerationState().effectiveGear).TransversePressureAngle();
  Correct(headAngle, TargetCount::WholePart, false,
          [&](PassTables& t, const TargetProfile& target, const CoordinateFrame& frame) {
            CorrectAlongAlpha(t, GenerationState().noseCentreOutline, target, frame, at);
          });
}

void CorrectPassesAlongX(int16_t headAngle) {
  Correct(headAngle, TargetCount::Rounded, false,
          [](PassTables& t, const TargetProfile& target, const CoordinateFrame& frame) {
            CorrectAlongX(t, GenerationState().noseCentreOutline, target, frame);
          });
}

void CorrectPassesAlongC(int16_t headAngle) {
  Correct(headAngle, TargetCount::Rounded, true,
          [](PassTables& t, const TargetProfile& target, const CoordinateFrame& frame) {
            CorrectAlongC(t, GenerationState().noseCentreOutline, target, frame);
          });
}

void CorrectPassesToProfile(int16_t headAngle) {
  const std::string& direction = GenerationState().inputs.correctionDirection;
  if (direction == kCorrectAlongAlpha) {
    CorrectPassesAlongAlpha(headAngle);
  } else if (direction == kCorrectAlongX) {
    CorrectPassesAlongX(headAngle);
  } else if (direction == kCorrectAlongC) {
    CorrectPassesAlongC(headAngle);
  }
}

}  // namespace palvex::generation
