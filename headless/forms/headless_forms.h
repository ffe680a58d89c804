#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless/forms/form_design.h"
#include "headless/forms/headless_form.h"
#include "headless/platform/entry_resolver.h"
#include "host/forms.h"

namespace palvex::headless {

// The host's close modes of QueryClose.
inline constexpr int16_t kCloseModeControlMenu = 0;  // the user's close box
inline constexpr int16_t kCloseModeCode = 1;         // Unload from code

// Runs a shown modal form until it is closed: the driver plays the user's next steps on it. It
// returns when the form is hidden or unloaded, or when it has nothing more to play.
using ModalLoop = std::function<void(HeadlessForm& form)>;

// The forms runtime: the designs of the workbook's forms and their default instances, each
// created on first use (Initialize), forgotten when unloaded (QueryClose, then Terminate).
// Events call the entries bound to them in the design through the entry resolver.
class HeadlessForms : public host::Forms {
 public:
  explicit HeadlessForms(std::map<std::string, FormDesign> designs,
                         EntryResolver resolver = [](const std::string& name) { return EntryTable::Find(name); });
  // The designs of a template folder's forms/ subfolder.
  static std::unique_ptr<HeadlessForms> FromFolder(const std::string& formsFolder);

  host::Form& Get(const std::string& formName) override { return Instance(formName); }
  bool IsLoaded(const std::string& formName) const override;
  void Unload(const std::string& formName) override;
  void EndAll() override;

  HeadlessForm& Instance(const std::string& formName);
  // The user's close box: QueryClose with close mode 0; unless cancelled, the form unloads.
  // Returns whether it closed.
  bool CloseByUser(const std::string& formName);
  bool IsShown(const std::string& formName) const;
  bool HasDesign(const std::string& formName) const override { return designs_.count(formName) > 0; }
  std::string DesignedControlType(const std::string& formName, const std::string& controlName) const override;

  void SetEntryResolver(EntryResolver resolver) { resolver_ = std::move(resolver); }
  void SetModalLoop(ModalLoop loop) { modalLoop_ = std::move(loop); }

  // What happened: every event in order ("RootPassForm.Initialize", "NcProgramForm.ComboBox3.Change"),
  // entries bound in a design that the library does not export, and calls that failed.
  const std::vector<std::string>& Events() const { return events_; }
  const std::vector<std::string>& UnresolvedEntries() const { return unresolved_; }
  const std::vector<std::string>& Failures() const { return failures_; }

  // Called by the forms: runs the entry bound to an event of the form (control nullptr) or of
  // one of its controls. `cancel` is the QueryClose flag the entry may set.
  void Fire(HeadlessForm& form, HeadlessControl* control, const std::string& event, int16_t* cancel = nullptr,
            int16_t closeMode = kCloseModeCode);
  void RunModal(HeadlessForm& form);

 private:
  void Retire(const std::shared_ptr<HeadlessForm>& form);

  std::map<std::string, FormDesign> designs_;
  EntryResolver resolver_;
  ModalLoop modalLoop_;
  std::map<std::string, std::shared_ptr<HeadlessForm>> instances_;
  // Unloaded instances stay alive, so that a reference the library still holds never dangles.
  std::vector<std::shared_ptr<HeadlessForm>> retired_;
  std::vector<std::string> events_, unresolved_, failures_;
  int depth_ = 0;
};

}  // namespace palvex::headless
