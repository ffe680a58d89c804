#pragma once
#include <memory>
#include <string>
#include <vector>

#include "headless/workbook/headless_worksheet.h"
#include "headless/workbook/workbook_events.h"
#include "host/object_model.h"

namespace palvex::headless {

// The workbook: its sheets in tab order and the active one.
class HeadlessWorkbook : public host::Workbook {
 public:
  HeadlessWorkbook(WorkbookEvents& events, std::string name, std::string path);

  std::string Name() const override { return name_; }
  std::string Path() const override { return path_; }
  int32_t SheetCount() const override { return static_cast<int32_t>(sheets_.size()); }
  host::Worksheet& Sheet(int32_t index) override;
  host::Worksheet& Sheet(const std::string& tabName) override;
  host::Worksheet& SheetByCodeName(const std::string& codeName) override;

  HeadlessWorksheet& AddSheet(const std::string& tabName, const std::string& codeName);
  HeadlessWorksheet& At(int32_t index) const { return *sheets_.at(static_cast<size_t>(index - 1)); }
  HeadlessWorksheet* FindByName(const std::string& tabName) const;
  HeadlessWorksheet* FindByCodeName(const std::string& codeName) const;
  HeadlessWorksheet& Active() const;
  int32_t IndexOf(const HeadlessWorksheet& sheet) const;
  // Makes a sheet the active one; fires its activate event when it was not active.
  void MakeActive(HeadlessWorksheet& sheet);
  // Sets the active sheet without an event (loading).
  void SetActiveRaw(HeadlessWorksheet& sheet) { active_ = IndexOf(sheet); }
  void SetPath(const std::string& path) { path_ = path; }
  void SetName(const std::string& name) { name_ = name; }
  WorkbookEvents& Events() const { return events_; }
  // The table of that name on any sheet, nullptr when there is none.
  HeadlessListObject* FindTable(const std::string& name) const;

 private:
  WorkbookEvents& events_;
  std::string name_, path_;
  std::vector<std::unique_ptr<HeadlessWorksheet>> sheets_;
  int32_t active_ = 0;  // 1-based; 0 before the first sheet exists
};

}  // namespace palvex::headless
