/*
 * Creates files and folders under temporary names beside a target and puts finished content in
 * place by renaming. ReplaceFileWhole runs the full sequence of create, write, sync, close, rename
 * and folder sync, while the other functions offer single steps to callers. Failures are reported
 * through errno, so cleanup calls must not be allowed to change it.
 */
#include "headless/platform/file_beside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <vector>

namespace palvex::headless {
namespace {

std::vector<char> PatternBeside(const std::string& path) {
  const std::string pattern = FolderOf(path) + kBesideName;
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkstemp and mkdtemp fill in the X's in place, so they need a writable, terminated buffer.
  name.push_back('\0');
  return name;
}

// The umask can only be read by setting it; files made side by side must not see each other's
// momentary 0, nor leave it set for the files made after them.
mode_t CurrentUmask() {
  static std::mutex reading;
  const std::lock_guard<std::mutex> lock(reading);
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  // "/a/b.txt" gives "/a", "/b.txt" gives "/" and "b.txt" gives ".".
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int CreateFileBeside(const std::string& path, mode_t mode, std::string& created) {
  std::vector<char> name = PatternBeside(path);
  const int fd = mkstemp(name.data());  // O_CREAT | O_EXCL: never an existing name or link
  if (fd < 0) return -1;
  created = name.data();
  // mkstemp gives access to the owner alone, and fchmod does not apply the umask itself: 0666
  // under a umask of 022 becomes 0644.
  fchmod(fd, mode & ~CurrentUmask());
  return fd;
}

std::string CreateFolderBeside(const std::string& path) {
  std::vector<char> name = PatternBeside(path);
  return mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

bool SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  // Keeps the error of fsync, which close could overwrite.
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

std::string WhyNotReplaceable(const std::string& path) {
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) return {};
  if (!S_ISREG(target.st_mode)) return "is not a file";
  // The mode bits are tested apart from access, which can grant a privileged user writing to a
  // file without any write bit.
  if ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0) return "is read-only";
  return {};
}

bool ReplaceFileWhole(const std::string& path, const std::string& data, mode_t mode, FolderSync folderSync) {
  std::string temporary;
  const int fd = CreateFileBeside(path, mode, temporary);
  if (fd < 0) return false;
  // The data is synced before the rename, so that after a crash the name does not lead to content
  // that never reached the disk.
  bool ok = WriteAll(fd, data) && fsync(fd) == 0;
  int error = errno;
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
    errno = error;
    return false;
  }
  // With Now, false can also mean that only the folder sync failed: the new content is then
  // already in place.
  return folderSync == FolderSync::Later || SyncFolderOf(path);
}

}  // namespace palvex::headless
