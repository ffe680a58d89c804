/*
 * Builds a form's controls from its design, finds them by name, shows the form and keeps option
 * groups exclusive. Show and FireControlEvent hand events to the runtime's Fire, which runs the
 * bound entry before it returns, so that entry may re-enter the form in the middle of a call. The
 * form must already be owned by a shared_ptr when an event fires, since shared_from_this needs
 * one.
 */
#include "headless/forms/headless_form.h"

#include "headless/forms/headless_forms.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {
constexpr int kErrFormShown = 400;
constexpr int kErrNoSuchObject = -2147024809;
}  // namespace

HeadlessForm::HeadlessForm(HeadlessForms& runtime, const FormDesign& design)
    : runtime_(runtime), design_(design), caption_(design.caption), backColor_(design.backColor) {
  for (const auto& c : design.controls) {
    controls_.push_back(std::make_shared<HeadlessControl>(*this, c));
    byName_.emplace(controls_.back()->NameRef(), controls_.back().get());
  }
}

HeadlessControl& HeadlessForm::Control(const std::string& name) {
  if (auto found = byName_.find(name); found != byName_.end()) return *found->second;
  RaiseError(kErrNoSuchObject, "Could not find the specified object: " + design_.name + "." + name);
}

void HeadlessForm::Show(std::optional<bool> modal) {
  const bool asModal = modal.value_or(design_.modal);
  if (visible_) {
    if (asModal) RaiseError(kErrFormShown, "Form already displayed; can't show modally");
    return;
  }
  // Set before Activate fires: an entry that calls Show again then returns at once, or gets error
  // 400 if it asks for modal, instead of firing Activate again.
  visible_ = true;
  shownModal_ = asModal;
  auto keep = shared_from_this();
  runtime_.Fire(*this, nullptr, "Activate");
  if (asModal) runtime_.RunModal(*this);
}

void HeadlessForm::FireControlEvent(HeadlessControl& control, const char* event) {
  auto keep = shared_from_this();
  runtime_.Fire(*this, &control, event);
}

// Option buttons without a group name form one group of the form.
void HeadlessForm::OptionChosen(HeadlessControl& chosen) {
  for (const auto& c : controls_)
    if (c.get() != &chosen && c->Kind() == ControlKind::OptionButton && c->GroupName() == chosen.GroupName() &&
        c->GetValue() == Value(true))
      c->SetValue(Value(false));
}

}  // namespace palvex::headless
