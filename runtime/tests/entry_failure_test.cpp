#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "runtime/entry_table.h"
#include "runtime/vb_math.h"

namespace palvex {
namespace {

std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}

class EntryFailure : public ::testing::Test {
 protected:
  EntryFailure() : before_(InstallCriticalMessageBox([](const std::string& prompt) { Shown().push_back(prompt); })) {
    Shown().clear();
  }
  ~EntryFailure() override { InstallCriticalMessageBox(before_); }
  CriticalMessageBox before_;
};

void RunOverflowingCommand() {
  RunCommandFrame([] { vb::Div(0, 0); });
}
void RunStoppedCommand() {
  RunCommandFrame([] { EndProgram(); });
}
void RunOutOfMemoryCommand() {
  RunCommandFrame([] { throw std::bad_alloc(); });
}

// A failed command says which command failed and why, once; a fatal stop has shown its own
// message already; a worksheet function still answers with the cell error.
TEST_F(EntryFailure, ACommandThatFailsShowsOneMessageWithItsNameAndTheError) {
  RunOverflowingCommand();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], "RunOverflowingCommand\nRun-time error '6':\nOverflow");

  RunStoppedCommand();
  EXPECT_EQ(Shown().size(), 1u);

  RunOutOfMemoryCommand();
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1], "RunOutOfMemoryCommand\nRun-time error '7':\nOut of memory");

  Value result;
  RunFunctionFrame(&result, [] { return Value(vb::Div(1, 0)); });
  EXPECT_EQ(result.AsErrorCode(), kCellErrorValue);
  EXPECT_EQ(Shown().size(), 2u);

  RunCommandFrame([] { RaiseError(1004, "The cell is locked."); }, "Named");
  EXPECT_EQ(Shown().back(), "Named\nRun-time error '1004':\nThe cell is locked.");
}

}  // namespace
}  // namespace palvex
