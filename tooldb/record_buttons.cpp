/*
 * Decides what a record button does from the caller's finding whether the key is absent. The steps
 * do not touch the database themselves: they show a message, ask for confirmation where data would
 * be changed or lost, and call the matching function of RecordOperations.
 */
#include "tooldb/record_buttons.h"

#include "host/application.h"

namespace palvex::tooldb {
namespace {

constexpr const char* kClearingOnly = "入力値のみ消去を行います。";
constexpr const char* kInterrupted = "処理を中断します";
constexpr const char* kQuestionTitle = "確認";

void Message(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

bool AnsweredYes(const std::string& question) {
  // Any answer other than Yes counts as a refusal.
  return host::App().UserDialogs().MsgBox(question, host::kMsgYesNo + host::kMsgQuestion, std::string(kQuestionTitle)) ==
         host::kAnswerYes;
}

std::string Absent(const RecordOperations& record, const char* then) {
  return "データベースに、この「" + record.keyLabel + "」 は存在しません。\r\n" + then;
}

// The verb is set into the question, so 削除 gives 本当に削除しても良いですか？ on its second line.
std::string Confirmation(const std::string& key, const char* verb) {
  return "データベース内の 「" + key + "」 のデータを\r\n本当に" + verb + "しても良いですか？";
}

}  // namespace

void LoadRecordStep(const RecordOperations& record, bool absent) {
  if (absent)
    Message(Absent(record, "リストから選択して下さい。"));
  else
    record.show();
}

void AddRecordStep(const RecordOperations& record, bool absent) {
  // The test runs opposite to the other steps: only an absent key may be added.
  if (absent)
    record.add();
  else
    Message("データベースに、この「" + record.keyLabel + "」 が存在します。\r\n名称を変更して下さい。");
}

void UpdateRecordStep(const RecordOperations& record, const std::string& key, bool absent) {
  if (absent)
    Message(Absent(record, "リストから選択して下さい。"));
  else if (AnsweredYes(Confirmation(key, "更新")))
    record.update();
  else
    Message(kInterrupted);
}

void DeleteRecordStep(const RecordOperations& record, const std::string& key, bool absent) {
  // With no record to delete, the step offers only to clear the form's inputs and never calls
  // remove.
  if (absent) {
    if (AnsweredYes(Absent(record, "入力値のみ消去しますか？"))) {
      Message(kClearingOnly);
      record.clearInputs();
    } else {
      Message(kInterrupted);
    }
  } else if (AnsweredYes(Confirmation(key, "削除"))) {
    record.remove();
  } else {
    Message(kInterrupted);
  }
}

}  // namespace palvex::tooldb
