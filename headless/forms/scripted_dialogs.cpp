/*
 * Plays the user's part in message boxes and path dialogs from queued answers. Each call first
 * records what was shown, then takes the next answer from its queue and adds it to the record.
 * Where no answer is queued, or the queued one does not fit, the message goes to failures_ before
 * the error is raised, so it stays on record even if a caller swallows the error.
 */
#include "headless/forms/scripted_dialogs.h"

#include <algorithm>
#include <filesystem>

#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// The answers a box of each button set can give (a Yes/No/Cancel box also answers Cancel
// when it is closed).
std::vector<int32_t> PossibleAnswers(int32_t buttons) {
  // The low three bits select the button set and the rest is ignored: 52 is 48 + 4, so 52 & 7
  // gives 4 and the answers are 6 or 7. Sets 6 and 7 have no possible answer.
  switch (buttons & 7) {
    case 0: return {1};
    case 1: return {1, 2};
    case 2: return {3, 4, 5};
    case 3: return {6, 7, 2};
    case 4: return {6, 7};
    case 5: return {4, 2};
    default: return {};
  }
}

// Whether `path` is `root` or a folder below it, compared by their lexical forms.
bool IsUnder(const std::string& path, const std::string& root) {
  // Whole path parts are compared, so "/bookshelf" is not under "/book". Normalizing first
  // resolves "..": "/book/../x" becomes "/x" and is refused as well.
  const auto p = std::filesystem::path(path).lexically_normal();
  const auto r = std::filesystem::path(root).lexically_normal();
  auto pi = p.begin();
  for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // the trailing separator of "/book/"
    if (pi == p.end() || *pi != *ri) return false;
  }
  return true;
}

}  // namespace

int32_t ScriptedDialogs::MsgBox(const std::string& prompt, int32_t buttons, const std::optional<std::string>& title) {
  boxes_.push_back({prompt, buttons, title, 0});
  MessageBoxRecord& box = boxes_.back();
  if ((buttons & 7) == host::kMsgOkOnly) {
    box.answer = host::kAnswerOk;
    return box.answer;
  }
  if (answers_.empty()) {
    std::string what = "A question was shown with no answer queued: \"" + prompt + "\" (buttons " +
                       std::to_string(buttons) + ")";
    failures_.push_back(what);
    RaiseError(kErrHost, what);
  }
  int32_t answer = answers_.front();
  // Taken off before it is checked, so an answer that does not fit is used up and the next
  // question gets the one after it.
  answers_.pop_front();
  auto possible = PossibleAnswers(buttons);
  if (std::find(possible.begin(), possible.end(), answer) == possible.end()) {
    std::string what = "The queued answer " + std::to_string(answer) + " cannot answer the question \"" + prompt +
                       "\" (buttons " + std::to_string(buttons) + ")";
    failures_.push_back(what);
    RaiseError(kErrHost, what);
  }
  box.answer = answer;
  return answer;
}

std::optional<std::string> ScriptedDialogs::NextPath(std::deque<std::optional<std::string>>& queue,
                                                     DialogRecord record, const char* what) {
  dialogs_.push_back(record);
  // A queued cancel is an entry holding nullopt, so it counts as an answer and keeps picks_ from
  // being used.
  std::deque<std::optional<std::string>>& source = queue.empty() ? picks_ : queue;
  if (source.empty()) {
    std::string message = std::string("The ") + what + " was shown with no answer queued: \"" + record.text + "\"";
    failures_.push_back(message);
    RaiseError(kErrHost, message);
  }
  auto answer = source.front();
  source.pop_front();
  dialogs_.back().answer = answer;
  return answer;
}

std::optional<std::string> ScriptedDialogs::PickFile(const std::string& initialFileName) {
  return NextPath(files_, {DialogRecord::Kind::PickFile, initialFileName, 0, std::nullopt, std::nullopt},
                  "file-open dialog");
}

std::optional<std::string> ScriptedDialogs::BrowseForFolder(const std::string& prompt, int32_t options,
                                                            const std::optional<std::string>& root) {
  auto answer = NextPath(folders_, {DialogRecord::Kind::BrowseForFolder, prompt, options, root, std::nullopt},
                         "folder browser");
  // A cancelled dialog or one without a root is not checked. NextPath has already recorded the
  // answer, so a refused folder still shows in dialogs_.
  if (answer && root && !IsUnder(*answer, *root)) {
    std::string message = "The folder browser opened on \"" + *root + "\" cannot choose \"" + *answer + "\"";
    failures_.push_back(message);
    RaiseError(kErrHost, message);
  }
  return answer;
}

// Only the records go; answers still queued stay for the next dialogs.
void ScriptedDialogs::ClearRecords() {
  boxes_.clear();
  dialogs_.clear();
  failures_.clear();
}

}  // namespace palvex::headless
