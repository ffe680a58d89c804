/*
 * Checks both directions between the host's values and SQLite: BindValue writes a value into a
 * prepared statement, ColumnValue turns a result column back into one. The fixture's table
 * declares its columns BOOLEAN and DATETIME, and the tests look at the stored form through SQL as
 * well as at the value read back. Googletest builds a new fixture for each test, so each starts
 * with an empty table of its own.
 */
#include "headless/databases/sqlite_values.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace palvex::headless {
namespace {

// An in-memory database with a Yes/No and a date-time column, as the sample schemas declare them.
class StoredValues : public ::testing::Test {
 protected:
  StoredValues() {
    EXPECT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    Exec("CREATE TABLE t (flag BOOLEAN, made DATETIME)");
  }
  // sqlite3_close refuses while a statement is still open. The statements are locals of the test
  // bodies and helpers, so they are finalized before this runs.
  ~StoredValues() override { sqlite3_close(db_); }

  // ASSERT_EQ leaves only this helper when the SQL fails; the calling test records the failure and
  // goes on.
  void Exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

  // The caller owns the statement, and the deleter finalizes it at the end of its scope.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    return {statement, sqlite3_finalize};
  }

  // The one value a query gives.
  Value Single(const std::string& sql) {
    auto statement = Prepare(sql);
    EXPECT_EQ(sqlite3_step(statement.get()), SQLITE_ROW) << sql;
    // The value has to be taken here, while the statement stands on its row; returning finalizes
    // it.
    return ColumnValue(statement.get(), 0);
  }

  sqlite3* db_ = nullptr;
};

TEST_F(StoredValues, TrueIsStoredAsOneSoThatAQueryForOneFindsIt) {
  auto insert = Prepare("INSERT INTO t (flag) VALUES (?)");
  BindValue(db_, insert.get(), 1, Value(true));
  ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE);
  // SQLite refuses new bindings on a statement that has been stepped until it is reset.
  sqlite3_reset(insert.get());
  BindValue(db_, insert.get(), 1, Value(false));
  ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE);

  // Comparing inside SQL tests the stored number itself, whatever ColumnValue would make of it.
  EXPECT_EQ(Single("SELECT count(*) FROM t WHERE flag = 1").AsLong(), 1);
  EXPECT_EQ(Single("SELECT count(*) FROM t WHERE flag = 0").AsLong(), 1);
  const Value flag = Single("SELECT flag FROM t WHERE rowid = 1");
  ASSERT_TRUE(flag.IsBoolean());
  EXPECT_TRUE(flag.AsBoolean());
}

TEST_F(StoredValues, DateTextsOfADateTimeColumnReadBackAsDates) {
  // 2024-01-02 is day 45293 of the host's calendar; 03:04:05 is 11045 seconds into it.
  struct Case {
    const char* stored;
    double serial;
  };
  const Case cases[] = {{"2024-01-02", 45293.0},
                        {"2024-01-02 03:04:05", 45293.0 + 11045.0 / 86400.0},
                        {"2024/01/02 03:04:05", 45293.0 + 11045.0 / 86400.0}};
  for (const Case& c : cases) {
    Exec("DELETE FROM t");
    Exec(std::string("INSERT INTO t (made) VALUES ('") + c.stored + "')");
    const Value made = Single("SELECT made FROM t");
    ASSERT_EQ(made.Kind(), ValueKind::Date) << c.stored;
    // Serials count in days, so 0.5 / 86400 allows half a second of rounding.
    EXPECT_NEAR(made.AsDouble(), c.serial, 0.5 / 86400.0) << c.stored;
  }
  // Not a date: shown as stored.
  Exec("DELETE FROM t");
  Exec("INSERT INTO t (made) VALUES ('後日')");
  EXPECT_EQ(Single("SELECT made FROM t"), Value(std::string("後日")));
}

TEST_F(StoredValues, ABoundDateIsStoredAsSortableTextAndReadsBackTheSame) {
  const double serial = 45293.0 + 11045.0 / 86400.0;
  auto insert = Prepare("INSERT INTO t (made) VALUES (?)");
  BindValue(db_, insert.get(), 1, Value::Date(serial));
  ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE);
  // The cast yields an expression with no declared type, and reading it through
  // sqlite3_column_text shows the stored characters without ColumnValue.
  auto text = Prepare("SELECT CAST(made AS TEXT) FROM t");
  ASSERT_EQ(sqlite3_step(text.get()), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(text.get(), 0)), "2024/01/02 03:04:05");
  const Value made = Single("SELECT made FROM t");
  ASSERT_EQ(made.Kind(), ValueKind::Date);
  EXPECT_NEAR(made.AsDouble(), serial, 0.5 / 86400.0);
}

}  // namespace
}  // namespace palvex::headless
