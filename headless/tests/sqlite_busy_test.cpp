#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "headless/databases/sqlite_connection.h"
#include "headless/tests/scratch_folder.h"
#include "host/database.h"
#include "runtime/runtime_error.h"

// Two connections on one file, as two users of a database: a writer waits for the other's lock
// a bounded time, and a lock held longer is reported as the database being busy.
namespace palvex::headless {
namespace {

class BusyDatabase : public ::testing::Test {
 protected:
  BusyDatabase() { CreateDatabaseFromScript(path_, "CREATE TABLE T(a); INSERT INTO T VALUES (1);"); }
  std::unique_ptr<SqliteConnection> Open() {
    auto c = std::make_unique<SqliteConnection>();
    c->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path_ + ";");
    return c;
  }
  static RuntimeError ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e;
    }
    return RuntimeError(0, "");
  }
  int32_t Stored() { return Open()->OpenRecordset("SELECT a FROM T")->Field(0).AsLong(); }

  testing::ScratchFolder scratch_;
  std::string path_ = scratch_.Path() + "/busy.db";
};

// The second writer's transaction begins once the first has committed, and then reads what the
// first wrote: it cannot work from the value before.
TEST_F(BusyDatabase, AWriterWaitsAtItsBeginForTheOtherToCommit) {
  std::promise<void> holding;
  std::thread first([&] {
    auto c = Open();
    c->BeginTrans();
    c->Execute("UPDATE T SET a = 2");
    holding.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    c->CommitTrans();
  });
  holding.get_future().wait();
  auto second = Open();
  second->BeginTrans();
  EXPECT_EQ(second->OpenRecordset("SELECT a FROM T")->Field(0).AsLong(), 2);
  second->Execute("UPDATE T SET a = a + 1");
  second->CommitTrans();
  first.join();
  EXPECT_EQ(Stored(), 3);
}

// Held past the wait: a transaction cannot begin while another writes, and nothing can be
// opened while another holds the file whole. Either is busy, not a damaged file.
TEST_F(BusyDatabase, ALockHeldPastTheWaitIsBusy) {
  auto holder = Open();
  holder->Execute("BEGIN IMMEDIATE");
  auto other = Open();
  const RuntimeError writing = ErrorOf([&] { other->BeginTrans(); });
  EXPECT_EQ(writing.Number(), host::kErrDatabaseBusy);
  EXPECT_NE(writing.Description().find("in use by another user or program"), std::string::npos) << writing.Description();
  EXPECT_EQ(other->OpenRecordset("SELECT a FROM T")->Field(0).AsLong(), 1);  // reading goes on
  holder->Execute("ROLLBACK");

  holder->Execute("BEGIN EXCLUSIVE");
  const RuntimeError opening = ErrorOf([&] { Open(); });
  EXPECT_EQ(opening.Number(), host::kErrDatabaseBusy);
  EXPECT_EQ(opening.Description().find("Unrecognized"), std::string::npos) << opening.Description();
  holder->Execute("ROLLBACK");
  EXPECT_EQ(Stored(), 1);
}

}  // namespace
}  // namespace palvex::headless
