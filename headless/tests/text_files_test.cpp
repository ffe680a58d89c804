#include "headless/forms/headless_text_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/tests/scratch_folder.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

namespace fs = std::filesystem;

using testing::ReadFile;

class TextFilesTest : public ::testing::Test {
 protected:
  testing::ScratchFolder scratch_;
  const std::string folder_ = scratch_.Path();
  HeadlessTextFiles files_;
};

TEST_F(TextFilesTest, WritesLinesEndedByCrLfWithoutBom) {
  const std::string path = folder_ + "/O1000.NC";
  files_.WriteLines(path, {"%", "O1000(サンプル)", "", "M30", "%"});
  EXPECT_EQ(ReadFile(path), "%\r\nO1000(サンプル)\r\n\r\nM30\r\n%\r\n");
  EXPECT_TRUE(files_.FileExists(path));
  EXPECT_FALSE(files_.FolderExists(path));
  EXPECT_TRUE(files_.FolderExists(folder_));
  EXPECT_FALSE(files_.FileExists(folder_));
  files_.WriteLines(path, {"replaced"});
  EXPECT_EQ(ReadFile(path), "replaced\r\n");
  EXPECT_EQ(fs::directory_iterator(folder_)->path(), fs::path(path));  // no temporary left behind
}

int ErrorNumberOf(HeadlessTextFiles& files, const std::string& path, const std::vector<std::string>& lines) {
  try {
    files.WriteLines(path, lines);
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

// Root may write into any folder whatever its mode, so a run as root (as CI runs) writes as an
// ordinary user for the length of the check: the effective user alone, which root takes back.
class AsOrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;
  AsOrdinaryUser() : wasRoot_(geteuid() == 0) {
    if (wasRoot_) switched_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
  }
  ~AsOrdinaryUser() {
    if (wasRoot_) {
      if (seteuid(0) != 0 || setegid(0) != 0) std::abort();  // a test process left without root would mislead every later test
    }
  }
  bool Ready() const { return !wasRoot_ || switched_; }

 private:
  bool wasRoot_;
  bool switched_ = false;
};

TEST_F(TextFilesTest, UnwritableFolderIsAnErrorAndLeavesNoFile) {
  // A folder that nobody may create files in, root included.
  EXPECT_EQ(ErrorNumberOf(files_, "/proc/self/O3000.NC", {"x"}), 75);
  EXPECT_FALSE(fs::exists("/proc/self/O3000.NC"));
  // A program that anyone may write, in a folder where no one but root may create a file: the
  // write goes through a new file beside it, so it is refused and the old program stays whole.
  const std::string path = folder_ + "/O2000.NC";
  files_.WriteLines(path, {"old", "program"});
  fs::permissions(path, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  int number = 0;
  {
    AsOrdinaryUser user;
    ASSERT_TRUE(user.Ready()) << "the check could not drop root";
    number = ErrorNumberOf(files_, path, {"new"});
  }
  fs::permissions(folder_, fs::perms::owner_all);
  EXPECT_EQ(number, 75);
  EXPECT_EQ(ReadFile(path), "old\r\nprogram\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(TextFilesTest, WriteFailingHalfwayKeepsTheOldFileWhole) {
  const std::string path = folder_ + "/O2000.NC";
  files_.WriteLines(path, {"old", "program"});
  // A file-size limit makes the write stop after a few bytes, as a full disk would.
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &small);
  const int number = ErrorNumberOf(files_, path, std::vector<std::string>(100, "G01 X1.000 Y2.000"));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(number, 75);
  EXPECT_EQ(ReadFile(path), "old\r\nprogram\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Replacing the file by a rename would get past its read-only mark, which the host's own open
// for output refuses.
TEST_F(TextFilesTest, ReadOnlyFileIsAnErrorAndKeepsItsText) {
  const std::string path = folder_ + "/O4000.NC";
  files_.WriteLines(path, {"kept"});
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ErrorNumberOf(files_, path, {"new"}), 75);
  EXPECT_EQ(ReadFile(path), "kept\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  fs::permissions(path, fs::perms::owner_all);
}

TEST_F(TextFilesTest, MissingFolderOrFolderAsTargetIsAnError) {
  try {
    files_.WriteLines(folder_ + "/no/such/folder/a.NC", {"x"});
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 76);
  }
  fs::create_directory(folder_ + "/sub");
  EXPECT_THROW(files_.WriteLines(folder_ + "/sub", {"x"}), RuntimeError);
  EXPECT_TRUE(fs::is_directory(folder_ + "/sub"));
  EXPECT_FALSE(files_.FileExists(""));
}

}  // namespace
}  // namespace palvex::headless
