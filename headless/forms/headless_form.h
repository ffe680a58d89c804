#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "headless/forms/form_design.h"
#include "headless/forms/headless_control.h"
#include "host/forms.h"

namespace palvex::headless {

class HeadlessForms;

// One instance of a form, built from its design.
class HeadlessForm : public host::Form, public std::enable_shared_from_this<HeadlessForm> {
 public:
  HeadlessForm(HeadlessForms& runtime, const FormDesign& design);

  std::string Name() const override { return design_.name; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  int32_t BackColor() const override { return backColor_; }
  void SetBackColor(int32_t color) override { backColor_ = color; }
  host::Control& Controls(const std::string& name) override { return Control(name); }
  void Show(std::optional<bool> modal = std::nullopt) override;
  void Hide() override { visible_ = false; }
  bool Visible() const override { return visible_; }

  HeadlessControl& Control(const std::string& name);
  const std::vector<std::shared_ptr<HeadlessControl>>& AllControls() const { return controls_; }
  const FormDesign& Design() const { return design_; }
  bool ShownModal() const { return visible_ && shownModal_; }

  // Called by the controls.
  void FireControlEvent(HeadlessControl& control, const char* event);
  // An option button turned True: every other one of its group turns False.
  void OptionChosen(HeadlessControl& chosen);

 private:
  friend class HeadlessForms;
  HeadlessForms& runtime_;
  const FormDesign& design_;
  std::string caption_;
  int32_t backColor_;
  bool visible_ = false;
  bool shownModal_ = false;
  bool unloading_ = false;
  std::vector<std::shared_ptr<HeadlessControl>> controls_;
  // Code reaches a control by name many times a run; the first of a name answers, as in the list.
  std::unordered_map<std::string, HeadlessControl*> byName_;
};

}  // namespace palvex::headless
