#include "profiles/rack_profile_form.h"

#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/form_controls.h"
#include "profiles/rack_catalogue.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/vb_math.h"

namespace palvex::RackProfileForm {
namespace {

namespace RC = RackCatalogue;
namespace RP = layout::RackProfileControls;

constexpr const char* kMsgChamferNotReady = "面取りは、まだ設定出来ていません";
constexpr const char* kPreShaving = "プリシェービング歯形";
constexpr const char* kPreGrinding = "プリグラインディング歯形";

// The values of the form instance, in the order they are written to C19..C29.
struct RackFormValues {
  double m = 0;
  double alpha = 0;
  double addendum = 0;
  double toothThickness = 0;
  double wholeDepth = 0;
  double tipRadius = 0;
  std::string chamferFlag;
  double chamferDepth = 0;
  double chamferAngle = 0;
  std::string protuberanceFlag;
  double protuberanceAmount = 0;
  double protuberanceAngle = 0;
  double protuberanceDepth = 0;
};

RackFormValues& Values() { return ModuleVariables<RackFormValues>(); }

host::Form& Form() { return host::App().UserForms().Get(RP::kFormName); }
host::Control& Control(const char* name) { return Form().Controls(name); }

bool Ticked(const char* box) { return Control(box).GetValue() == Value(true); }

void SetCaption(const char* label, const std::string& text) { Control(label).SetCaption(text); }
void SetCaption(const char* label, double x) { SetCaption(label, vb::CStr(Value(x))); }
// The captions show three decimals; the cells get the unrounded values.
void SetRoundedCaption(const char* label, double x) { SetCaption(label, vb::Round(x, 3)); }

void HideBoxes() {
  Control(RP::kTipChamferBox).SetVisible(false);
  Control(RP::kProtuberanceBox).SetVisible(false);
}

void ApplyProtuberanceOf(RC::FinishingStock kind) {
  RackFormValues& v = Values();
  const std::optional<RC::Protuberance> p = RC::ProtuberanceOf(kind, v.m, v.alpha);
  if (!p) return;
  v.protuberanceAmount = p->amount;
  v.protuberanceAngle = p->angle;
  v.protuberanceDepth = p->depth;
}

Value StockValue(const std::optional<double>& stock) { return stock ? Value(*stock) : Value(); }

double ModuleArgument(const Value& mn) {
  if (mn.IsObject()) {
    auto cell = mn.ObjectAs<host::Range>();
    if (!cell) RaiseError(kErrTypeMismatch);
    return vb::CDbl(cell->GetValue());
  }
  return vb::CDbl(mn);
}

}  // namespace

void InitRackProfileForm() { Values() = RackFormValues{}; }

void OpenRackProfileForm(double mn, double alpha) {
  host::Form& form = Form();
  // Cleared first: the form may still be loaded from an earlier opening.
  host::Control& categories = form.Controls(RP::kCategories);
  categories.ClearList();
  for (const RC::RackCategory& c : RC::Categories()) categories.AddItem(Value(c.name));
  SetCaption(RP::kModule, mn);
  SetCaption(RP::kPressureAngle, alpha);
  HideBoxes();
  RackFormValues& v = Values();
  v.chamferFlag = PresenceFlag::kAbsent;
  v.chamferDepth = 0;
  v.chamferAngle = 0;
  v.protuberanceFlag = PresenceFlag::kAbsent;
  v.protuberanceAmount = 0;
  v.protuberanceAngle = 0;
  v.protuberanceDepth = 0;
  form.Show(true);
}

void ListRackProfiles() {
  host::Control& profiles = Control(RP::kProfiles);
  profiles.ClearList();
  const std::string category = Control(RP::kCategories).Text();
  for (const RC::RackCategory& c : RC::Categories())
    if (category == c.name)
      for (const char* p : c.profiles) profiles.AddItem(Value(p));
  HideBoxes();
  Control(RP::kTipChamferBox).SetValue(Value(false));
  Control(RP::kProtuberanceBox).SetValue(Value(false));
}

void ApplyRackProfile() {
  RackFormValues& v = Values();
  v.m = vb::CDbl(Value(Control(RP::kModule).Caption()));
  v.alpha = vb::CDbl(Value(Control(RP::kPressureAngle).Caption()));
  HideBoxes();
  const RC::RackStandard* profile = RC::FindProfile(Control(RP::kProfiles).Text());
  if (profile) {
    const RC::RackValues rack = RC::ValuesOf(*profile, v.m, v.alpha);
    v.addendum = rack.addendum;
    v.toothThickness = rack.toothThickness;
    v.wholeDepth = rack.wholeDepth;
    if (rack.tipRadius) v.tipRadius = *rack.tipRadius;
    if (profile->chamferBox) Control(RP::kTipChamferBox).SetVisible(true);
    if (profile->protuberanceBox) Control(RP::kProtuberanceBox).SetVisible(true);
  }
  // The captions show what the transfer writes, the stub rack at any pressure angle included.
  SetRoundedCaption(RP::kAddendum, v.addendum);
  SetRoundedCaption(RP::kToothThickness, v.toothThickness);
  SetRoundedCaption(RP::kWholeDepth, v.wholeDepth);
  SetRoundedCaption(RP::kTipRadius, v.tipRadius);
  Control(RP::kTipChamferBox).SetValue(Value(false));
  SetCaption(RP::kTipChamfer, PresenceFlag::kAbsent);
  SetCaption(RP::kChamferDepth, 0);
  SetCaption(RP::kChamferAngle, 0);
  // Unticking runs the protuberance handler, which clears the protuberance values.
  Control(RP::kProtuberanceBox).SetValue(Value(false));
  SetCaption(RP::kProtuberance, PresenceFlag::kAbsent);
  SetCaption(RP::kProtuberanceAmount, 0);
  SetCaption(RP::kProtuberanceAngle, 0);
  SetCaption(RP::kProtuberanceDepth, 0);
}

void ToggleTipChamfer() {
  // The tip chamfer is not offered yet: the box shows a notice and the written values stay.
  std::string shown = PresenceFlag::kAbsent;
  if (Ticked(RP::kTipChamferBox)) {
    host::App().UserDialogs().MsgBox(kMsgChamferNotReady);
    shown = PresenceFlag::kPresent;
  }
  SetCaption(RP::kTipChamfer, shown);
  SetCaption(RP::kChamferDepth, 0);
  SetCaption(RP::kChamferAngle, 0);
}

void ToggleProtuberance() {
  RackFormValues& v = Values();
  if (Ticked(RP::kProtuberanceBox)) {
    v.protuberanceFlag = PresenceFlag::kPresent;
    const std::string profile = Control(RP::kProfiles).Text();
    if (profile == kPreShaving) ApplyProtuberanceOf(RC::FinishingStock::Shaving);
    if (profile == kPreGrinding) ApplyProtuberanceOf(RC::FinishingStock::Grinding);
  } else {
    v.protuberanceFlag = PresenceFlag::kAbsent;
    v.protuberanceAmount = 0;
    v.protuberanceAngle = 0;
    v.protuberanceDepth = 0;
  }
  SetCaption(RP::kProtuberance, v.protuberanceFlag);
  SetRoundedCaption(RP::kProtuberanceAmount, v.protuberanceAmount);
  SetRoundedCaption(RP::kProtuberanceAngle, v.protuberanceAngle);
  SetRoundedCaption(RP::kProtuberanceDepth, v.protuberanceDepth);
}

void TransferRackProfile() {
  const RackFormValues& v = Values();
  host::Worksheet& sheet = host::App().ActiveSheet();
  const Value cells[] = {Value(v.addendum),           Value(v.toothThickness),     Value(v.wholeDepth),
                         Value(v.tipRadius),          Value(v.chamferFlag),        Value(v.chamferDepth),
                         Value(v.chamferAngle),       Value(v.protuberanceFlag),   Value(v.protuberanceAmount),
                         Value(v.protuberanceAngle),  Value(v.protuberanceDepth)};
  int32_t row = 19;
  for (const Value& cell : cells) sheet.Cells(row++, 3)->SetValue(cell);
}

Value GrindingProtuberanceValue(const Value& mn) {
  return StockValue(RC::GrindingProtuberance(ModuleArgument(mn)));
}

Value ShavingProtuberanceValue(const Value& mn) { return StockValue(RC::ShavingProtuberance(ModuleArgument(mn))); }

}  // namespace palvex::RackProfileForm
