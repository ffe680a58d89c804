/*
 * Drives ScriptedDialogs, which answers message boxes and file and folder dialogs from queues
 * filled beforehand. Message answers, files and folders are queued separately and taken in the
 * order they were added. A dialog left without a usable answer throws RuntimeError, and the tests
 * then read back what was recorded about the calls.
 */
#include "headless/forms/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

TEST(ScriptedDialogs, OkBoxesAnswerThemselvesAndQuestionsTakeTheQueue) {
  ScriptedDialogs d;
  d.QueueAnswer(host::kAnswerNo);
  d.QueueAnswer(host::kAnswerCancel);
  // Two answers are waiting, but an OK box must not take one: if it took the No, the question
  // below would get Cancel, which a yes/no box cannot give.
  EXPECT_EQ(d.MsgBox("計算を中止します。"), host::kAnswerOk);
  EXPECT_EQ(d.MsgBox("保存しますか？", host::kMsgYesNo + host::kMsgQuestion, std::string("確認")), host::kAnswerNo);
  EXPECT_EQ(d.MsgBox("ok", host::kMsgOkOnly + host::kMsgCritical), host::kAnswerOk);
  EXPECT_EQ(d.MsgBox("閉じますか？", host::kMsgYesNoCancel + host::kMsgQuestion, std::string("確認")),
            host::kAnswerCancel);
  ASSERT_EQ(d.Boxes().size(), 4u);
  EXPECT_EQ(d.Boxes()[0].prompt, "計算を中止します。");
  EXPECT_FALSE(d.Boxes()[0].title.has_value());
  EXPECT_EQ(d.Boxes()[1].buttons, 36);
  EXPECT_EQ(d.Boxes()[1].title, std::optional<std::string>("確認"));
  EXPECT_EQ(d.Boxes()[3].answer, host::kAnswerCancel);
}

TEST(ScriptedDialogs, AQuestionWithoutAnAnswerFailsAndIsRecorded) {
  ScriptedDialogs d;
  try {
    d.MsgBox("削除しますか？", host::kMsgYesNo + host::kMsgQuestion, std::string("確認"));
    ADD_FAILURE() << "an unanswered question passed";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.Description().find("削除しますか？"), std::string::npos);
  }
  ASSERT_EQ(d.Failures().size(), 1u);
  // The box is recorded even though the call threw.
  EXPECT_EQ(d.Boxes().size(), 1u);
  // An answer the box cannot give is refused too.
  d.QueueAnswer(host::kAnswerCancel);
  EXPECT_THROW(d.MsgBox("q", host::kMsgYesNo), RuntimeError);
}

TEST(ScriptedDialogs, FileAndFolderDialogsTakeTheirOwnQueues) {
  ScriptedDialogs d;
  d.QueueFile(std::string("/data/tools.db"));
  // A queued nullopt is a dialog closed without a choice; an empty queue is an error instead.
  d.QueueFile(std::nullopt);
  d.QueueFolder(std::string("/book/out"));
  EXPECT_EQ(d.PickFile("/book/"), std::optional<std::string>("/data/tools.db"));
  EXPECT_EQ(d.PickFile("/book/"), std::nullopt);
  EXPECT_EQ(d.BrowseForFolder("出力先", 17, std::string("/book")), std::optional<std::string>("/book/out"));
  EXPECT_THROW(d.BrowseForFolder("出力先", 17, std::nullopt), RuntimeError);
  ASSERT_EQ(d.DialogCalls().size(), 4u);
  EXPECT_EQ(d.DialogCalls()[0].text, "/book/");
  EXPECT_EQ(d.DialogCalls()[2].options, 17);
  EXPECT_EQ(d.DialogCalls()[2].root, std::optional<std::string>("/book"));
}

// A browser opened on a root shows nothing above it: a scripted choice elsewhere is a fault of
// the script, not a folder the system may write into.
TEST(ScriptedDialogs, AFolderBrowserWithARootOnlyChoosesUnderIt) {
  ScriptedDialogs d;
  // A plain comparison of leading characters would accept the last two: /bookshelf merely begins
  // like the root, and /book/../etc climbs out of it.
  for (const char* outside : {"/elsewhere", "/bookshelf", "/book/../etc"}) d.QueueFolder(std::string(outside));
  // A refused choice is used up all the same, otherwise the /book queued below would not be the
  // next answer.
  for (int i = 0; i < 3; ++i) EXPECT_THROW(d.BrowseForFolder("出力先", 17, std::string("/book")), RuntimeError) << i;
  EXPECT_EQ(d.Failures().size(), 3u);
  d.QueueFolder(std::string("/book"));
  d.QueueFolder(std::string("/book/nc/"));
  d.QueueFolder(std::string("/anywhere"));
  EXPECT_EQ(d.BrowseForFolder("出力先", 17, std::string("/book/")), std::optional<std::string>("/book"));
  EXPECT_EQ(d.BrowseForFolder("出力先", 17, std::string("/book")), std::optional<std::string>("/book/nc/"));
  EXPECT_EQ(d.BrowseForFolder("フォルダを選んでください", 17, std::nullopt), std::optional<std::string>("/anywhere"));
}

}  // namespace
}  // namespace palvex::headless
