/*
 * Creates forms on demand from their designs, runs the entries bound to their events and takes the
 * forms out of use again. Instance registers a new form and fires Initialize; Unload and
 * CloseByUser ask through QueryClose and, unless cancelled, pass the form to Retire. These go
 * through Fire, which logs the event, turns the bound argument words into values and calls the
 * entry. An entry can call back into this class, so the order of state changes around each Fire
 * matters.
 */
#include "headless/forms/headless_forms.h"

#include <algorithm>

#include "headless/platform/entry_invocation.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {
constexpr int kErrOutOfStack = 28;
constexpr int kMaxEventDepth = 64;  // a handler that keeps changing its own control
}  // namespace

HeadlessForms::HeadlessForms(std::map<std::string, FormDesign> designs, EntryResolver resolver)
    : designs_(std::move(designs)), resolver_(std::move(resolver)) {}

std::unique_ptr<HeadlessForms> HeadlessForms::FromFolder(const std::string& formsFolder) {
  return std::make_unique<HeadlessForms>(LoadFormDesigns(formsFolder));
}

bool HeadlessForms::IsLoaded(const std::string& formName) const { return instances_.count(formName) > 0; }

std::string HeadlessForms::DesignedControlType(const std::string& formName, const std::string& controlName) const {
  const auto design = designs_.find(formName);
  if (design == designs_.end()) return {};
  for (const ControlDesign& control : design->second.controls)
    if (control.name == controlName) return ControlKindName(control.kind);
  return {};
}

bool HeadlessForms::IsShown(const std::string& formName) const {
  auto it = instances_.find(formName);
  return it != instances_.end() && it->second->Visible();
}

HeadlessForm& HeadlessForms::Instance(const std::string& formName) {
  auto it = instances_.find(formName);
  if (it != instances_.end()) return *it->second;
  auto design = designs_.find(formName);
  if (design == designs_.end()) RaiseError(kErrObjectRequired, "The workbook has no form named " + formName + ".");
  auto form = std::make_shared<HeadlessForm>(*this, design->second);
  // Registered before Initialize fires, so that an entry asking for the form by name gets this
  // instance instead of creating another one, and so on without end.
  instances_[formName] = form;
  Fire(*form, nullptr, "Initialize");
  return *form;
}

void HeadlessForms::Unload(const std::string& formName) {
  // Unloading a form that is not loaded creates it first, as the host's default instance does.
  auto form = Instance(formName).shared_from_this();
  // Retire sets the flag before Terminate, while the form is still registered, so an Unload called
  // from the Terminate entry ends here instead of closing the form twice.
  if (form->unloading_) return;
  int16_t cancel = 0;
  Fire(*form, nullptr, "QueryClose", &cancel, kCloseModeCode);
  if (cancel != 0) return;
  Retire(form);
}

void HeadlessForms::EndAll() {
  // Fires neither QueryClose nor Terminate. The flags also let a RunModal still waiting on one of
  // these forms return without an error.
  for (auto& [name, form] : instances_) {
    form->unloading_ = true;
    form->visible_ = false;
    retired_.push_back(form);
  }
  instances_.clear();
}

bool HeadlessForms::CloseByUser(const std::string& formName) {
  auto it = instances_.find(formName);
  if (it == instances_.end() || !it->second->Visible()) RaiseError(kErrHost, "The form " + formName + " is not shown.");
  auto form = it->second;
  int16_t cancel = 0;
  Fire(*form, nullptr, "QueryClose", &cancel, kCloseModeControlMenu);
  if (cancel != 0) return false;
  Retire(form);
  return true;
}

void HeadlessForms::Retire(const std::shared_ptr<HeadlessForm>& form) {
  form->unloading_ = true;
  form->visible_ = false;
  Fire(*form, nullptr, "Terminate");
  // Looked up again because the Terminate entry may have changed the map, for instance through
  // EndAll. Comparing the pointers spares a newer instance registered under the same name.
  auto it = instances_.find(form->Name());
  if (it != instances_.end() && it->second == form) instances_.erase(it);
  retired_.push_back(form);
}

void HeadlessForms::RunModal(HeadlessForm& form) {
  auto keep = form.shared_from_this();
  if (!modalLoop_) {
    form.visible_ = false;
    RaiseError(kErrHost, "The modal form " + form.Name() + " was shown with nothing to run it.");
  }
  modalLoop_(form);
  if (form.Visible() && !form.unloading_)
    RaiseError(kErrHost, "The modal form " + form.Name() + " was still open when the steps ran out.");
}

void HeadlessForms::Fire(HeadlessForm& form, HeadlessControl* control, const std::string& event, int16_t* cancel,
                         int16_t closeMode) {
  events_.push_back(form.Name() + (control ? "." + control->Name() : std::string()) + "." + event);
  const EventBinding* binding = nullptr;
  if (control) {
    binding = control->Binding(event);
  } else {
    auto it = form.Design().events.find(event);
    if (it != form.Design().events.end()) binding = &it->second;
  }
  if (!binding) return;
  const EntryDescriptor* entry = resolver_ ? resolver_(binding->entry) : nullptr;
  if (!entry) {
    if (std::find(unresolved_.begin(), unresolved_.end(), binding->entry) == unresolved_.end())
      unresolved_.push_back(binding->entry);
    return;
  }
  // With 64 entries already running inside each other, the next one is refused. Events without a
  // callable entry have returned above and do not count.
  if (depth_ >= kMaxEventDepth) RaiseError(kErrOutOfStack, "Out of stack space");
  std::vector<Value> arguments;
  int cancelAt = -1;
  for (const auto& a : binding->arguments) {
    if (a == "@cancel") {
      cancelAt = static_cast<int>(arguments.size());
      arguments.push_back(Value(cancel ? *cancel : int16_t{0}));
    } else if (a == "@closemode") {
      arguments.push_back(Value(closeMode));
    } else if (a == "@form") {
      arguments.push_back(Value(std::shared_ptr<HostObject>(form.shared_from_this())));
    } else if (a == "@control" && control) {
      arguments.push_back(Value(std::shared_ptr<HostObject>(control->shared_from_this())));
    } else {
      arguments.push_back(Value(a));
    }
  }
  // Counts down in the destructor, so the depth is also right when an exception other than
  // RuntimeError leaves Fire.
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  try {
    InvokeEntry(*entry, arguments);
  } catch (const RuntimeError& e) {
    // The error stops here: whoever fired the event carries on, and only failures_ tells of it.
    failures_.push_back(binding->entry + ": " + e.Description());
  }
  // For the words "@cancel", "@closemode" cancelAt is 0, so the first argument is read back, even
  // after a recorded failure. A binding without "@cancel" leaves the caller's flag at 0, and the
  // form closes.
  if (cancel && cancelAt >= 0) *cancel = vb::CInt(arguments[static_cast<size_t>(cancelAt)]);
}

}  // namespace palvex::headless
