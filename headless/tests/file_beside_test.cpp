#include "headless/platform/file_beside.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "headless/tests/scratch_folder.h"

namespace palvex::headless {
namespace {

// Files made beside their place side by side (the chart pictures are) each get the mode less the
// process's umask, and the umask stays what it was: a file made later, by this run or by the
// program that loaded the library, must not be writable by everyone.
TEST(FileBeside, FilesMadeSideBySideKeepTheUmaskAndGetTheModeLessIt) {
  testing::ScratchFolder scratch;
  const mode_t before = umask(022);
  constexpr int kThreads = 8, kFiles = 300;
  std::vector<std::vector<std::string>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < kFiles; ++k) {
        std::string name;
        const int fd = CreateFileBeside(scratch.Path() + "/O1000.NC", 0666, name);
        if (fd >= 0) close(fd);
        made[t].push_back(name);
      }
    });
  for (std::thread& thread : threads) thread.join();
  const mode_t after = umask(before);
  EXPECT_EQ(after, 022) << "the umask was changed";
  int wrongModes = 0;
  for (const auto& names : made)
    for (const std::string& name : names) {
      struct stat s {};
      ASSERT_EQ(stat(name.c_str(), &s), 0) << name;
      wrongModes += (s.st_mode & 0777) != 0644;
    }
  EXPECT_EQ(wrongModes, 0);
}

}  // namespace
}  // namespace palvex::headless
