// Adding, updating and deleting a whole machine configuration, each as one transaction.
#include "host/application.h"
#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_columns.h"
#include "tooldb/post_config_db.h"

namespace palvex::tooldb {
namespace {

constexpr const char* kEmptyName = "設備（設定）リスト の名称がありません。";
constexpr const char* kUpdated = "正常にデータ更新しました";

std::string ConfigName() { return NcControl("ComboBox_ConfigList").Text(); }
void Message(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

}  // namespace

void AddPostConfig() {
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [] {
        // A row without a name could never be listed, loaded or deleted again.
        if (ConfigName().empty()) RaiseError(kErrInvalidCall, kEmptyName);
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
  RunDatabaseWriter(DatabaseFile::Tool, [] { ExecutePostConfigUpdate(); }, [] { Message(kUpdated); });
}

void DeletePostConfig() {
  const std::string name = ConfigName();
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [&] {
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
