// The section's widths and depths, its validating tip-width getter and its shape checks.
#include "profiles/tool_shape.h"

#include "host/application.h"
#include "profiles/profile_messages.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
namespace {

void ShowMessage(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

[[noreturn]] void FatalMessage(const char* reason, const char* consequence) {
  ShowMessage(ProfileMessages::Compose(reason, consequence));
  EndProgram();
}

}  // namespace

double ToolShape::TaperAngleRad() const { return (Real(taperAngle_) * Constants().pi / 180).Value(); }

double ToolShape::NoseTangentDepth() const {
  const Real r = noseRadius_;
  return (r - r * Sin(TaperAngleRad())).Value();
}

double ToolShape::FullRoundTipWidth() const {
  const Real rightAngle = 90 * Real(Constants().pi) / 180;
  return (2 * Real(noseRadius_) * Tan((rightAngle - TaperAngleRad()) / 2)).Value();
}

double ToolShape::TipWidth() const {
  if (tipWidth_ == 0) return FullRoundTipWidth();
  if (Real(tipWidth_) - FullRoundTipWidth() < 0)
    FatalMessage("仮想刃先幅が刃先フル時より小さいです。", ProfileMessages::kDrawingAbandoned);
  return tipWidth_;
}

double ToolShape::FlatTipWidth() const { return (Real(TipWidth()) - FullRoundTipWidth()).Value(); }

double ToolShape::FlankRootHalfWidth() const {
  return (Real(TipWidth()) / 2 + cutLength_ * Tan(TaperAngleRad())).Value();
}

double ToolShape::MaxNoseRadius() const {
  const Real halfPi = Real(Constants().pi) / 2;
  return (Real(TipWidth()) / 2 / Tan((halfPi - TaperAngleRad()) / 2)).Value();
}

double ToolShape::HalfWidthAtDepth(double depth) const {
  if (depth > cutLength_) FatalMessage("工具の使用長さが長すぎます", "歯先面取の描画を中止します。");
  return (depth * Tan(TaperAngleRad()) + (Real(FullRoundTipWidth()) + FlatTipWidth()) / 2).Value();
}

bool ToolShape::ShapeChecksPass() const {
  const char* reason = nullptr;
  const char* advice = ProfileMessages::kCorrectToolInput;
  if (NoseTangentDepth() > cutLength_) {
    reason = "工具の刃丈に不整合が有ります";
    advice = ProfileMessages::kDrawingAbandoned;
  } else if (cutLength_ > shoulderDepth_ || shoulderDepth_ > shaftDepth_) {
    reason = "工具の刃丈方向に形状不整合の可能性が有ります";
  } else if (Real(bodyWidth_) / 2 > rightShoulderX_ || rightShoulderX_ > rightShankX_ ||
             rightShankX_ > rightEndX_) {
    reason = "工具の歯幅・軸方向に形状不整合の可能性が有ります";
  }
  if (!reason) return true;
  ShowMessage(ProfileMessages::Compose(reason, advice));
  return false;
}

}  // namespace palvex
