#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless/forms/form_design.h"
#include "host/forms.h"

namespace palvex::headless {

class HeadlessForm;

// One control of a form instance. Setting its value from code fires its change event before
// the assignment returns, as the host does; an assignment that leaves the value as it was fires
// nothing. Members a control of its kind lacks raise the host's error 438.
class HeadlessControl : public host::Control, public std::enable_shared_from_this<HeadlessControl> {
 public:
  HeadlessControl(HeadlessForm& form, const ControlDesign& design);

  std::string Name() const override { return name_; }
  // The form looks its controls up by name often; this spares a copy per comparison.
  const std::string& NameRef() const { return name_; }
  std::string Type() const override { return ControlKindName(kind_); }
  ControlKind Kind() const { return kind_; }
  Value GetValue() const override;
  void SetValue(const Value& v) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  int32_t BackColor() const override { return backColor_; }
  void SetBackColor(int32_t color) override { backColor_ = color; }
  std::string GroupName() const override;
  void AddItem(const Value& item) override;
  void ClearList() override;
  int32_t ListCount() const override;
  Value List(int32_t index) const override;
  int32_t ListIndex() const override;
  void SetListIndex(int32_t index) override;
  int32_t Style() const override;
  void SetStyle(int32_t style) override;
  int32_t PageCount() const override;
  bool PageVisible(int32_t index) const override;
  void SetPageVisible(int32_t index, bool visible) override;

  // The person at the keyboard: types or chooses a value, or clicks. The control must be
  // visible and enabled on a shown form; a drop-down list only takes one of its entries.
  void UserInput(const std::string& text);
  void UserClick();
  // The value as the form shows it, for the driver's report.
  std::string Shown() const;
  // The entry bound to one of its events, or nullptr.
  const EventBinding* Binding(const std::string& event) const;

 private:
  [[noreturn]] void Unsupported(const char* member) const;
  void RequireKind(std::initializer_list<ControlKind> kinds, const char* member) const;
  void SetTextValue(const std::string& text);  // text and combo boxes
  void SetState(const Value& state);           // check, option and toggle buttons
  void SetPage(int32_t page);
  void CheckUsable() const;

  HeadlessForm& form_;
  std::string name_;
  ControlKind kind_;
  std::string caption_;
  std::string text_;
  Value state_ = Value(false);
  bool visible_, enabled_;
  int32_t backColor_;
  std::string groupName_;
  int32_t style_;
  std::vector<std::string> items_;
  int32_t listIndex_ = -1;
  int32_t page_ = 0;
  std::vector<bool> pageVisible_;
  std::map<std::string, EventBinding> events_;
};

}  // namespace palvex::headless
