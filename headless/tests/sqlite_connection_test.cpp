#include "headless/databases/sqlite_connection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/databases/connection_string.h"
#include "headless/tests/scratch_folder.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

namespace fs = std::filesystem;

using testing::ReadFile;

std::string Example(const std::string& name) { return ReadFile(std::string(PALVEX_SOURCE_DIR) + "/examples/" + name); }

std::string ConnectionTo(const std::string& path) {
  return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path + ";";
}

// The description of the RuntimeError that `f` raises, or "" when it raises none.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Description().empty() ? "(no description)" : e.Description();
  }
  return "";
}

class SampleDatabases : public ::testing::Test {
 protected:
  void SetUp() override {
    tools_ = folder_ + "/tools.db";
    jobs_ = folder_ + "/jobs.db";
    CreateDatabaseFromScript(tools_, Example("tooldb-schema.sql") + Example("tooldb-sample.sql"));
    CreateDatabaseFromScript(jobs_, Example("jobs-schema.sql") + Example("jobs-sample.sql"));
  }
  std::shared_ptr<host::Connection> Open(const std::string& path) {
    auto c = std::make_shared<SqliteConnection>();
    c->Open(ConnectionTo(path));
    return c;
  }
  int32_t Count(host::Connection& c, const std::string& sql, const std::vector<Value>& parameters = {}) {
    auto rs = c.OpenRecordset(sql, parameters);
    return rs->Field(0).AsLong();
  }

  testing::ScratchFolder scratch_;
  const std::string folder_ = scratch_.Path();
  std::string tools_, jobs_;
};

TEST_F(SampleDatabases, RefusesMissingEmptyAndForeignFilesAndCreatesNothing) {
  SqliteConnection c;
  const std::string missing = folder_ + "/missing.db";
  EXPECT_NE(ErrorOf([&] { c.Open(ConnectionTo(missing)); }).find("Could not find file"), std::string::npos);
  EXPECT_FALSE(fs::exists(missing));

  EXPECT_NE(ErrorOf([&] { c.Open(ConnectionTo("")); }).find("Data Source is empty"), std::string::npos);

  const std::string empty = folder_ + "/empty.db";
  std::ofstream(empty).close();
  EXPECT_NE(ErrorOf([&] { c.Open(ConnectionTo(empty)); }).find("Unrecognized database format"), std::string::npos);
  EXPECT_EQ(fs::file_size(empty), 0u);  // not turned into a database

  const std::string text = folder_ + "/notes.txt";
  std::ofstream(text) << "these are not the tables you are looking for\n";
  EXPECT_NE(ErrorOf([&] { c.Open(ConnectionTo(text)); }).find("Unrecognized database format"), std::string::npos);

  EXPECT_NE(ErrorOf([&] { c.Open(ConnectionTo(folder_)); }).find("not a database file"), std::string::npos);
  EXPECT_FALSE(c.IsOpen());
  EXPECT_NE(ErrorOf([&] { c.Close(); }), "");
}

TEST(ConnectionString, IsParsedStrictly) {
  EXPECT_EQ(DataSourceOf("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/tmp/a b.db;"), "/tmp/a b.db");
  EXPECT_EQ(DataSourceOf("provider=Microsoft.ACE.OLEDB.12.0; data source=\"/tmp/x;y.db\""), "/tmp/x;y.db");
  for (const char* bad : {"Data Source=/tmp/a.db;", "Provider=Other.Provider;Data Source=/tmp/a.db;",
                          "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/tmp/a.db;Password=x;",
                          "Provider=Microsoft.ACE.OLEDB.12.0;", "Provider=Microsoft.ACE.OLEDB.12.0;/tmp/a.db;",
                          "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"/tmp/a.db;"})
    EXPECT_NE(ErrorOf([&] { DataSourceOf(bad); }), "") << bad;
}

TEST_F(SampleDatabases, RecordsetWalksForwardWithFieldsByNameAndIndex) {
  auto c = Open(tools_);
  auto rs = c->OpenRecordset("SELECT model, noseR, type FROM ENDMIL WHERE noseR = ? ORDER BY model", {Value("1")});
  ASSERT_FALSE(rs->Eof());
  EXPECT_FALSE(rs->Bof());
  EXPECT_EQ(rs->FieldCount(), 3);
  EXPECT_EQ(rs->FieldName(1), "noseR");
  EXPECT_EQ(rs->Field("MODEL"), Value("EM-R1.0-T2.0"));
  EXPECT_EQ(rs->Field(1), Value(1.0));  // text "1" compared as a number
  rs->MoveNext();
  EXPECT_EQ(rs->Field("model"), Value("EM-R1.0-T2.5"));
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());
  EXPECT_NE(ErrorOf([&] { rs->Field("model"); }), "");
  EXPECT_NE(ErrorOf([&] { rs->MoveNext(); }), "");
  EXPECT_NE(ErrorOf([&] { rs->Field("nothere"); }), "");
  rs->Close();
  EXPECT_NE(ErrorOf([&] { rs->Close(); }), "");
  EXPECT_NE(ErrorOf([&] { rs->Eof(); }), "");

  auto none = c->OpenRecordset("SELECT * FROM DISK WHERE model = ?", {Value("no such cutter")});
  EXPECT_TRUE(none->Bof());
  EXPECT_TRUE(none->Eof());
}

TEST_F(SampleDatabases, NumericFiltersSortAsNumbers) {
  auto c = Open(tools_);
  auto rs = c->OpenRecordset("SELECT DISTINCT noseR FROM ENDMIL order by noseR ;");
  std::vector<std::string> seen;
  for (int guard = 0; !rs->Eof() && guard < 100; ++guard, rs->MoveNext()) seen.push_back(vb::CStr(rs->Field("noseR")));
  EXPECT_EQ(seen, (std::vector<std::string>{"0.3", "0.5", "1"}));
  EXPECT_EQ(Count(*c, "SELECT count(*) FROM DISK WHERE cutDia = ?", {Value("80")}), 1);
}

TEST_F(SampleDatabases, MachineConfigurationsCarryBooleansAndEveryFamily) {
  auto c = Open(tools_);
  auto rs = c->OpenRecordset("SELECT * FROM POST_PROGRAM ORDER BY POST_NAME");
  EXPECT_EQ(rs->FieldCount(), 63);
  std::vector<std::string> families;
  for (int guard = 0; !rs->Eof() && guard < 100; ++guard, rs->MoveNext()) {
    EXPECT_TRUE(rs->Field("PHeadPercent").IsBoolean());
    EXPECT_TRUE(rs->Field("outputfileO").IsBoolean());
    EXPECT_TRUE(rs->Field("coordPEchamfer").IsString());
    families.push_back(rs->Field("NCdevice").AsString());
  }
  std::sort(families.begin(), families.end());
  EXPECT_EQ(families, (std::vector<std::string>{"FANUC MELDAS", "HEIDENHAIN", "Kashifuji", "OSP", "SIEMENS"}));
  for (const char* column : {"BIGINING_OF_PROGRAM", "BIGINING_OF_PROCESSING", "SPwxtension", "offsetNumEchamfer", "processPNumDRRH"})
    EXPECT_EQ(Count(*c, std::string("SELECT count(") + column + ") FROM POST_PROGRAM"), 5) << column;
  c->Execute("UPDATE POST_PROGRAM SET PHeadPercent = ?, outputfileO = ? WHERE POST_NAME = ?",
             {Value(false), Value(true), Value("サンプル OSP")});
  auto osp = c->OpenRecordset("SELECT * FROM POST_PROGRAM WHERE POST_NAME = ?", {Value("サンプル OSP")});
  EXPECT_EQ(osp->Field("PHeadPercent"), Value(false));
  EXPECT_EQ(osp->Field("outputfileO"), Value(true));
}

TEST_F(SampleDatabases, StoredJobGivesDatesNumbersAndLists) {
  auto c = Open(jobs_);
  auto rs = c->OpenRecordset("SELECT * FROM ALL_DATA ;");
  ASSERT_FALSE(rs->Eof());
  EXPECT_EQ(rs->FieldCount(), 41);
  EXPECT_EQ(rs->Field("id"), Value(int32_t{1}));
  const Value created = rs->Field("createdDate");
  ASSERT_EQ(created.Kind(), ValueKind::Date);
  EXPECT_EQ(created.AsDouble(), vb::DateSerial(2026, 12, 1) + vb::TimeSerial(9, 30, 0));
  EXPECT_EQ(rs->Field("z"), Value(30.0));
  EXPECT_EQ(rs->Field("beta"), Value(15.0));
  EXPECT_EQ(rs->Field("rough1P").AsString().size(), 408u);
  EXPECT_EQ(rs->Field("process").AsString(), std::string(12, ','));
}

TEST_F(SampleDatabases, CommitKeepsAndRollbackUndoes) {
  auto c = Open(tools_);
  EXPECT_NE(ErrorOf([&] { c->RollbackTrans(); }), "");
  EXPECT_NE(ErrorOf([&] { c->CommitTrans(); }), "");
  c->BeginTrans();
  c->Execute("INSERT INTO ENDMIL(model) VALUES (?)", {Value("kept")});
  c->CommitTrans();
  c->BeginTrans();
  c->Execute("INSERT INTO ENDMIL(model) VALUES (?)", {Value("undone")});
  c->Execute("DELETE FROM ENDMIL WHERE model = ?", {Value("kept")});
  c->RollbackTrans();
  c->Close();
  EXPECT_NE(ErrorOf([&] { c->Close(); }), "");

  auto again = Open(tools_);
  EXPECT_EQ(Count(*again, "SELECT count(*) FROM ENDMIL WHERE model = ?", {Value("kept")}), 1);
  EXPECT_EQ(Count(*again, "SELECT count(*) FROM ENDMIL WHERE model = ?", {Value("undone")}), 0);
}

TEST_F(SampleDatabases, FailedStatementInsideTransactionLeavesFileUnchanged) {
  const std::string before = ReadFile(tools_);
  {
    auto c = Open(tools_);
    c->BeginTrans();
    c->Execute("INSERT INTO DISK(model) VALUES (?)", {Value("new cutter")});
    const std::string why = ErrorOf([&] { c->Execute("UPDATE DISK SET nosuchcolumn = ? WHERE model = ?", {Value("1"), Value("x")}); });
    EXPECT_NE(why.find("no such column"), std::string::npos) << why;
    // The connection goes away with its transaction still open, as after an entry's failure.
  }
  EXPECT_EQ(ReadFile(tools_), before);
}

// Some failures end the transaction inside the database itself (a full disk, or a conflict
// clause that rolls back); the writer's handler still calls RollbackTrans and must get through
// to its message.
TEST_F(SampleDatabases, RollbackAfterTheDatabaseUndidTheTransactionItself) {
  const std::string before = ReadFile(tools_);
  auto c = Open(tools_);
  c->BeginTrans();
  c->Execute("INSERT INTO ENDMIL(model) VALUES (?)", {Value("new end mill")});
  EXPECT_NE(ErrorOf([&] { c->Execute("INSERT OR ROLLBACK INTO ENDMIL(model) VALUES (?)", {Value("new end mill")}); }), "");
  EXPECT_NE(ErrorOf([&] { c->CommitTrans(); }), "");  // the changes are gone: no success
  EXPECT_EQ(ErrorOf([&] { c->RollbackTrans(); }), "");
  EXPECT_NE(ErrorOf([&] { c->RollbackTrans(); }), "");  // and then there is none left
  c->Close();
  EXPECT_EQ(ReadFile(tools_), before);
}

TEST_F(SampleDatabases, QuotesAndSemicolonsTravelUnharmed) {
  auto c = Open(tools_);
  const std::string nasty = "O'Brien's \"cutter\"; DROP TABLE ENDMIL; --";
  c->Execute("INSERT INTO ENDMIL(model, maker) VALUES (?, ?)", {Value(nasty), Value("a;b'c")});
  auto rs = c->OpenRecordset("SELECT * FROM ENDMIL WHERE model = ?", {Value(nasty)});
  ASSERT_FALSE(rs->Eof());
  EXPECT_EQ(rs->Field("model"), Value(nasty));
  EXPECT_EQ(rs->Field("maker"), Value("a;b'c"));
  EXPECT_EQ(Count(*c, "SELECT count(*) FROM ENDMIL"), 7);  // the sample's six and this one
}

TEST_F(SampleDatabases, OneStatementACallWithEveryParameterBound) {
  auto c = Open(tools_);
  EXPECT_NE(ErrorOf([&] { c->Execute("DELETE FROM ENDMIL; DELETE FROM DISK"); }).find("after end of SQL"), std::string::npos);
  EXPECT_NE(ErrorOf([&] { c->Execute("DELETE FROM ENDMIL WHERE model = ?"); }).find("parameters"), std::string::npos);
  EXPECT_NE(ErrorOf([&] { c->OpenRecordset("SELECT * FROM NOSUCHTABLE"); }).find("no such table"), std::string::npos);
  EXPECT_EQ(Count(*c, "SELECT count(*) FROM ENDMIL"), 6);  // the sample's six, none deleted
}

TEST_F(SampleDatabases, IdentityIsTheLastAutonumberAndDeletedIdsStayUnused) {
  auto c = Open(jobs_);
  c->BeginTrans();
  c->Execute("INSERT INTO ALL_DATA(createdDate) VALUES (?)", {Value("2026/12/21 17:35:00")});
  auto id = c->OpenRecordset("SELECT @@IDENTITY");
  EXPECT_EQ(id->Field(0), Value(int32_t{3}));
  c->Execute("DELETE FROM ALL_DATA WHERE id = ?", {Value(int32_t{3})});
  c->Execute("INSERT INTO ALL_DATA(createdDate) VALUES (?)", {Value::Date(vb::DateSerial(2026, 12, 22))});
  EXPECT_EQ(c->OpenRecordset("select @@identity ;")->Field(0), Value(int32_t{4}));
  c->CommitTrans();
  auto rs = c->OpenRecordset("SELECT createdDate FROM ALL_DATA WHERE ID = ?", {Value(int32_t{4})});
  EXPECT_EQ(rs->Field(0), Value::Date(vb::DateSerial(2026, 12, 22)));
}

TEST_F(SampleDatabases, ScriptNeverOverwritesAnExistingFile) {
  const std::string before = ReadFile(tools_);
  EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(tools_, "DROP TABLE ENDMIL;"); }).find("exists"), std::string::npos);
  EXPECT_EQ(ReadFile(tools_), before);
  const std::string broken = folder_ + "/broken.db";
  EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(broken, "CREATE TABLE t(a); INSERT INTO nowhere VALUES (1);"); }), "");
  EXPECT_FALSE(fs::exists(broken));
}

// A script that is not wholly executed is an error and leaves no file: SQLite stops reading at a
// NUL byte, and a script that ends the transaction would leave part of itself behind.
TEST_F(SampleDatabases, AScriptNotWhollyExecutedBuildsNothing) {
  const std::string path = folder_ + "/cut.db";
  const std::string withNul = std::string("CREATE TABLE t(a);\0CREATE TABLE u(b);", 38);
  EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(path, withNul); }).find("NUL byte at byte 19"), std::string::npos);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(path, "CREATE TABLE t(a); COMMIT; CREATE TABLE u(b);"); }), "");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ErrorOf([&] { CreateDatabaseFromScript(path, "-- only\nCREATE TABLE t(a); /* c */ INSERT INTO t VALUES (';');\n"); }), "");
  EXPECT_EQ(Count(*Open(path), "SELECT count(*) FROM t"), 1);
}

// The database gets its name only when it is whole: a failed build leaves nothing in the folder,
// not even the file it was built in, and a link at the name is not followed.
TEST_F(SampleDatabases, AFailedBuildLeavesNothingBehindAndALinkIsNotFollowed) {
  const std::string folder = folder_ + "/build";
  fs::create_directory(folder);
  EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(folder + "/a.db", "CREATE TABLE t(a); INSERT INTO t VALUES (1, 2);"); }), "");
  EXPECT_TRUE(fs::is_empty(folder));
  fs::create_symlink(folder + "/target.db", folder + "/link.db");
  EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(folder + "/link.db", "CREATE TABLE t(a);"); }), "");
  EXPECT_FALSE(fs::exists(folder + "/target.db"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // the link only
  CreateDatabaseFromScript(folder + "/b.db", "CREATE TABLE t(a); INSERT INTO t VALUES (7);");
  EXPECT_EQ(Count(*Open(folder + "/b.db"), "SELECT a FROM t"), 7);
  EXPECT_FALSE(fs::exists(folder + "/b.db-journal"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// No statement reaches a file beside the connection's own: ATTACH and VACUUM INTO are denied on
// every connection the host opens, the building one included.
TEST_F(SampleDatabases, NoStatementWritesAnotherFile) {
  const std::string elsewhere = folder_ + "/elsewhere.db";
  auto c = Open(tools_);
  for (const std::string& sql : {"ATTACH DATABASE '" + elsewhere + "' AS other", "VACUUM INTO '" + elsewhere + "'"}) {
    EXPECT_NE(ErrorOf([&] { c->Execute(sql); }), "") << sql;
    EXPECT_FALSE(fs::exists(elsewhere)) << sql;
    EXPECT_NE(ErrorOf([&] { CreateDatabaseFromScript(folder_ + "/new.db", "CREATE TABLE t(a);" + sql + ";"); }), "") << sql;
    EXPECT_FALSE(fs::exists(elsewhere)) << sql;
    EXPECT_FALSE(fs::exists(folder_ + "/new.db")) << sql;
  }
  EXPECT_EQ(Count(*c, "SELECT count(*) FROM ENDMIL") > 0, true);
}

// Runs `sql` on a connection of its own in another process; true when all of it succeeded.
bool RunInAnotherProcess(const std::string& path, const std::string& sql) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    _exit(rc == SQLITE_OK ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class PooledDatabases : public SampleDatabases {
 protected:
  std::shared_ptr<SqliteConnection> OpenPooled(const std::string& path) {
    auto c = std::make_shared<SqliteConnection>(pool_);
    c->Open(ConnectionTo(path));
    return c;
  }
  std::shared_ptr<SqliteHandlePool> pool_ = std::make_shared<SqliteHandlePool>();
};

// A kept handle holds no lock: another process takes the file exclusively and writes, and the
// next connection served from the pool reads what it committed.
TEST_F(PooledDatabases, AKeptHandleLocksNothingAndSeesAnotherProcesssCommit) {
  auto first = OpenPooled(tools_);
  EXPECT_EQ(Count(*first, "SELECT count(*) FROM ENDMIL"), 6);
  // A statement that failed on its way is kept reset, holding nothing.
  EXPECT_NE(ErrorOf([&] { first->Execute("INSERT INTO ENDMIL(model) VALUES (?)", {Value("EM-R1.0-T2.0")}); }), "");
  first->Close();
  ASSERT_EQ(pool_->Size(), 1u);
  ASSERT_TRUE(RunInAnotherProcess(tools_, "BEGIN EXCLUSIVE; INSERT INTO ENDMIL(model) VALUES ('elsewhere'); COMMIT;"));
  auto again = OpenPooled(tools_);
  EXPECT_EQ(pool_->Size(), 0u);  // served from the pool
  EXPECT_EQ(Count(*again, "SELECT count(*) FROM ENDMIL WHERE model = ?", {Value("elsewhere")}), 1);
  // A schema change made elsewhere is seen too, by a statement run before it as well.
  const int32_t columns = again->OpenRecordset("SELECT * FROM ENDMIL")->FieldCount();
  again->Close();
  ASSERT_TRUE(RunInAnotherProcess(tools_, "CREATE TABLE NOTES(text); INSERT INTO NOTES VALUES ('new'); ALTER TABLE ENDMIL ADD COLUMN extra;"));
  auto third = OpenPooled(tools_);
  EXPECT_EQ(Count(*third, "SELECT count(*) FROM NOTES"), 1);
  EXPECT_EQ(third->OpenRecordset("SELECT * FROM ENDMIL")->FieldCount(), columns + 1);
}

TEST_F(PooledDatabases, AReopenSeesAWriteOfAConnectionOpenMeanwhile) {
  OpenPooled(jobs_)->Close();
  auto other = Open(jobs_);
  other->BeginTrans();
  other->Execute("DELETE FROM ALL_DATA WHERE id = ?", {Value(int32_t{1})});
  other->CommitTrans();
  auto again = OpenPooled(jobs_);
  EXPECT_EQ(Count(*again, "SELECT count(*) FROM ALL_DATA WHERE id = ?", {Value(int32_t{1})}), 0);
  EXPECT_EQ(Count(*again, "SELECT count(*) FROM ALL_DATA"), 1);
}

// A file replaced at the same path is another file: the handle on the old one is not served.
TEST_F(PooledDatabases, AFileReplacedAtThePathIsNotServedFromThePool) {
  OpenPooled(tools_)->Close();
  ASSERT_EQ(pool_->Size(), 1u);
  RemoveDatabaseNotInUse(tools_);
  CreateDatabaseFromScript(tools_, "CREATE TABLE T(a); INSERT INTO T VALUES (42);");
  auto c = OpenPooled(tools_);
  EXPECT_EQ(pool_->Size(), 0u);  // the old file's handle was closed, not kept
  EXPECT_EQ(Count(*c, "SELECT a FROM T"), 42);
  EXPECT_NE(ErrorOf([&] { c->OpenRecordset("SELECT * FROM ENDMIL"); }).find("no such table"), std::string::npos);

  // Renamed over the path, the same.
  c->Close();
  const std::string other = folder_ + "/other.db";
  CreateDatabaseFromScript(other, "CREATE TABLE U(b);");
  fs::rename(other, tools_);
  auto renamed = OpenPooled(tools_);
  EXPECT_EQ(Count(*renamed, "SELECT count(*) FROM U"), 0);
  EXPECT_NE(ErrorOf([&] { renamed->OpenRecordset("SELECT * FROM T"); }).find("no such table"), std::string::npos);
}

// A served handle is as a new connection: no transaction, no last autonumber, the same checks.
TEST_F(PooledDatabases, AServedHandleIsAsANewConnection) {
  auto c = OpenPooled(jobs_);
  c->Execute("INSERT INTO ALL_DATA(createdDate) VALUES (?)", {Value("2026/12/21 17:35:00")});
  EXPECT_EQ(c->OpenRecordset("SELECT @@IDENTITY")->Field(0), Value(int32_t{3}));
  c->Close();
  auto again = OpenPooled(jobs_);
  EXPECT_EQ(again->OpenRecordset("SELECT @@IDENTITY")->Field(0), Open(jobs_)->OpenRecordset("SELECT @@IDENTITY")->Field(0));
  EXPECT_NE(ErrorOf([&] { again->RollbackTrans(); }), "");
  EXPECT_NE(ErrorOf([&] { again->Execute("ATTACH DATABASE '" + folder_ + "/x.db' AS x"); }), "");
  EXPECT_FALSE(fs::exists(folder_ + "/x.db"));
  again->Close();
  std::ofstream(jobs_, std::ios::binary | std::ios::in) << "not a database!";  // damaged in place
  EXPECT_NE(ErrorOf([&] { OpenPooled(jobs_); }).find("Unrecognized database format"), std::string::npos);
}

// Only a handle that nothing was left on goes back: an open transaction is rolled back and the
// handle closed; a pragma's setting would reach the next connection.
TEST_F(PooledDatabases, AHandleWithATransactionOrASettingIsNotKept) {
  auto c = OpenPooled(tools_);
  c->BeginTrans();
  c->Execute("INSERT INTO ENDMIL(model) VALUES (?)", {Value("never kept")});
  c->Close();
  EXPECT_EQ(pool_->Size(), 0u);
  { OpenPooled(tools_)->BeginTrans(); }  // dropped with its transaction open
  EXPECT_EQ(pool_->Size(), 0u);
  EXPECT_EQ(Count(*Open(tools_), "SELECT count(*) FROM ENDMIL WHERE model = ?", {Value("never kept")}), 0);

  auto set = OpenPooled(tools_);
  set->Execute("PRAGMA foreign_keys = ON");
  set->Close();
  EXPECT_EQ(pool_->Size(), 0u);
  auto read = OpenPooled(tools_);
  EXPECT_EQ(Count(*read, "SELECT count(*) FROM ENDMIL"), 6);
  read->Close();
  EXPECT_EQ(pool_->Size(), 1u);
  pool_->Empty();
  EXPECT_EQ(pool_->Size(), 0u);
}

// A database that another process holds with a lock is not replaced: that process would go on
// with a file no one else sees and lose what it writes.
TEST_F(SampleDatabases, ADatabaseInUseByAnotherProcessIsNotReplaced) {
  int locked[2], release[2];
  ASSERT_EQ(pipe(locked), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(jobs_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool held = sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM ALL_DATA;", nullptr, nullptr, nullptr) == SQLITE_OK;
    char byte = held ? 'y' : 'n';
    (void)!write(locked[1], &byte, 1);
    (void)!read(release[0], &byte, 1);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(locked[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  EXPECT_NE(ErrorOf([&] { RemoveDatabaseNotInUse(jobs_); }).find("in use by another process"), std::string::npos);
  EXPECT_TRUE(fs::exists(jobs_));
  (void)!write(release[1], &byte, 1);
  int status = 0;
  waitpid(child, &status, 0);
  for (int fd : {locked[0], locked[1], release[0], release[1]}) close(fd);
  // Released, it goes; a file that is no database goes too, a symbolic link does not.
  EXPECT_EQ(ErrorOf([&] { RemoveDatabaseNotInUse(jobs_); }), "");
  EXPECT_FALSE(fs::exists(jobs_));
  std::ofstream(folder_ + "/text.db") << "not a database";
  EXPECT_EQ(ErrorOf([&] { RemoveDatabaseNotInUse(folder_ + "/text.db"); }), "");
  EXPECT_FALSE(fs::exists(folder_ + "/text.db"));
  fs::create_symlink(tools_, folder_ + "/link.db");
  EXPECT_NE(ErrorOf([&] { RemoveDatabaseNotInUse(folder_ + "/link.db"); }).find("symbolic link"), std::string::npos);
  EXPECT_TRUE(fs::exists(tools_));
}

}  // namespace
}  // namespace palvex::headless
