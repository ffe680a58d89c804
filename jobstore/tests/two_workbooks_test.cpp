#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "host/database.h"
#include "jobstore/job_load.h"
#include "jobstore/tests/job_store_fixture.h"
#include "runtime/conversions.h"

// Two users on one job database file: two workbooks, or a workbook and another program's
// connection, saving the same stored job.
namespace palvex::jobstore {
namespace {

using testing::JobStoreTest;

constexpr const char* kMismatch = "更新日時が不整合です。\r\n処理を中止します。";
constexpr const char* kBusy = "ジョブデータベースは他のユーザーまたはプログラムが使用中です。\r\nデータは保存されていません。";

// Saves that follow each other at once then fall within one second of the clock, as two users'
// saves of the same job can.
void WaitForTheStartOfASecond() {
  const double start = vb::Now();
  while (vb::Now() == start) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TEST_F(JobStoreTest, ThreeSavesWithinOneSecondFromTwoWorkbooksLoseNoChange) {
  Load(2);
  WaitForTheStartOfASecond();
  Put("保管ジョブ", "C9", Value("X の変更"));
  ASSERT_TRUE(Save());
  InOtherWorkbook([&] {
    Load(2);
    Put("保管ジョブ", "C9", Value("Y の変更"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(OtherWorkbook().Prompts().back(), "データベースにID2を更新しました。");
  });
  Put("保管ジョブ", "C9", Value("X の二度目"));
  EXPECT_FALSE(Save());
  EXPECT_EQ(Prompts().back(), kMismatch);
  EXPECT_EQ(StoredField(2, "comment"), Value("Y の変更"));
}

TEST_F(JobStoreTest, EverySaveStoresALaterStampThanTheOneBeforeAndC4ShowsIt) {
  ASSERT_TRUE(Save());
  Value before = StoredField(3, "updateTime");
  for (int save = 0; save < 3; ++save) {
    ASSERT_TRUE(Save());
    const Value stored = StoredField(3, "updateTime");
    ASSERT_EQ(stored.Kind(), ValueKind::Date);
    EXPECT_GT(stored.AsDouble(), before.AsDouble()) << "save " << save;
    EXPECT_EQ(Cell("保管ジョブ", "C4"), stored);
    before = stored;
  }
  // A stamp ahead of this clock (another user's) is still passed by the next one.
  RunSql("UPDATE ALL_DATA SET updateTime = ? WHERE ID = 3", {Value("2030/01/01 08:00:00")});
  Put("保管ジョブ", "C4", Value::Date(vb::DateSerial(2030, 1, 1) + vb::TimeSerial(8, 0, 0)));
  ASSERT_TRUE(Save());
  EXPECT_EQ(StoredField(3, "updateTime"), Value::Date(vb::DateSerial(2030, 1, 1) + vb::TimeSerial(8, 0, 1)));
  EXPECT_EQ(Cell("保管ジョブ", "C4"), StoredField(3, "updateTime"));
}

// Another program's connection is writing the job when the save begins and commits while the
// save waits for the lock: the save then finds the new stamp and says so.
TEST_F(JobStoreTest, TheLoserOfTwoSimultaneousSavesIsToldTheStampChanged) {
  Load(2);
  Put("保管ジョブ", "C9", Value("私の変更"));
  std::promise<void> holding;
  std::thread winner([&] {
    auto other = OpenSecondConnection();
    other->BeginTrans();
    other->Execute("UPDATE ALL_DATA SET comment = ?, updateTime = ? WHERE ID = 2", {Value("他の人"), Value("2030/01/01 08:00:00")});
    holding.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    other->CommitTrans();
  });
  holding.get_future().wait();
  const bool saved = Save();
  winner.join();
  EXPECT_FALSE(saved);
  EXPECT_EQ(Prompts().back(), kMismatch);
  EXPECT_EQ(StoredField(2, "comment"), Value("他の人"));
}

// Held past the wait: while another program writes (the save's own transaction cannot begin)
// or holds the file whole (not even the checks can read it).
TEST_F(JobStoreTest, ADatabaseHeldPastTheWaitIsBusyAndNothingIsSaved) {
  for (const char* hold : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    Load(2);
    Put("保管ジョブ", "C9", Value("私の変更"));
    auto other = OpenSecondConnection();
    other->Execute(hold);
    const size_t boxes = host_.Boxes().size();
    EXPECT_FALSE(Save()) << hold;
    ASSERT_EQ(host_.Boxes().size(), boxes + 1) << hold;
    EXPECT_EQ(Prompts().back(), kBusy) << hold;
    EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
    other->Execute("ROLLBACK");
    EXPECT_EQ(StoredField(2, "comment"), Value("平歯車 z=40 mn=3")) << hold;
  }
}

// A job another workbook stored with no teeth stops the load at the diagram; the workbook that
// tried it is then bound to no stored row, so its save adds a job and overwrites neither the
// one it was loading nor the one it held before.
TEST_F(JobStoreTest, ALoadThatStopsLeavesTheWorkbookBoundToNoStoredRow) {
  InOtherWorkbook([&] {
    Put("ホブ創成図", "C5", Value(0.0));
    Put("保管ジョブ", "C9", Value("歯数なし"));
    ASSERT_TRUE(Save());
  });
  const auto row = [&](int32_t id) {
    auto c = OpenSecondConnection();
    auto rs = c->OpenRecordset("SELECT * FROM ALL_DATA WHERE ID = ?", {Value(id)});
    std::vector<std::string> fields;
    for (int32_t i = 0; i < rs->FieldCount(); ++i)
      fields.push_back(rs->Field(i).IsNull() ? "(null)" : vb::CStr(rs->Field(i)));
    return fields;
  };
  Load(1);
  const std::vector<std::string> first = row(1), noTeeth = row(3);
  Put("粗加工", "C6", Value("この workbook の工具"));
  EXPECT_THROW(Load(3), RuntimeError);
  EXPECT_EQ(Cell("保管ジョブ", "C2"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "C4"), Value());
  ASSERT_TRUE(Save());
  EXPECT_EQ(Prompts().back(), "データベースに未登録のデータを、ID4として追加しました。");
  EXPECT_EQ(row(3), noTeeth);
  EXPECT_EQ(row(1), first);
}

}  // namespace
}  // namespace palvex::jobstore
