// The rack's own quantities and the validation of its inputs.
#include "profiles/hob_profile.h"

#include "host/application.h"
#include "geometry/presence_flag.h"
#include "profiles/profile_messages.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex {
namespace {

void ShowMessage(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

using ProfileMessages::Compose;

}  // namespace

double HobProfile::HalfPitch() const { return vb::Div(Constants().pi * normalModule_, 2); }

double HobProfile::PressureAngleRad() const { return vb::Div(pressureAngle_ * Constants().pi, 180); }

double HobProfile::ChamferAngleRad() const { return vb::Div(chamferAngle_ * Constants().pi, 180); }

double HobProfile::ProtuberanceAngleRad() const {
  return vb::Div(protuberanceAngle_ * Constants().pi, 180);
}

double HobProfile::DatumDepth() const {
  return addendum_ + vb::Div(vb::Div(HalfPitch() - toothThickness_, 2), vb::Tan(PressureAngleRad()));
}

double HobProfile::TipWidth() const {
  const double alpha = PressureAngleRad();
  const double w0 = toothThickness_ - (2 * addendum_) * vb::Tan(alpha);
  if (protuberance_ == PresenceFlag::kPresent) return w0 + vb::Div(protuberanceAmount_, vb::Cos(alpha)) * 2;
  if (protuberance_ == PresenceFlag::kAbsent) return w0;
  return 0;
}

double HobProfile::MaxTipRadius() const {
  const double halfRightAngle = vb::Div(Constants().pi, 2);
  return vb::Div(vb::Div(TipWidth(), 2), vb::Tan(vb::Div(halfRightAngle - PressureAngleRad(), 2)));
}

double HobProfile::TipRadiusTangentDepth() const {
  return tipRadius_ - tipRadius_ * vb::Sin(PressureAngleRad());
}

double HobProfile::ProtuberanceRise() const {
  const double t = vb::Div((pressureAngle_ - protuberanceAngle_) * Constants().pi, 180);
  if (protuberance_ != PresenceFlag::kPresent) return 0;
  return vb::Div(protuberanceAmount_ * vb::Cos(t), vb::Sin(PressureAngleRad() - t));
}

double HobProfile::BottomLandWidth() const {
  return vb::Div(Constants().pi * normalModule_, 2) - (chamferDepth_ - addendum_) * vb::Tan(PressureAngleRad()) -
         vb::Div(toothThickness_, 2) - (wholeDepth_ - chamferDepth_) * vb::Tan(ChamferAngleRad());
}

void HobProfile::NormaliseChamferAndProtuberance() {
  if (tipChamfer_ == PresenceFlag::kAbsent) {
    chamferDepth_ = wholeDepth_;
    chamferAngle_ = 0;
  }
  if (protuberance_ == PresenceFlag::kAbsent) {
    protuberanceAmount_ = 0;
    protuberanceDepth_ = TipRadiusTangentDepth();
    protuberanceAngle_ = 0;
  }
}

int16_t HobProfile::Validate() {
  bool fault = false;
  auto report = [&fault](const std::string& text) {
    ShowMessage(text);
    fault = true;
  };

  NormaliseChamferAndProtuberance();
  if (protuberance_ != PresenceFlag::kAbsent &&
      (protuberanceAngle_ <= 0 || protuberanceAngle_ > pressureAngle_))
    report("プロチュ角度が正しく有りません。");

  if (BottomLandWidth() < 0)
    report(Compose("ホブの刃底が成立していません。", "刃丈や歯先面取りを見直してください。"));

  const double minimumDepth = TipRadiusTangentDepth() + ProtuberanceRise();
  if (chamferDepth_ < minimumDepth)
    report(Compose("プロチュ角度が小さすぎます。", "プロチュ角度を大きくするかプロチュ量を減らしてください。"));
  if (protuberanceDepth_ < minimumDepth - 0.00001)
    report(Compose("プロチュ刃丈が小さすぎます。", "コンボボックスに示す最小値より大きな値を入力してください。"));

  if (MaxTipRadius() < tipRadius_) report(Compose("刃先Rが大きすぎます。", "刃先Rを見直して下さい。"));

  if (tipChamfer_ == PresenceFlag::kPresent && wholeDepth_ < chamferDepth_)
    report(Compose("面取り刃丈が全歯丈より大きいです。", "面取り刃丈か全歯丈を見直して下さい。"));

  if (!fault) return 0;
  ShowMessage(ProfileMessages::kDrawingAbandoned);
  return -1;
}

}  // namespace palvex
