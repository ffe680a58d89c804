// Closing the workbook against a real job database: what each answer does to the stored jobs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "headless/host_session.h"
#include "headless/databases/sqlite_connection.h"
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

  host::Worksheet& Sheet(layout::SheetId id) { return session.App().Book().SheetByCodeName(layout::CodeName(id)); }
  void SetMenuCell(const char* cell, const Value& v) {
    auto& menu = Sheet(layout::SheetId::wsMenu);
    menu.Unprotect();
    menu.Range(cell)->SetValue(v);
    menu.Protect();
  }
  std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const auto& box : session.App().Dialogs().Boxes()) prompts.push_back(box.prompt);
    return prompts;
  }
  int StoredJobs() {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(jobs.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ALL_DATA", -1, &statement, nullptr) == SQLITE_OK &&
          sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
  }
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

TEST(CloseWithJobDatabase, YesStoresANewJobAndCloses) {
  JobDatabaseHost wb;
  const int before = wb.StoredJobs();
  ASSERT_GT(before, 0);
  wb.session.App().Dialogs().QueueAnswer(host::kAnswerYes);
  EXPECT_TRUE(wb.session.App().RequestClose()) << ::testing::PrintToString(wb.Prompts());
  EXPECT_EQ(wb.StoredJobs(), before + 1);
}

TEST(CloseWithJobDatabase, YesWithARefusedSaveKeepsTheWorkbookOpenAndStoresNothing) {
  JobDatabaseHost wb;
  auto& jobs = wb.Sheet(layout::SheetId::wsStoredJobs);
  jobs.Unprotect();
  jobs.Range("C2")->SetValue(Value(int32_t{999}));  // a job whose row is not stored
  jobs.Protect();
  const std::string before = Bytes(wb.jobs);
  wb.session.App().Dialogs().QueueAnswer(host::kAnswerYes);
  EXPECT_FALSE(wb.session.App().RequestClose()) << ::testing::PrintToString(wb.Prompts());
  EXPECT_EQ(Bytes(wb.jobs), before);
  EXPECT_GE(wb.Prompts().size(), 2u);  // the save's own refusal follows the question
}

TEST(StoredJobListButton, SelectsTheStoredJobSheetAndListsEveryStoredJob) {
  JobDatabaseHost wb;
  auto& app = wb.session.App();
  wb.Sheet(layout::SheetId::wsMenu).Select();
  app.PressButton("メニュー画面", "CommandButton_StoredJobList");
  EXPECT_EQ(app.ActiveSheet().CodeName(), "wsStoredJobs");
  auto table = wb.Sheet(layout::SheetId::wsStoredJobs).ListObject(1);
  ASSERT_TRUE(table->DataBodyRange());
  EXPECT_EQ(table->DataBodyRange()->RowCount(), wb.StoredJobs()) << ::testing::PrintToString(wb.Prompts());
}

// The save cannot start without its database file: closing then would lose the job without a word.
TEST(CloseWithJobDatabase, YesWithTheJobDatabaseMissingKeepsTheWorkbookOpenAndSaysWhy) {
  JobDatabaseHost wb;
  wb.SetMenuCell("K27", Value(wb.folder.Path() + "/missing.db"));
  wb.session.App().Dialogs().QueueAnswer(host::kAnswerYes);
  EXPECT_FALSE(wb.session.App().RequestClose());
  const auto prompts = wb.Prompts();
  ASSERT_GE(prompts.size(), 2u);
  bool named = false;
  for (const auto& p : prompts) named = named || p.find("missing.db") != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(prompts);
  EXPECT_FALSE(std::ifstream(wb.folder.Path() + "/missing.db").good());  // no empty database made
}

}  // namespace
}  // namespace palvex::workbook
