// Closing the workbook against a real job database: what each answer does to the stored jobs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "headless/host_session.h"
#include "headless/sqlite_connection.h"
#include "headless/tests/scratch_folder.h"
#include "layout/sheets.h"
#include "runtime/reset_registry.h"

namespace palvex::workbook {
namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The workbook with the example job database, its path in K27 of the menu.
struct JobDatabaseHost {
  headless::testing::ScratchFolder folder;
  headless::HostSession session;
  std::string jobs = folder.Path() + "/jobs.db";

  JobDatabaseHost() {
    ResetRegistry::ResetAll();
    headless::CreateDatabaseFromScript(
        jobs, Bytes(std::string(PALVEX_SOURCE_DIR) + "/examples/jobs-schema.sql") + "\n" +
                  Bytes(std::string(PALVEX_SOURCE_DIR) + "/examples/jobs-sample.sql"));
    session.Start();
    auto& menu = session.App().Book().SheetByCodeName(layout::CodeName(layout::SheetId::wsMenu));
    menu.Unprotect();
    menu.Range("K27")->SetValue(Value(jobs));
    menu.Protect();
  }
  ~JobDatabaseHost() { ResetRegistry::ResetAll(); }
};

TEST(CloseWithJobDatabase, NoClosesAndLeavesTheJobDatabaseByteForByte) {
  JobDatabaseHost wb;
  const std::string before = Bytes(wb.jobs);
  ASSERT_FALSE(before.empty());
  wb.session.App().Dialogs().QueueAnswer(host::kAnswerNo);
  EXPECT_TRUE(wb.session.App().RequestClose());
  EXPECT_EQ(Bytes(wb.jobs), before);
  EXPECT_EQ(wb.session.App().Dialogs().Boxes().size(), 1u);
}

TEST(CloseWithJobDatabase, CancelKeepsTheWorkbookOpenAndTheJobDatabaseAsItWas) {
  JobDatabaseHost wb;
  const std::string before = Bytes(wb.jobs);
  wb.session.App().Dialogs().QueueAnswer(host::kAnswerCancel);
  EXPECT_FALSE(wb.session.App().RequestClose());
  EXPECT_EQ(Bytes(wb.jobs), before);
}

}  // namespace
}  // namespace palvex::workbook
