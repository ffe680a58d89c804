// The section's widths and depths, its validating tip-width getter and its shape checks.
#include "profiles/tool_shape.h"

#include "host/application.h"
#include "profiles/profile_messages.h"
#include "runtime/fatal_stop.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex {
namespace {

void ShowMessage(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

[[noreturn]] void FatalMessage(const char* reason, const char* consequence) {
  ShowMessage(ProfileMessages::Compose(reason, consequence));
  EndProgram();
}

}  // namespace

double ToolShape::TaperAngleRad() const { return vb::Div(taperAngle_ * Constants().pi, 180); }

double ToolShape::NoseTangentDepth() const { return noseRadius_ - noseRadius_ * vb::Sin(TaperAngleRad()); }

double ToolShape::FullRoundTipWidth() const {
  const double rightAngle = vb::Div(90 * Constants().pi, 180);
  return 2 * noseRadius_ * vb::Tan(vb::Div(rightAngle - TaperAngleRad(), 2));
}

double ToolShape::TipWidth() const {
  if (tipWidth_ == 0) return FullRoundTipWidth();
  if (tipWidth_ - FullRoundTipWidth() < 0)
    FatalMessage("仮想刃先幅が刃先フル時より小さいです。", ProfileMessages::kDrawingAbandoned);
  return tipWidth_;
}

double ToolShape::FlatTipWidth() const { return TipWidth() - FullRoundTipWidth(); }

double ToolShape::FlankRootHalfWidth() const {
  return vb::Div(TipWidth(), 2) + cutLength_ * vb::Tan(TaperAngleRad());
}

double ToolShape::MaxNoseRadius() const {
  const double halfPi = vb::Div(Constants().pi, 2);
  return vb::Div(vb::Div(TipWidth(), 2), vb::Tan(vb::Div(halfPi - TaperAngleRad(), 2)));
}

double ToolShape::HalfWidthAtDepth(double depth) const {
  if (depth > cutLength_) FatalMessage("工具の使用長さが長すぎます", "歯先面取の描画を中止します。");
  return depth * vb::Tan(TaperAngleRad()) + vb::Div(FullRoundTipWidth() + FlatTipWidth(), 2);
}

bool ToolShape::ShapeChecksPass() const {
  const char* reason = nullptr;
  const char* advice = ProfileMessages::kCorrectToolInput;
  if (NoseTangentDepth() > cutLength_) {
    reason = "工具の刃丈に不整合が有ります";
    advice = ProfileMessages::kDrawingAbandoned;
  } else if (cutLength_ > shoulderDepth_ || shoulderDepth_ > shaftDepth_) {
    reason = "工具の刃丈方向に形状不整合の可能性が有ります";
  } else if (vb::Div(bodyWidth_, 2) > rightShoulderX_ || rightShoulderX_ > rightShankX_ ||
             rightShankX_ > rightEndX_) {
    reason = "工具の歯幅・軸方向に形状不整合の可能性が有ります";
  }
  if (!reason) return true;
  ShowMessage(ProfileMessages::Compose(reason, advice));
  return false;
}

}  // namespace palvex
