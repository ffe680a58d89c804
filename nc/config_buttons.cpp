#include "nc/config_buttons.h"

#include <functional>

#include "host/application.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_db.h"
#include "tooldb/record_check.h"

namespace palvex::nc {
namespace {

constexpr const char* kAbsentSelect = "データベースに、この「設備（設定）リスト」 は存在しません。\r\nリストから選択して下さい。";
constexpr const char* kPresentRename = "データベースに、この「設備（設定）リスト」 が存在します。\r\n名称を変更して下さい。";
constexpr const char* kAbsentClearOnly = "データベースに、この「設備（設定）リスト」 は存在しません。\r\n入力値のみ消去しますか？";
constexpr const char* kClearingOnly = "入力値のみ消去を行います。";
constexpr const char* kInterrupted = "処理を中断します";
constexpr const char* kTitle = "確認";

struct ConfigButtonsState {
  bool recordAbsent = false;
};
ConfigButtonsState& State() { return ModuleVariables<ConfigButtonsState>(); }

host::Dialogs& Dialogs() { return host::App().UserDialogs(); }
void Message(const std::string& text) { Dialogs().MsgBox(text); }
bool AnsweredYes(const std::string& question) {
  return Dialogs().MsgBox(question, host::kMsgYesNo + host::kMsgQuestion, std::string(kTitle)) == host::kAnswerYes;
}

// The common head of the four buttons; the flag is reset however the click ends.
void WithRecordCheck(const std::function<void(const std::string& name, bool absent)>& act) {
  const std::string name = tooldb::NcControl("ComboBox_ConfigList").Text();
  if (name.empty()) return;
  struct ResetOnExit {
    ~ResetOnExit() { ResetRecordAbsent(); }
  } reset;
  CheckRecordAbsent("POST_PROGRAM", "POST_NAME", name);
  act(name, RecordAbsent());
}

std::string Question(const std::string& name, const char* verb) {
  return "データベース内の 「" + name + "」 のデータを\r\n本当に" + verb + "しても良いですか？";
}

}  // namespace

void CheckRecordAbsent(const std::string& table, const std::string& field, const std::string& value) {
  if (tooldb::NoRowWithKey(table, field, value)) State().recordAbsent = true;
}

bool RecordAbsent() { return State().recordAbsent; }
void ResetRecordAbsent() { State().recordAbsent = false; }

void LoadConfigRecord() {
  WithRecordCheck([](const std::string&, bool absent) {
    if (absent)
      Message(kAbsentSelect);
    else
      tooldb::ShowPostConfig();
  });
}

void AddConfigRecord() {
  WithRecordCheck([](const std::string&, bool absent) {
    if (absent)
      tooldb::AddPostConfig();
    else
      Message(kPresentRename);
  });
}

void UpdateConfigRecord() {
  WithRecordCheck([](const std::string& name, bool absent) {
    if (absent)
      Message(kAbsentSelect);
    else if (AnsweredYes(Question(name, "更新")))
      tooldb::UpdatePostConfig();
    else
      Message(kInterrupted);
  });
}

void DeleteConfigRecord() {
  WithRecordCheck([](const std::string& name, bool absent) {
    if (absent) {
      if (AnsweredYes(kAbsentClearOnly)) {
        Message(kClearingOnly);
        tooldb::ClearPostConfigInputs();
      } else {
        Message(kInterrupted);
      }
    } else if (AnsweredYes(Question(name, "削除"))) {
      tooldb::DeletePostConfig();
    } else {
      Message(kInterrupted);
    }
  });
}

}  // namespace palvex::nc
