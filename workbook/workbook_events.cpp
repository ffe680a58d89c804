#include "workbook/workbook_events.h"

#include <string>

#include "host/application.h"
#include "jobstore/job_save.h"
#include "layout/sheet_access.h"
#include "runtime/runtime_error.h"

namespace palvex::workbook {
namespace {

constexpr const char* kSaveQuestion = "データベースにも現在のデータを保存しますか？";
constexpr const char* kQuestionTitle = "確認";
constexpr const char* kSaveFailed = "現在のデータをデータベースに保存できませんでした。";
constexpr const char* kStaysOpen = "ブックを閉じる処理を中止します。";

// Yes with the job stored; false when the save refused it, failed, or could not start. A save
// that could not start (no job database, a locked file) says nothing itself, so it is said here:
// closing then would lose the job without a word.
bool StoreCurrentJob() {
  bool ok = true;
  try {
    jobstore::SaveCurrentJob(ok);
  } catch (const RuntimeError& e) {
    host::App().UserDialogs().MsgBox(std::string(kSaveFailed) + "\n" + e.Description() + "\n" + kStaysOpen,
                                     host::kMsgCritical);
    return false;
  }
  return ok;
}

}  // namespace

void OnWorkbookOpen() {
  host::Application& app = host::App();
  layout::SheetByTab(layout::SheetId::wsMenu).Select();
  app.ActiveSheet().Range("A1:AL32")->Select();
  app.ZoomToSelection();
  app.ActiveSheet().Range("A1")->Select();
  layout::Sheet(layout::SheetId::wsStoredJobs).Select();
}

void OnWorkbookBeforeClose(bool& cancel) {
  const int32_t answer = host::App().UserDialogs().MsgBox(kSaveQuestion, host::kMsgYesNoCancel + host::kMsgQuestion,
                                                          std::string(kQuestionTitle));
  if (answer == host::kAnswerYes) {
    if (!StoreCurrentJob()) cancel = true;
  } else if (answer != host::kAnswerNo) {
    cancel = true;
  }
}

}  // namespace palvex::workbook
