#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/dialogs.h"

// Message boxes and dialogs that take their answers from queues a test or a scenario fills and
// record everything they showed. A box with an OK button only answers OK by itself; a question
// or a dialog that finds no queued answer is an error, never a silent "yes".
namespace palvex::headless {

struct MessageBoxRecord {
  std::string prompt;
  int32_t buttons = host::kMsgOkOnly;
  std::optional<std::string> title;  // nullopt: the host's default title
  int32_t answer = 0;                // 0 when the box found no answer
};

struct DialogRecord {
  enum class Kind { PickFile, BrowseForFolder } kind;
  std::string text;  // initial file name, or the folder browser's prompt
  int32_t options = 0;
  std::optional<std::string> root;
  std::optional<std::string> answer;  // nullopt: cancelled (or no answer queued)
};

class ScriptedDialogs : public host::Dialogs {
 public:
  int32_t MsgBox(const std::string& prompt, int32_t buttons = host::kMsgOkOnly,
                 const std::optional<std::string>& title = std::nullopt) override;
  std::optional<std::string> PickFile(const std::string& initialFileName) override;
  std::optional<std::string> BrowseForFolder(const std::string& prompt, int32_t options,
                                             const std::optional<std::string>& root) override;

  // Answers for the next questions (6 Yes, 7 No, 2 Cancel, 1 OK ...), in order.
  void QueueAnswer(int32_t answer) { answers_.push_back(answer); }
  // A chosen path, or nullopt for a cancelled dialog; file and folder dialogs have their own queues.
  void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  void QueueFolder(std::optional<std::string> path) { folders_.push_back(std::move(path)); }
  // A path (or a cancel) for whichever dialog comes next, file or folder, once its own queue is
  // empty: the scenario's "pick".
  void QueuePick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }

  const std::vector<MessageBoxRecord>& Boxes() const { return boxes_; }
  const std::vector<DialogRecord>& DialogCalls() const { return dialogs_; }
  // Questions and dialogs that found no answer, in the words of the error they raised. The
  // library's entry frames swallow that error; this list keeps it visible to the scenario.
  const std::vector<std::string>& Failures() const { return failures_; }
  size_t PendingAnswers() const { return answers_.size() + files_.size() + folders_.size() + picks_.size(); }
  void ClearRecords();

 private:
  std::optional<std::string> NextPath(std::deque<std::optional<std::string>>& queue, DialogRecord record,
                                      const char* what);
  std::deque<int32_t> answers_;
  std::deque<std::optional<std::string>> files_, folders_, picks_;
  std::vector<MessageBoxRecord> boxes_;
  std::vector<DialogRecord> dialogs_;
  std::vector<std::string> failures_;
};

}  // namespace palvex::headless
