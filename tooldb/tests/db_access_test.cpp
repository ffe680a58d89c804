// The shared database handles, their failure reports and the menu's pickers, on the tool
// database of the example SQL.
#include "tooldb/db_access.h"

#include <gtest/gtest.h>

#include "runtime/fatal_stop.h"
#include "tooldb/tests/config_scenario.h"

namespace palvex::tooldb::testing {
namespace {

struct OpenedWorkbook : ConfigScenario {
  OpenedWorkbook() { EXPECT_EQ(Play("").code, 0); }
  host::Worksheet& Menu() { return App().Book().Sheet("メニュー画面"); }
};

TEST(DbAccess, ClosingWithNothingHeldFailsAndASecondOpenReplacesTheFirst) {
  OpenedWorkbook wb;
  EXPECT_THROW(CloseDatabase(false), RuntimeError);
  OpenToolDatabase(true);
  OpenQuery("SELECT POST_NAME FROM POST_PROGRAM;");
  const auto first = DbAccess().dbConnection;
  OpenToolDatabase(true);
  EXPECT_NE(DbAccess().dbConnection, first);
  EXPECT_FALSE(DbAccess().dbRecordset);  // released: the next query opens the new one
  // A recordset that was never opened cannot be closed; the connection stays held then.
  EXPECT_THROW(CloseDatabase(true), RuntimeError);
  CloseDatabase(false);
  EXPECT_FALSE(DbAccess().dbConnection);
  EXPECT_EQ(DbAccess().sqlText, "SELECT POST_NAME FROM POST_PROGRAM;");
}

TEST(DbAccess, AReaderReportsItsFailureAndLeavesNoHandleOpen) {
  OpenedWorkbook wb;
  RunDatabaseReader([] {
    DatabaseOperation operation(DatabaseFile::Tool, true);
    OpenQuery("SELECT noSuchColumn FROM ENDMIL;");
    operation.Close();
  });
  ASSERT_EQ(wb.Boxes().size(), 1u);
  EXPECT_FALSE(wb.Boxes()[0].prompt.empty());
  EXPECT_EQ(wb.App().DebugLines(), (std::vector<std::string>{wb.Boxes()[0].prompt, "SELECT noSuchColumn FROM ENDMIL;"}));
  EXPECT_FALSE(DbAccess().dbConnection);
  EXPECT_FALSE(DbAccess().dbRecordset);
}

TEST(DbAccess, AFailureAfterTheCommitIsReportedAndTheChangeStays) {
  OpenedWorkbook wb;
  RunDatabaseWriter(
      DatabaseFile::Tool,
      [] { ExecuteStatement("DELETE FROM ENDMIL WHERE model = ?;", {Value("EM-R0.5-T1.2")}); },
      [] { RaiseError(kErrHost, "一覧の更新に失敗"); });
  EXPECT_EQ(wb.Prompts(), std::vector<std::string>{"一覧の更新に失敗"});
  EXPECT_TRUE(wb.Rows("SELECT model FROM ENDMIL WHERE model = 'EM-R0.5-T1.2';").empty());
  EXPECT_FALSE(DbAccess().dbConnection);
}

TEST(DbAccess, TheJobDatabaseIsNamedInK27) {
  OpenedWorkbook wb;
  RunDatabaseWriter(DatabaseFile::Job, [] { ExecuteStatement("SELECT 1;"); });
  EXPECT_EQ(wb.Prompts(), std::vector<std::string>{"データベースファイルが メニュー画面 の K27 に指定されていません。"});
  wb.Menu().Unprotect();
  wb.Menu().Range("K27")->SetValue(Value(wb.DatabasePath()));
  wb.Menu().Protect();
  OpenJobDatabase(false);
  EXPECT_TRUE(DbAccess().dbConnection->IsOpen());
  CloseDatabase(false);
}

TEST(DbAccess, PickedFileGoesIntoTheMenuCellAndCancelLeavesIt) {
  OpenedWorkbook wb;
  auto& dialogs = wb.App().Dialogs();
  dialogs.QueueFile(std::string("/data/tools.accdb"));
  PickFileToCell(24, 11);
  EXPECT_EQ(vb::CStr(wb.Menu().Range("K24")->GetValue()), "/data/tools.accdb");
  EXPECT_TRUE(wb.Menu().ProtectContents());
  EXPECT_EQ(dialogs.DialogCalls().back().text, wb.App().Book().Path() + "\\");
  dialogs.QueueFile(std::nullopt);
  PickFileToCell(24, 11);
  EXPECT_EQ(vb::CStr(wb.Menu().Range("K24")->GetValue()), "/data/tools.accdb");
  EXPECT_EQ(wb.Prompts(), std::vector<std::string>{"キャンセルされました。"});
}

TEST(DbAccess, PickedOutputFolderGoesIntoR24AndCancelEndsTheRun) {
  OpenedWorkbook wb;
  auto& dialogs = wb.App().Dialogs();
  dialogs.QueueFolder(std::string("/data/nc"));
  PickOutputFolder();
  EXPECT_EQ(DbAccess().outputFolder, "/data/nc");
  EXPECT_EQ(vb::CStr(wb.Menu().Range("R24")->GetValue()), "/data/nc");
  EXPECT_EQ(dialogs.DialogCalls().back().text, "フォルダを選んでください");
  EXPECT_EQ(dialogs.DialogCalls().back().options, 17);
  dialogs.QueueFolder(std::nullopt);
  EXPECT_THROW(PickOutputFolder(), FatalStop);
  EXPECT_EQ(wb.Boxes().back().prompt, "処理を中止します。");
  EXPECT_EQ(wb.Boxes().back().buttons, 16);
  EXPECT_EQ(vb::CStr(wb.Menu().Range("R24")->GetValue()), "/data/nc");
}

}  // namespace
}  // namespace palvex::tooldb::testing
