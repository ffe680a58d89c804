#include "tooldb/tool_record_forms.h"

#include <functional>

#include "host/application.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "tooldb/record_check.h"
#include "tooldb/tool_records.h"

namespace palvex::tooldb {
namespace {

constexpr const char* kAbsent = "データベースに、この「名称・型式」 は存在しません。\r\nリストから選択して下さい。";
constexpr const char* kPresent = "データベースに、この「名称・型式」 が存在します。\r\n名称を変更して下さい。";
constexpr const char* kConfirmClear = "データベースに、この「名称・型式」 は存在しません。\r\n入力値のみ消去しますか？";
constexpr const char* kClearing = "入力値のみ消去を行います。";
constexpr const char* kCancelled = "処理を中断します";
constexpr const char* kQuestionTitle = "確認";

// The absence flag belongs to the form instance: a new instance starts with False.
struct FormFlag {
  const host::Form* instance = nullptr;
  bool absent = false;
};
struct FormFlags {
  FormFlag endMill, diskCutter;
};
bool& AbsentFlag(const ToolTable& t) {
  FormFlags& flags = ModuleVariables<FormFlags>();
  FormFlag& flag = &t == &EndMillTable() ? flags.endMill : flags.diskCutter;
  const host::Form* instance = &host::App().UserForms().Get(t.form);
  if (flag.instance != instance) flag = FormFlag{instance, false};
  return flag.absent;
}

void Message(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

bool AnsweredYes(const std::string& question) {
  return host::App().UserDialogs().MsgBox(question, host::kMsgYesNo + host::kMsgQuestion, std::string(kQuestionTitle)) ==
         host::kAnswerYes;
}

std::string Confirmation(const std::string& model, const char* verb) {
  return "データベース内の 「" + model + "」 のデータを\r\n本当に" + verb + "しても良いですか？";
}

// The head and tail that the four buttons share: nothing for an empty model box; otherwise the
// check, the button's own step, and the flag back to False on every way out.
void WithRecordCheck(const ToolTable& t, const std::function<void(const std::string& model, bool absent)>& act) {
  const std::string model = FormControl(t, kModelBox).Text();
  if (model.empty()) return;
  struct ResetOnExit {
    const ToolTable& t;
    ~ResetOnExit() { AbsentFlag(t) = false; }
  } reset{t};
  CheckRecordAbsent(t, t.table, kModelColumn, model);
  act(model, AbsentFlag(t));
}

}  // namespace

void CheckRecordAbsent(const ToolTable& form, const std::string& table, const std::string& field,
                       const std::string& value) {
  // The tool forms look up tools only; the configuration key is the NC-program form's.
  if (table != EndMillTable().table && table != DiskCutterTable().table)
    RaiseError(kErrInvalidCall, "レコードの確認に使えない表です: " + table);
  if (NoRowWithKey(table, field, value)) AbsentFlag(form) = true;
}

bool RecordAbsent(const ToolTable& form) { return AbsentFlag(form); }

void LoadToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string&, bool absent) {
    if (absent)
      Message(kAbsent);
    else
      ShowToolRecord(t);
  });
}

void AddToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string&, bool absent) {
    if (absent)
      AddToolRecord(t);
    else
      Message(kPresent);
  });
}

void UpdateToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string& model, bool absent) {
    if (absent)
      Message(kAbsent);
    else if (AnsweredYes(Confirmation(model, "更新")))
      UpdateToolRecord(t);
    else
      Message(kCancelled);
  });
}

void DeleteToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string& model, bool absent) {
    if (absent) {
      if (AnsweredYes(kConfirmClear)) {
        Message(kClearing);
        ClearToolInputs(t);
      } else {
        Message(kCancelled);
      }
    } else if (AnsweredYes(Confirmation(model, "削除"))) {
      DeleteToolRecord(t);
    } else {
      Message(kCancelled);
    }
  });
}

}  // namespace palvex::tooldb
