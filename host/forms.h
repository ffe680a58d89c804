#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/value.h"

// The host's user forms: each form has one default instance, created on first use (reading a
// control creates it too, firing Initialize) and forgotten when it is unloaded.
namespace palvex::host {

class Control : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Type() const = 0;  // "ComboBox", "TextBox", "CheckBox", ...
  // Setting the value or the text from code fires the control's change event before returning.
  virtual Value GetValue() const = 0;
  virtual void SetValue(const Value& v) = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual int32_t BackColor() const = 0;
  virtual void SetBackColor(int32_t color) = 0;
  virtual std::string GroupName() const = 0;
  // Lists of combo and list boxes.
  virtual void AddItem(const Value& item) = 0;
  virtual void ClearList() = 0;  // an editable box keeps its text
  virtual int32_t ListCount() const = 0;
  virtual Value List(int32_t index) const = 0;
  virtual int32_t ListIndex() const = 0;  // -1: none
  virtual void SetListIndex(int32_t index) = 0;
  // Style of a combo box: 0 an editable box, 2 a drop-down list.
  virtual int32_t Style() const = 0;
  virtual void SetStyle(int32_t style) = 0;
  // Pages of a multi-page.
  virtual int32_t PageCount() const = 0;
  virtual bool PageVisible(int32_t index) const = 0;
  virtual void SetPageVisible(int32_t index, bool visible) = 0;
};

class Form : public HostObject {
 public:
  virtual std::string Name() const = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual int32_t BackColor() const = 0;
  virtual void SetBackColor(int32_t color) = 0;
  // Control by its exact name; an unknown name is an error.
  virtual Control& Controls(const std::string& name) = 0;
  // Show with the form's own modality (nullopt), modal (true) or modeless (false). A modal show
  // returns when the form is closed.
  virtual void Show(std::optional<bool> modal = std::nullopt) = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
};

class Forms {
 public:
  virtual ~Forms() = default;
  // The default instance, created on first use.
  virtual Form& Get(const std::string& formName) = 0;
  virtual bool IsLoaded(const std::string& formName) const = 0;
  // Unload: QueryClose, then Terminate; the next use starts from the design.
  virtual void Unload(const std::string& formName) = 0;
  // The host language's End: every form instance is gone at once, without QueryClose or
  // Terminate, and the next use of a form starts from its design.
  virtual void EndAll() = 0;
  // The designs, read without creating an instance (the start-up check reads them before any
  // form may run): whether the workbook has the form, and the type name of one of its controls,
  // empty when it has none.
  virtual bool HasDesign(const std::string& formName) const = 0;
  virtual std::string DesignedControlType(const std::string& formName, const std::string& controlName) const = 0;
};

}  // namespace palvex::host
