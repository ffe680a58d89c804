#include "headless/forms/headless_control.h"

#include "headless/forms/headless_form.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr int kErrNoSuchMember = 438;
constexpr int kErrInvalidPropertyValue = 380;
constexpr int kErrInvalidUseOfNull = 94;

Value StateFromDesign(const std::optional<std::string>& text) {
  if (!text) return Value(false);
  if (*text == "Null") return Value::Null();
  return Value(vb::CBool(Value(*text)));
}

}  // namespace

HeadlessControl::HeadlessControl(HeadlessForm& form, const ControlDesign& design)
    : form_(form),
      name_(design.name),
      kind_(design.kind),
      caption_(design.caption),
      visible_(design.visible),
      enabled_(design.enabled),
      backColor_(design.backColor.value_or(kColorButtonFace)),
      groupName_(design.groupName),
      style_(design.style),
      items_(design.items),
      events_(design.events) {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
      text_ = design.value.value_or("");
      for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text_ && !text_.empty()) {
          listIndex_ = static_cast<int32_t>(i);
          break;
        }
      break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ToggleButton: state_ = StateFromDesign(design.value); break;
    case ControlKind::MultiPage:
      pageVisible_.assign(static_cast<size_t>(std::max(design.pages, 0)), true);
      for (int32_t p : design.hiddenPages)
        if (p >= 0 && p < design.pages) pageVisible_[static_cast<size_t>(p)] = false;
      page_ = design.value ? vb::CLng(Value(*design.value)) : 0;
      break;
    case ControlKind::Label:
    case ControlKind::CommandButton: break;
  }
}

void HeadlessControl::Unsupported(const char* member) const {
  RaiseError(kErrNoSuchMember, std::string("Object doesn't support this property or method: ") + name_ + "." + member);
}

void HeadlessControl::RequireKind(std::initializer_list<ControlKind> kinds, const char* member) const {
  for (ControlKind k : kinds)
    if (k == kind_) return;
  Unsupported(member);
}

const EventBinding* HeadlessControl::Binding(const std::string& event) const {
  auto it = events_.find(event);
  return it == events_.end() ? nullptr : &it->second;
}

Value HeadlessControl::GetValue() const {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox: return Value(text_);
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ToggleButton: return state_;
    case ControlKind::Label: return Value(caption_);  // a label's default member is its caption
    case ControlKind::CommandButton: return Value(false);
    case ControlKind::MultiPage: return Value(page_);
  }
  return Value();
}

void HeadlessControl::SetValue(const Value& v) {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
      if (v.IsNull()) RaiseError(kErrInvalidUseOfNull, "Could not set the Value property. Invalid use of Null.");
      SetTextValue(vb::CStr(v));
      return;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ToggleButton: SetState(v); return;
    case ControlKind::Label: caption_ = vb::CStr(v); return;
    case ControlKind::CommandButton:
      if (vb::CBool(v)) form_.FireControlEvent(*this, "Click");  // Value = True presses the button
      return;
    case ControlKind::MultiPage: SetPage(vb::CLng(v)); return;
  }
}

void HeadlessControl::SetTextValue(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (kind_ == ControlKind::ComboBox) {
    listIndex_ = -1;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == text_) {
        listIndex_ = static_cast<int32_t>(i);
        break;
      }
  }
  form_.FireControlEvent(*this, "Change");
}

void HeadlessControl::SetState(const Value& v) {
  Value state;
  if (v.IsNull()) {
    state = Value::Null();
  } else {
    try {
      state = Value(vb::CBool(v));
    } catch (const RuntimeError&) {
      RaiseError(kErrInvalidPropertyValue, "Could not set the Value property. Invalid property value.");
    }
  }
  if (state == state_) return;
  state_ = state;
  form_.FireControlEvent(*this, "Change");
  form_.FireControlEvent(*this, "Click");
  if (kind_ == ControlKind::OptionButton && state_ == Value(true)) form_.OptionChosen(*this);
}

void HeadlessControl::SetPage(int32_t page) {
  if (page < 0 || page >= PageCount()) RaiseError(kErrInvalidPropertyValue, "Could not set the Value property. Invalid property value.");
  if (page == page_) return;
  page_ = page;
  form_.FireControlEvent(*this, "Change");
}

std::string HeadlessControl::Text() const {
  RequireKind({ControlKind::TextBox, ControlKind::ComboBox}, "Text");
  return text_;
}

void HeadlessControl::SetText(const std::string& text) {
  RequireKind({ControlKind::TextBox, ControlKind::ComboBox}, "Text");
  SetTextValue(text);
}

std::string HeadlessControl::Caption() const {
  if (kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox || kind_ == ControlKind::MultiPage) Unsupported("Caption");
  return caption_;
}

void HeadlessControl::SetCaption(const std::string& caption) {
  if (kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox || kind_ == ControlKind::MultiPage) Unsupported("Caption");
  caption_ = caption;
}

std::string HeadlessControl::GroupName() const {
  RequireKind({ControlKind::OptionButton}, "GroupName");
  return groupName_;
}

void HeadlessControl::AddItem(const Value& item) {
  RequireKind({ControlKind::ComboBox}, "AddItem");
  items_.push_back(vb::CStr(item));
  if (listIndex_ < 0 && !text_.empty() && items_.back() == text_) listIndex_ = static_cast<int32_t>(items_.size()) - 1;
}

void HeadlessControl::ClearList() {
  RequireKind({ControlKind::ComboBox}, "Clear");
  items_.clear();
  listIndex_ = -1;
  if (style_ == 2) SetTextValue("");  // a drop-down list shows nothing without its entries
}

int32_t HeadlessControl::ListCount() const {
  RequireKind({ControlKind::ComboBox}, "ListCount");
  return static_cast<int32_t>(items_.size());
}

Value HeadlessControl::List(int32_t index) const {
  RequireKind({ControlKind::ComboBox}, "List");
  if (index < 0 || static_cast<size_t>(index) >= items_.size())
    RaiseError(kErrInvalidPropertyValue, "Could not get the List property. Invalid argument.");
  return Value(items_[static_cast<size_t>(index)]);
}

int32_t HeadlessControl::ListIndex() const {
  RequireKind({ControlKind::ComboBox}, "ListIndex");
  return listIndex_;
}

void HeadlessControl::SetListIndex(int32_t index) {
  RequireKind({ControlKind::ComboBox}, "ListIndex");
  if (index < -1 || index >= static_cast<int32_t>(items_.size()))
    RaiseError(kErrInvalidPropertyValue, "Could not set the ListIndex property. Invalid property value.");
  if (index == listIndex_) return;
  listIndex_ = index;
  text_ = index < 0 ? std::string() : items_[static_cast<size_t>(index)];
  form_.FireControlEvent(*this, "Change");
}

int32_t HeadlessControl::Style() const {
  RequireKind({ControlKind::ComboBox}, "Style");
  return style_;
}

void HeadlessControl::SetStyle(int32_t style) {
  RequireKind({ControlKind::ComboBox}, "Style");
  if (style != 0 && style != 2) RaiseError(kErrInvalidPropertyValue, "Could not set the Style property. Invalid property value.");
  style_ = style;
}

int32_t HeadlessControl::PageCount() const {
  RequireKind({ControlKind::MultiPage}, "Pages");
  return static_cast<int32_t>(pageVisible_.size());
}

bool HeadlessControl::PageVisible(int32_t index) const {
  if (index < 0 || index >= PageCount()) RaiseError(kErrInvalidPropertyValue, "Could not get the Pages property. Invalid argument.");
  return pageVisible_[static_cast<size_t>(index)];
}

void HeadlessControl::SetPageVisible(int32_t index, bool visible) {
  if (index < 0 || index >= PageCount()) RaiseError(kErrInvalidPropertyValue, "Could not set the Pages property. Invalid argument.");
  pageVisible_[static_cast<size_t>(index)] = visible;
}

void HeadlessControl::CheckUsable() const {
  if (!form_.Visible()) RaiseError(kErrHost, "The form " + form_.Name() + " is not shown, so " + name_ + " cannot be used.");
  if (!visible_) RaiseError(kErrHost, name_ + " of " + form_.Name() + " is hidden.");
  if (!enabled_) RaiseError(kErrHost, name_ + " of " + form_.Name() + " is disabled.");
}

void HeadlessControl::UserInput(const std::string& text) {
  CheckUsable();
  switch (kind_) {
    case ControlKind::TextBox: SetTextValue(text); return;
    case ControlKind::ComboBox:
      if (style_ == 2) {
        for (size_t i = 0; i < items_.size(); ++i)
          if (items_[i] == text) {
            SetListIndex(static_cast<int32_t>(i));
            return;
          }
        RaiseError(kErrHost, "\"" + text + "\" is not an entry of the drop-down list " + name_ + ".");
      }
      SetTextValue(text);
      return;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ToggleButton: SetState(Value(text)); return;
    case ControlKind::MultiPage: {
      const auto page = vb::ParseNumber(text);
      if (!page || !PageVisible(static_cast<int32_t>(*page)))
        RaiseError(kErrHost, "Page \"" + text + "\" of " + name_ + " cannot be chosen.");
      SetPage(static_cast<int32_t>(*page));
      return;
    }
    case ControlKind::Label:
    case ControlKind::CommandButton: RaiseError(kErrHost, name_ + " takes no typed value; click it.");
  }
}

void HeadlessControl::UserClick() {
  CheckUsable();
  switch (kind_) {
    case ControlKind::CheckBox:
    case ControlKind::ToggleButton: SetState(Value(!(state_ == Value(true)))); return;
    case ControlKind::OptionButton:
      if (state_ == Value(true)) {
        form_.FireControlEvent(*this, "Click");
        return;
      }
      SetState(Value(true));
      return;
    default: form_.FireControlEvent(*this, "Click"); return;
  }
}

std::string HeadlessControl::Shown() const {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox: return text_;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ToggleButton: return state_.IsNull() ? "Null" : vb::CStr(state_);
    case ControlKind::MultiPage: return std::to_string(page_);
    default: return caption_;
  }
}

}  // namespace palvex::headless
