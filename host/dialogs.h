#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Message boxes, the file-open dialog, the folder browser, text files and the debug output.
namespace palvex::host {

// Message-box styles and answers.
inline constexpr int32_t kMsgOkOnly = 0;
inline constexpr int32_t kMsgYesNoCancel = 3;
inline constexpr int32_t kMsgYesNo = 4;
inline constexpr int32_t kMsgCritical = 16;
inline constexpr int32_t kMsgQuestion = 32;
inline constexpr int32_t kMsgInformation = 64;
inline constexpr int32_t kAnswerOk = 1;
inline constexpr int32_t kAnswerCancel = 2;
inline constexpr int32_t kAnswerYes = 6;
inline constexpr int32_t kAnswerNo = 7;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a message box and returns the answer. No title: the host's default title.
  virtual int32_t MsgBox(const std::string& prompt, int32_t buttons = kMsgOkOnly,
                         const std::optional<std::string>& title = std::nullopt) = 0;
  // The file-open dialog: the chosen file, or nothing when cancelled.
  virtual std::optional<std::string> PickFile(const std::string& initialFileName) = 0;
  // The folder browser: the chosen folder, or nothing when cancelled.
  virtual std::optional<std::string> BrowseForFolder(const std::string& prompt, int32_t options,
                                                     const std::optional<std::string>& root) = 0;
};

class TextFiles {
 public:
  virtual ~TextFiles() = default;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual bool FolderExists(const std::string& path) const = 0;
  // Writes the whole file or nothing: lines ended by CR LF, no byte-order mark.
  virtual void WriteLines(const std::string& path, const std::vector<std::string>& lines) = 0;
};

}  // namespace palvex::host
