#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/databases/sqlite_connection.h"
#include "headless/test_host.h"
#include "headless/tests/scratch_folder.h"
#include "host/application.h"
#include "runtime/value.h"

// A headless workbook bound to a job database made from the example SQL, with a way to watch
// the debug output and the message boxes while the library runs.
namespace palvex::jobstore::testing {

// The bound application: the headless one, with hooks on its debug lines and message boxes.
class HookedApplication : public host::Application, public host::Dialogs {
 public:
  explicit HookedApplication(headless::HeadlessApplication& inner) : inner_(inner) {}
  std::function<void(const std::string&)> onDebugLine;
  std::function<void(const std::string&)> onMessage;

  bool ScreenUpdating() const override { return inner_.ScreenUpdating(); }
  void SetScreenUpdating(bool on) override { inner_.SetScreenUpdating(on); }
  bool EnableEvents() const override { return inner_.EnableEvents(); }
  void SetEnableEvents(bool on) override { inner_.SetEnableEvents(on); }
  int32_t Calculation() const override { return inner_.Calculation(); }
  void SetCalculation(int32_t mode) override { inner_.SetCalculation(mode); }
  void Calculate() override { inner_.Calculate(); }
  host::Workbook& ActiveWorkbook() override { return inner_.ActiveWorkbook(); }
  host::Worksheet& ActiveSheet() override { return inner_.ActiveSheet(); }
  host::RangePtr ActiveCell() override { return inner_.ActiveCell(); }
  void ZoomToSelection() override { inner_.ZoomToSelection(); }
  host::RangePtr Intersect(const host::RangePtr& a, const host::RangePtr& b) override { return inner_.Intersect(a, b); }
  host::Dialogs& UserDialogs() override { return *this; }
  host::Forms& UserForms() override { return inner_.UserForms(); }
  host::TextFiles& Files() override { return inner_.Files(); }
  std::shared_ptr<host::Connection> NewConnection() override { return inner_.NewConnection(); }
  void DebugPrint(const std::string& text) override {
    inner_.DebugPrint(text);
    if (onDebugLine) onDebugLine(text);
  }

  int32_t MsgBox(const std::string& prompt, int32_t buttons, const std::optional<std::string>& title) override {
    if (onMessage) onMessage(prompt);
    return inner_.UserDialogs().MsgBox(prompt, buttons, title);
  }
  std::optional<std::string> PickFile(const std::string& initialFileName) override {
    return inner_.UserDialogs().PickFile(initialFileName);
  }
  std::optional<std::string> BrowseForFolder(const std::string& prompt, int32_t options,
                                             const std::optional<std::string>& root) override {
    return inner_.UserDialogs().BrowseForFolder(prompt, options, root);
  }

 private:
  headless::HeadlessApplication& inner_;
};

class JobStoreTest : public ::testing::Test {
 protected:
  JobStoreTest();
  ~JobStoreTest() override;

  // A new job database from the example schema, the sample rows and `extraSql`, named in K27.
  void MakeDatabase(const std::string& extraSql = "");
  void SetJobDatabasePath(const std::string& path);

  std::unique_ptr<headless::SqliteConnection> OpenSecondConnection();
  int32_t RowCount();
  Value StoredField(int32_t id, const std::string& column);
  void RunSql(const std::string& sql, const std::vector<Value>& parameters = {});

  // The save as the close handler and the loader call it.
  bool Save();
  // The active cell on the listed row of the job with this id.
  void SelectListedJob(int32_t id);
  // Lists the stored jobs and loads this one, the current job not saved first.
  void Load(int32_t id);

  // A second workbook on the same job database file, another user's copy: `steps` run with it
  // as the application, the first workbook bound again afterwards.
  void InOtherWorkbook(const std::function<void()>& steps);
  headless::TestHost& OtherWorkbook();

  Value Cell(const std::string& tab, const std::string& address) { return host_.Cell(tab, address); }
  // Writes a cell whatever its sheet's protection, as a person at the menu would, into the
  // bound workbook.
  void Put(const std::string& tab, const std::string& address, const Value& v);
  std::vector<std::string> Prompts() { return host_.Prompts(); }
  // The value axis and the category axis of chart 1 of a sheet: min, max, min, max.
  std::vector<double> ChartWindow(const std::string& tab);
  const std::vector<std::string>& DebugLines() { return host_.App().DebugLines(); }

  headless::testing::ScratchFolder scratch_;
  headless::TestHost host_;
  HookedApplication app_{host_.App()};
  std::string dbPath_;

 private:
  host::Application* previous_ = nullptr;
  std::unique_ptr<headless::TestHost> other_;
  bool inOther_ = false;
};

}  // namespace palvex::jobstore::testing
