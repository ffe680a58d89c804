#pragma once
// The tool record forms played as scenarios in this process on a real SQLite tool database made
// from the example SQL: the person's steps through the scenario runner, the forms, sheets and
// database looked at directly between the plays.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/scenario_runner.h"
#include "headless/forms/headless_control.h"
#include "headless/forms/headless_form.h"
#include "headless/host_session.h"
#include "headless/tests/scratch_folder.h"
#include "tooldb/tests/database_rows.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"

namespace palvex::tooldb::testing {

inline constexpr const char* kEndMillForm = "EndMillForm";
inline constexpr const char* kDiskCutterForm = "DiskCutterForm";

struct Played {
  int code = 0;
  std::string report;
};

class ToolFormsScenario {
 public:
  // `extraSql`: further SQL files (name, text) written beside the example SQL.
  explicit ToolFormsScenario(const std::vector<std::pair<std::string, std::string>>& extraSql = {})
      : session_(Options()) {
    ResetRegistry::ResetAll();  // no module state from an earlier test
    for (const char* f : {"tooldb-schema.sql", "tooldb-sample.sql"})
      std::filesystem::copy_file(std::string(PALVEX_SOURCE_DIR) + "/examples/" + f, sql_.Path() + "/" + f);
    for (const auto& [name, text] : extraSql) std::ofstream(sql_.Path() + "/" + name) << text;
    session_.Start();
  }

  ~ToolFormsScenario() { ResetRegistry::ResetAll(); }
  ToolFormsScenario(const ToolFormsScenario&) = delete;
  ToolFormsScenario& operator=(const ToolFormsScenario&) = delete;

  std::string DatabasePath() const { return out_.Path() + "/tools.db"; }

  // The workbook opened (on the stored-job sheet), the tool database made from the example SQL
  // (and `dbFiles` after it), its path typed into K24 of the menu, then `steps`.
  Played Play(const std::string& steps, const std::string& dbFiles = "") {
    return PlayMore(testing_support::ToolDatabaseOpening(DatabasePath(), dbFiles) + steps);
  }
  Played PlayMore(const std::string& steps) {
    std::ostringstream report;
    driver::ScenarioRunner runner(session_, driver::ParseScenario(steps), {sql_.Path(), out_.Path()}, report);
    const int code = runner.Run();
    return {code, report.str()};
  }

  headless::HostSession& Session() { return session_; }
  headless::HeadlessApplication& App() { return session_.App(); }
  host::Worksheet& Sheet(const std::string& tab) { return App().Book().Sheet(tab); }
  Value Cell(const std::string& tab, const std::string& address) { return Sheet(tab).Range(address)->GetValue(); }
  Value Format(const std::string& tab, const std::string& address, const std::string& property) {
    return Sheet(tab).Range(address)->GetFormat(property);
  }

  const std::vector<headless::MessageBoxRecord>& Boxes() { return App().Dialogs().Boxes(); }
  std::vector<std::string> Prompts() {
    std::vector<std::string> p;
    for (const auto& b : Boxes()) p.push_back(b.prompt);
    return p;
  }
  std::vector<std::string> PromptsSince(size_t first) {
    const auto all = Prompts();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
  }
  const std::vector<std::string>& DebugLines() { return App().DebugLines(); }

  headless::HeadlessControl& Control(const std::string& form, const std::string& name) {
    return static_cast<headless::HeadlessControl&>(session_.Forms().Instance(form).Controls(name));
  }
  std::string Shown(const std::string& form, const std::string& name) { return Control(form, name).Shown(); }
  std::vector<std::string> List(const std::string& form, const std::string& name) {
    auto& c = Control(form, name);
    std::vector<std::string> items;
    for (int32_t i = 0; i < c.ListCount(); ++i) items.push_back(vb::CStr(c.List(i)));
    return items;
  }

  // The rows of a query on the tool database, each column by name as text ("NULL" for none).
  std::vector<std::map<std::string, std::string>> Rows(const std::string& sql, const std::vector<Value>& params = {}) {
    return testing_support::DatabaseRows(App(), DatabasePath(), sql, params);
  }
  // One column of a query's rows, in the order the database returns them.
  std::vector<std::string> Column(const std::string& sql, const std::string& column,
                                  const std::vector<Value>& params = {}) {
    std::vector<std::string> values;
    for (const auto& row : Rows(sql, params)) values.push_back(row.at(column));
    return values;
  }

 private:
  headless::HostSessionOptions Options() {
    headless::HostSessionOptions o;
    o.workbookFolder = out_.Path();
    return o;
  }
  headless::testing::ScratchFolder sql_, out_;
  headless::HostSession session_;
};

}  // namespace palvex::tooldb::testing
