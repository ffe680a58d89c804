// Adding, updating and deleting a whole machine configuration, each as one transaction.
#include "host/application.h"
#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_columns.h"
#include "tooldb/post_config_db.h"

namespace palvex::tooldb {

namespace NC = layout::NcProgramControls;
namespace {

constexpr const char* kEmptyName = "設備（設定）リスト の名称がありません。";
constexpr const char* kUpdated = "正常にデータ更新しました";

std::string ConfigName() { return NcControl(NC::kConfigList).Text(); }
void Message(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

// A row without a name could never be listed, loaded or deleted again, and an update or delete
// of no name changes nothing: each is refused before its statement, so that nothing is shown
// as done that was not.
void RequireName(const std::string& name) {
  if (name.empty()) RaiseError(kErrInvalidCall, kEmptyName);
}

}  // namespace

void AddPostConfig() {
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [] {
        RequireName(ConfigName());
        ExecuteStatement(std::string("INSERT INTO ") + kPostProgramTable + " (" + kPostNameColumn + ") VALUES (?);",
                         {Value(ConfigName())});
        ExecutePostConfigUpdate();
      },
      [] {
        FillPostConfigList();
        Message("データベースに 「" + ConfigName() + "」 を追加しました。");
      });
}

void UpdatePostConfig() {
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [] {
        RequireName(ConfigName());
        ExecutePostConfigUpdate();
      },
      [] { Message(kUpdated); });
}

void DeletePostConfig() {
  const std::string name = ConfigName();
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [&] {
        RequireName(name);
        ExecuteStatement(std::string("DELETE FROM ") + kPostProgramTable + " WHERE " + kPostNameColumn + " = ?;",
                         {Value(name)});
      },
      [&] {
        FillPostConfigList();
        ClearPostConfigInputs();
        Message("データベースから 「" + name + "」 を削除しました。");
      });
}

}  // namespace palvex::tooldb
