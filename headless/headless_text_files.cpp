/*
 * Answers whether a path names a regular file or a folder, and writes text files by replacing them
 * whole. WriteLines checks the name, the folder and any existing target first, then joins the
 * lines in memory, writes them to a temporary file in the target's folder and renames that over
 * the target. Until the rename the earlier content stays under the name, and written_ records a
 * path only after it.
 */
#include "headless/headless_text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "headless/file_beside.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr int kErrPathNotFound = 76;
constexpr int kErrPathFileAccess = 75;

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // A write may take fewer bytes than offered: when 6 of 10 are taken, the next round offers the
    // 4 from offset 6.
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

[[noreturn]] void FailAccess(const std::string& path, int error) {
  RaiseError(kErrPathFileAccess, "Path/File access error: " + path + " (" + std::strerror(error) + ")");
}

}  // namespace

bool HeadlessTextFiles::FileExists(const std::string& path) const {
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
  struct stat target {};
  const bool exists = stat(path.c_str(), &target) == 0;
  if (exists && !S_ISREG(target.st_mode))
    RaiseError(kErrPathFileAccess, "Path/File access error: '" + path + "' is not a file");
  // The rename below would replace even a file nobody may write; the host refuses to open one.
  if (exists && ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0))
    RaiseError(kErrPathFileAccess, "Path/File access error: '" + path + "' is read-only");

  std::string data;
  for (const auto& line : lines) {
    data += line;
    // The last line is ended too: the lines "a" and "b" give 6 bytes, and an empty list gives an
    // empty file.
    data += "\r\n";
  }

  std::string temporary;
  const int fd = CreateFileBeside(path, 0666, temporary);
  if (fd < 0) FailAccess(path, errno);
  bool ok = WriteAll(fd, data) && fsync(fd) == 0;
  // Taken before close can overwrite errno; it has a meaning only when ok is false.
  int error = errno;
  // A failed close counts as a failed write, but does not displace an earlier error.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    std::remove(temporary.c_str());
    FailAccess(path, error);
  }
  written_.push_back(path);
}

}  // namespace palvex::headless
