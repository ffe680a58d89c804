// The rack's own quantities and the validation of its inputs.
#include "profiles/hob_profile.h"

#include "host/application.h"
#include "geometry/presence_flag.h"
#include "profiles/profile_messages.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
namespace {

void ShowMessage(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

using ProfileMessages::Compose;

}  // namespace

double HobProfile::HalfPitch() const {
  const Real pi = Constants().pi;
  return (pi * normalModule_ / 2).Value();
}

double HobProfile::PressureAngleRad() const { return (Real(pressureAngle_) * Constants().pi / 180).Value(); }

double HobProfile::ChamferAngleRad() const { return (Real(chamferAngle_) * Constants().pi / 180).Value(); }

double HobProfile::ProtuberanceAngleRad() const {
  return (Real(protuberanceAngle_) * Constants().pi / 180).Value();
}

double HobProfile::DatumDepth() const {
  const Real halfSpace = (Real(HalfPitch()) - toothThickness_) / 2;
  return (addendum_ + halfSpace / Tan(PressureAngleRad())).Value();
}

double HobProfile::TipWidth() const {
  const Real alpha = PressureAngleRad();
  const Real w0 = toothThickness_ - 2 * Real(addendum_) * Tan(alpha);
  if (protuberance_ == PresenceFlag::kPresent) return (w0 + protuberanceAmount_ / Cos(alpha) * 2).Value();
  if (protuberance_ == PresenceFlag::kAbsent) return w0.Value();
  return 0;
}

double HobProfile::MaxTipRadius() const {
  const Real halfRightAngle = Real(Constants().pi) / 2;
  return (Real(TipWidth()) / 2 / Tan((halfRightAngle - PressureAngleRad()) / 2)).Value();
}

double HobProfile::TipRadiusTangentDepth() const {
  const Real r = tipRadius_;
  return (r - r * Sin(PressureAngleRad())).Value();
}

double HobProfile::ProtuberanceRise() const {
  const Real t = (Real(pressureAngle_) - protuberanceAngle_) * Constants().pi / 180;
  if (protuberance_ != PresenceFlag::kPresent) return 0;
  return (protuberanceAmount_ * Cos(t) / Sin(PressureAngleRad() - t)).Value();
}

double HobProfile::BottomLandWidth() const {
  const Real pi = Constants().pi;
  const Real tipSide = (Real(chamferDepth_) - addendum_) * Tan(PressureAngleRad());
  const Real chamferSide = (Real(wholeDepth_) - chamferDepth_) * Tan(ChamferAngleRad());
  return (pi * normalModule_ / 2 - tipSide - Real(toothThickness_) / 2 - chamferSide).Value();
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

  const Real minimumDepth = Real(TipRadiusTangentDepth()) + ProtuberanceRise();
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
