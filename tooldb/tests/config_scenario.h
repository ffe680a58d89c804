#pragma once
// Scenarios of the NC-program form and the machine configurations played in this process on a
// real SQLite tool database made from the example SQL. The form's button and close events run
// the library's own handlers; after each of them the form's controls are recorded, so that a
// test can see what the person saw at that moment, a modal form included.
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
#include "runtime/entry_table.h"

namespace palvex::tooldb::testing {

struct FormSnapshot {
  std::string event;
  std::map<std::string, std::string> shown;  // control name: value as the form shows it
  std::map<std::string, bool> visible;
  std::map<std::string, std::vector<std::string>> lists;
  std::map<std::string, std::string> captions;
  bool page0Visible = true;
};

inline std::vector<FormSnapshot>& Snapshots() {
  static std::vector<FormSnapshot> snapshots;
  return snapshots;
}

inline void TakeSnapshot(const std::string& event) {
  auto& form = static_cast<headless::HeadlessForm&>(host::App().UserForms().Get("NcProgramForm"));
  FormSnapshot s;
  s.event = event;
  for (const auto& c : form.AllControls()) {
    s.shown[c->Name()] = c->Shown();
    s.visible[c->Name()] = c->Visible();
    if (c->Kind() == headless::ControlKind::ComboBox)
      for (int32_t i = 0; i < c->ListCount(); ++i) s.lists[c->Name()].push_back(vb::CStr(c->List(i)));
    if (c->Kind() == headless::ControlKind::ToggleButton || c->Kind() == headless::ControlKind::Label)
      s.captions[c->Name()] = c->Caption();
    if (c->Kind() == headless::ControlKind::MultiPage) s.page0Visible = c->PageVisible(0);
  }
  Snapshots().push_back(std::move(s));
}

// The events after which the form is recorded.
inline constexpr const char* kRecordedEvents[] = {
    "NcProgramForm_CommandButton_ConfigLoad_Click", "NcProgramForm_CommandButton_ConfigAdd_Click",
    "NcProgramForm_CommandButton_ConfigUpdate_Click", "NcProgramForm_CommandButton_ConfigDelete_Click",
    "NcProgramForm_QueryClose", "NcProgramForm_CommandButton_upN_Click", "NcProgramForm_CheckBoxN_Change"};

template <int I>
void RecordedInvoke(Value* result, void* const* args) {
  EntryTable::Find(kRecordedEvents[I])->invoke(result, args);
  TakeSnapshot(kRecordedEvents[I]);
}

template <int I>
const EntryDescriptor* Recorded() {
  static const EntryDescriptor* real = EntryTable::Find(kRecordedEvents[I]);
  static const EntryDescriptor d{kRecordedEvents[I], real->kind, real->forms, &RecordedInvoke<I>};
  return &d;
}

inline const EntryDescriptor* ResolveRecording(const std::string& name) {
  const EntryDescriptor* (*recorded[])() = {Recorded<0>, Recorded<1>, Recorded<2>, Recorded<3>,
                                            Recorded<4>, Recorded<5>, Recorded<6>};
  for (size_t i = 0; i < std::size(kRecordedEvents); ++i)
    if (name == kRecordedEvents[i]) return recorded[i]();
  return EntryTable::Find(name);
}

struct Played {
  int code = 0;
  std::string report;
};

class ConfigScenario {
 public:
  // `extraSql`: further SQL files (name, text) written beside the example SQL.
  explicit ConfigScenario(const std::vector<std::pair<std::string, std::string>>& extraSql = {})
      : session_(Options()) {
    for (const char* f : {"tooldb-schema.sql", "tooldb-sample.sql"})
      std::filesystem::copy_file(std::string(PALVEX_SOURCE_DIR) + "/examples/" + f, sql_.Path() + "/" + f);
    for (const auto& [name, text] : extraSql) std::ofstream(sql_.Path() + "/" + name) << text;
    session_.Forms().SetEntryResolver(ResolveRecording);
    session_.Start();
    Snapshots().clear();
  }
  ~ConfigScenario() { Snapshots().clear(); }

  std::string DatabasePath() const { return out_.Path() + "/tools.db"; }

  // The steps after the opening: the workbook opened (on the stored-job sheet), the tool database
  // made from the example SQL (and `dbFiles` after it) and its path typed into K24 of the menu.
  Played Play(const std::string& steps, const std::string& dbFiles = "") {
    return PlayMore(testing_support::ToolDatabaseOpening(DatabasePath(), dbFiles) + steps);
  }
  // Further steps on the same workbook, its forms as the last steps left them.
  Played PlayMore(const std::string& steps) {
    const std::string head;
    std::ostringstream report;
    driver::ScenarioRunner runner(session_, driver::ParseScenario(head + steps), {sql_.Path(), out_.Path()}, report);
    const int code = runner.Run();
    return {code, report.str()};
  }

  headless::HostSession& Session() { return session_; }
  headless::HeadlessApplication& App() { return session_.App(); }
  const std::vector<headless::MessageBoxRecord>& Boxes() { return session_.App().Dialogs().Boxes(); }
  std::vector<std::string> Prompts() {
    std::vector<std::string> p;
    for (const auto& b : Boxes()) p.push_back(b.prompt);
    return p;
  }
  headless::HeadlessControl& Control(const std::string& name) {
    return static_cast<headless::HeadlessControl&>(session_.Forms().Instance("NcProgramForm").Controls(name));
  }

  // The rows of a query on the tool database, each column by name as text ("NULL" for none).
  std::vector<std::map<std::string, std::string>> Rows(const std::string& sql, const std::vector<Value>& params = {}) {
    return testing_support::DatabaseRows(session_.App(), DatabasePath(), sql, params);
  }
  std::map<std::string, std::string> Config(const std::string& name) {
    auto rows = Rows("SELECT * FROM POST_PROGRAM WHERE POST_NAME = ?;", {Value(name)});
    return rows.empty() ? std::map<std::string, std::string>{} : rows.front();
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
