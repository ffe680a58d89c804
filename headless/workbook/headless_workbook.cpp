/*
 * Owns the sheets, finds them by position, tab name or code name, and tracks which one is active.
 * The public lookups raise an error when nothing matches, while the Find methods return null and
 * leave that choice to the caller. Positions are 1-based, and the active sheet is stored as such a
 * position.
 */
#include "headless/workbook/headless_workbook.h"

#include "runtime/runtime_error.h"

namespace palvex::headless {

HeadlessWorkbook::HeadlessWorkbook(WorkbookEvents& events, std::string name, std::string path)
    : events_(events), name_(std::move(name)), path_(std::move(path)) {}

host::Worksheet& HeadlessWorkbook::Sheet(int32_t index) {
  // The check comes before At, whose vector access would throw a standard exception instead of the
  // runtime error callers expect.
  if (index < 1 || index > SheetCount()) RaiseError(kErrSubscript, "The workbook has no sheet " + std::to_string(index) + ".");
  return At(index);
}

host::Worksheet& HeadlessWorkbook::Sheet(const std::string& tabName) {
  if (auto* sheet = FindByName(tabName)) return *sheet;
  RaiseError(kErrSubscript, "The workbook has no sheet \"" + tabName + "\".");
}

host::Worksheet& HeadlessWorkbook::SheetByCodeName(const std::string& codeName) {
  if (auto* sheet = FindByCodeName(codeName)) return *sheet;
  RaiseError(kErrSubscript, "The workbook has no sheet with the code name \"" + codeName + "\".");
}

HeadlessWorksheet& HeadlessWorkbook::AddSheet(const std::string& tabName, const std::string& codeName) {
  if (FindByName(tabName)) RaiseError(kErrHost, "The workbook already has a sheet \"" + tabName + "\".");
  // An empty code name is not checked, so several sheets may go without one. A new code name must
  // also differ from the aliases of the other sheets.
  if (!codeName.empty() && FindByCodeName(codeName))
    RaiseError(kErrHost, "The workbook already has a sheet with the code name \"" + codeName + "\".");
  sheets_.push_back(std::make_unique<HeadlessWorksheet>(*this, tabName, codeName));
  // The first sheet becomes active without an event; later ones leave the active sheet alone.
  if (active_ == 0) active_ = 1;
  return *sheets_.back();
}

HeadlessWorksheet* HeadlessWorkbook::FindByName(const std::string& tabName) const {
  for (const auto& sheet : sheets_)
    if (sheet->NameRef() == tabName) return sheet.get();
  return nullptr;
}

HeadlessWorksheet* HeadlessWorkbook::FindByCodeName(const std::string& codeName) const {
  for (const auto& sheet : sheets_)
    if (sheet->AnswersToCodeName(codeName)) return sheet.get();
  return nullptr;
}

HeadlessWorksheet& HeadlessWorkbook::Active() const {
  if (active_ == 0) RaiseError(kErrObjectVariable, "The workbook has no sheet.");
  return At(active_);
}

int32_t HeadlessWorkbook::IndexOf(const HeadlessWorksheet& sheet) const {
  // Sheets are matched by address, not by name, so a sheet of another workbook with the same name
  // is not found.
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].get() == &sheet) return static_cast<int32_t>(i + 1);
  RaiseError(kErrSubscript, "The sheet is not part of this workbook.");
}

void HeadlessWorkbook::MakeActive(HeadlessWorksheet& sheet) {
  int32_t index = IndexOf(sheet);
  if (index == active_) return;
  // The new position is stored before the event fires, so a handler sees the new active sheet, and
  // activating it again from there returns at the check above.
  active_ = index;
  events_.FireActivate(sheet);
}

HeadlessListObject* HeadlessWorkbook::FindTable(const std::string& name) const {
  // Tables are searched in tab order and the name must match exactly, case included.
  for (const auto& sheet : sheets_)
    for (const auto& table : sheet->Tables())
      if (table->Name() == name) return table.get();
  return nullptr;
}

}  // namespace palvex::headless
