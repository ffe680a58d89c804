#pragma once
#include <string>
#include <vector>

#include "headless/cells/cell_address.h"
#include "headless/workbook/headless_button.h"
#include "headless/test_host.h"
#include "layout/sheets.h"
#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"

namespace palvex::workbook {

// The template workbook as the user meets it, with the library's entries linked in: buttons are
// pressed on the active sheet and entries run in their frames as the host calls them.
struct NavigationHost {
  headless::TestHost host;

  NavigationHost() { ResetRegistry::ResetAll(); }
  ~NavigationHost() { ResetRegistry::ResetAll(); }

  headless::HeadlessWorksheet& Sheet(layout::SheetId id) { return host.SheetByCode(layout::CodeName(id)); }
  std::string Active() { return host.App().ActiveSheet().CodeName(); }
  std::string Selection(layout::SheetId id) { return headless::FormatAddress(Sheet(id).SelectionRect(), false); }
  std::string Caption(layout::SheetId id, const char* button) { return Sheet(id).Button(button)->Caption(); }
  void SetCaption(layout::SheetId id, const char* button, const std::string& caption) {
    Sheet(id).Button(button)->SetCaption(caption);
  }
  bool HasButton(layout::SheetId id, const std::string& name) {
    for (const auto& button : Sheet(id).Buttons())
      if (button->Name() == name) return true;
    return false;
  }
  bool Visible(layout::SheetId id) { return Sheet(id).Visible() == host::kSheetVisible; }
  void Call(const std::string& entry) {
    const EntryDescriptor* descriptor = EntryTable::Find(entry);
    ASSERT_TRUE(descriptor) << entry;
    descriptor->invoke(nullptr, nullptr);
  }
  // The user clicks the sheet's tab, then its button.
  void Press(layout::SheetId id, const std::string& button) {
    Sheet(id).SetVisible(host::kSheetVisible);
    Sheet(id).Select();
    host.App().PressButton(Sheet(id).Name(), button);
  }
  // The code names of the catalogued sheets that are visible, in tab order.
  std::vector<std::string> VisibleSheets() {
    std::vector<std::string> visible;
    for (const auto& entry : layout::kSheets)
      if (Visible(entry.id)) visible.push_back(entry.codeName);
    return visible;
  }
};

}  // namespace palvex::workbook
