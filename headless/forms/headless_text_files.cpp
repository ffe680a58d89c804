/*
 * Answers whether files and folders exist and writes whole text files. WriteLines checks the
 * target and builds the content in memory before it touches the disk, so a failed check changes
 * nothing, and a path is recorded only once its file is in place.
 */
#include "headless/forms/headless_text_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "headless/platform/file_beside.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr int kErrPathNotFound = 76;
constexpr int kErrPathFileAccess = 75;

[[noreturn]] void FailAccess(const std::string& path, int error) {
  RaiseError(kErrPathFileAccess, "Path/File access error: " + path + " (" + std::strerror(error) + ")");
}

}  // namespace

bool HeadlessTextFiles::FileExists(const std::string& path) const {
  // stat follows symbolic links, so a link to a regular file counts as one. A path that cannot be
  // examined reads as absent.
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HeadlessTextFiles::FolderExists(const std::string& path) const {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void HeadlessTextFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty() || path.back() == '/') RaiseError(kErrPathFileAccess, "Path/File access error: no file name in '" + path + "'");
  const std::string folder = FolderOf(path);
  if (!FolderExists(folder)) RaiseError(kErrPathNotFound, "Path not found: " + folder);
  if (const std::string why = WhyNotReplaceable(path); !why.empty())
    RaiseError(kErrPathFileAccess, "Path/File access error: '" + path + "' " + why);

  std::string data;
  for (const auto& line : lines) {
    data += line;
    // The last line gets its ending too: "A", "B" becomes "A\r\nB\r\n", and no lines at all give
    // an empty file.
    data += "\r\n";
  }

  if (!ReplaceFileWhole(path, data, 0666)) FailAccess(path, errno);
  written_.push_back(path);
}

}  // namespace palvex::headless
