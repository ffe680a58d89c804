/*
 * Exercises a HostSession as a whole: it puts together an application with forms, files and a
 * source of database connections, and Start and Stop bracket the time in which that application is
 * the bound one. Database handles belong to the session rather than to a connection, so one test
 * opens and closes connections in a loop and counts what is kept. Another loads the library and
 * computes a cell formula through it. The last test needs no session: it queues answers in
 * ScriptedDialogs and then opens dialogs to see which answer each one takes.
 */
#include "headless/host_session.h"

#include <gtest/gtest.h>

#include "headless/databases/sqlite_connection.h"
#include "headless/tests/scratch_folder.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

TEST(HostSession, AssemblesFormsFilesAndDatabases) {
  HostSession session;
  auto& app = session.App();
  EXPECT_EQ(&app.UserForms(), static_cast<host::Forms*>(&session.Forms()));
  EXPECT_EQ(app.UserForms().Get("RootPassForm").Caption(), "歯底加工ツールパスの自動配置");
  EXPECT_TRUE(app.Files().FolderExists("/tmp"));
  auto connection = app.NewConnection();
  ASSERT_NE(std::dynamic_pointer_cast<SqliteConnection>(connection), nullptr);
  EXPECT_THROW(connection->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/nonexistent/palvex.db;"), RuntimeError);
  EXPECT_NE(app.NewConnection(), connection);  // each open makes a new object

  // Stop must put back the binding found here, whatever it was, null included.
  host::Application* before = host::BoundApplication();
  session.Start();
  EXPECT_EQ(host::BoundApplication(), &app);
  session.Stop();
  EXPECT_EQ(host::BoundApplication(), before);
}

// A closed connection's handle serves the next one while the session runs; stopping the session
// closes what it kept.
TEST(HostSession, KeepsDatabaseHandlesUntilItStops) {
  testing::ScratchFolder scratch;
  const std::string path = scratch.Path() + "/t.db";
  CreateDatabaseFromScript(path, "CREATE TABLE T(a);");
  HostSession session;
  session.Start();
  for (int i = 0; i < 3; ++i) {
    auto connection = session.App().NewConnection();
    connection->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path + ";");
    connection->Execute("INSERT INTO T VALUES (?)", {Value(int32_t{i})});
    connection->Close();
    // Counted after Close, so 1 means the handle outlived its connection; 3 at the end would mean
    // that each round had opened its own.
    EXPECT_EQ(session.DatabaseHandles().Size(), 1u);
  }
  session.Stop();
  EXPECT_EQ(session.DatabaseHandles().Size(), 0u);
}

TEST(HostSession, LoadedLibraryServesFormulasAndEvents) {
  HostSessionOptions options;
  options.loadLibrary = true;
  options.workbookFolder = "/tmp";
  HostSession session(options);
  ASSERT_NE(session.Library(), nullptr);
  EXPECT_EQ(session.App().Book().Path(), "/tmp");
  EXPECT_NE(session.App().Entries()("involute"), nullptr);  // the host matches names in any case
  session.Start();
  auto& sheet = session.App().Book().Sheet("ホブ創成図");
  sheet.Unprotect();
  sheet.Range("AA1")->SetFormula("=Involute(0.5)");
  // The involute is tan(x) - x in radians: tan(0.5) is about 0.5463025, less 0.5 gives 0.0463025.
  // The doubles are compared exactly, so even a last-bit change in the arithmetic fails here.
  EXPECT_EQ(sheet.Range("AA1")->GetValue().AsDouble(), 0.046302489843790484);
  session.Stop();
}

TEST(ScenarioPicks, ServeWhicheverDialogComesNextAfterItsOwnQueue) {
  ScriptedDialogs dialogs;
  dialogs.QueuePick(std::string("/data/tools.db"));
  dialogs.QueuePick(std::nullopt);
  dialogs.QueueFolder(std::string("/out/own"));
  EXPECT_EQ(dialogs.BrowseForFolder("フォルダを選んでください", 17, std::nullopt), std::optional<std::string>("/out/own"));
  EXPECT_EQ(dialogs.PickFile("/book/"), std::optional<std::string>("/data/tools.db"));
  // The folder queue is used up, so this takes the next shared pick, the nullopt, and returns no
  // folder.
  EXPECT_EQ(dialogs.BrowseForFolder("フォルダを選んでください", 17, std::string("/book")), std::nullopt);
  EXPECT_EQ(dialogs.PendingAnswers(), 0u);
  // With nothing queued the dialog raises instead of inventing an answer. The call is still
  // logged, which makes four calls for three answers.
  EXPECT_THROW(dialogs.PickFile("/book/"), RuntimeError);
  ASSERT_EQ(dialogs.Failures().size(), 1u);
  ASSERT_EQ(dialogs.DialogCalls().size(), 4u);
  EXPECT_EQ(dialogs.DialogCalls()[2].root, std::optional<std::string>("/book"));
  EXPECT_FALSE(dialogs.DialogCalls()[2].answer.has_value());
}

}  // namespace
}  // namespace palvex::headless
