#pragma once
#include <functional>
#include <memory>
#include <string>

#include "headless/forms/headless_control.h"
#include "headless/forms/headless_form.h"
#include "headless/forms/headless_forms.h"
#include "headless/test_host.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"

namespace palvex::workbook {

inline constexpr const char* kHob = "ホブ創成図";
inline constexpr const char* kAdjustment = "調整&NCプログラム出力";
inline constexpr const char* kConversion = "歯厚換算";
inline constexpr const char* kEquivalent = "相当歯車";
inline constexpr const char* kHobData = "ホブデータ";

// The template workbook with its forms; a modal form runs `play` while it is shown and is then
// closed with its close box, unless the play closed it itself.
struct WorkbookHost {
  headless::TestHost host;
  headless::HeadlessForms* forms = nullptr;
  std::function<void(headless::HeadlessForm&)> play;

  explicit WorkbookHost(const std::string& folder = headless::DefaultTemplateFolder()) : host(folder) {
    ResetRegistry::ResetAll();
    auto owned = headless::HeadlessForms::FromFolder(folder + "/forms");
    forms = owned.get();
    forms->SetModalLoop([this](headless::HeadlessForm& form) {
      const std::string name = form.Name();
      if (play) play(form);
      if (forms->IsShown(name)) forms->CloseByUser(name);
    });
    host.App().InstallForms(std::move(owned));
  }
  ~WorkbookHost() { ResetRegistry::ResetAll(); }

  headless::HeadlessWorksheet& Sheet(const char* tab) { return host.Sheet(tab); }
  Value Cell(const char* tab, const char* cell) { return host.Cell(tab, cell); }
  double Number(const char* tab, const char* cell) { return vb::CDbl(Cell(tab, cell)); }
  std::string Text(const char* tab, const char* cell) { return vb::CStr(Cell(tab, cell)); }
  int32_t Format(const char* tab, const char* cell, const char* property) {
    return vb::CLng(Sheet(tab).Range(cell)->GetFormat(property));
  }
  // The user types into a cell of the sheet, which fires its change event.
  void Type(const char* tab, const char* cell, const Value& v) { host.SetCell(tab, cell, v); }
  void Press(const char* tab, const char* button) {
    Sheet(tab).SetVisible(host::kSheetVisible);
    Sheet(tab).Select();
    host.App().PressButton(tab, button);
  }
  static headless::HeadlessControl& Control(headless::HeadlessForm& form, const std::string& name) {
    return static_cast<headless::HeadlessControl&>(form.Controls(name));
  }
};

}  // namespace palvex::workbook
