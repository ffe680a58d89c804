#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "jobstore/job_record.h"
#include "jobstore/job_save.h"
#include "jobstore/tests/job_store_fixture.h"
#include "runtime/conversions.h"

namespace palvex::jobstore {
namespace {

using testing::JobStoreTest;

constexpr int32_t kNewId = 3;  // the sample holds jobs 1 and 2

bool Shown(const std::vector<std::string>& prompts, const std::string& text) {
  return std::find(prompts.begin(), prompts.end(), text) != prompts.end();
}

TEST_F(JobStoreTest, ANewJobIsOneInsertAndThreeUpdatesInOneTransaction) {
  int32_t seenByOther = -1;
  app_.onDebugLine = [&](const std::string& line) {
    // Just before the third update runs: the other connection must see no new row yet.
    if (line.rfind("UPDATE ALL_DATA SET endmil1", 0) == 0) seenByOther = RowCount();
  };
  EXPECT_TRUE(Save());
  EXPECT_EQ(seenByOther, 2);
  EXPECT_EQ(RowCount(), 3);
  std::vector<std::string> statements;
  for (const auto& line : DebugLines())
    if (line.rfind("INSERT", 0) == 0 || line.rfind("UPDATE", 0) == 0) statements.push_back(line.substr(0, 30));
  ASSERT_EQ(statements.size(), 4u);
  EXPECT_EQ(statements[0], "INSERT INTO ALL_DATA(createdDa");
  EXPECT_EQ(statements[1], "UPDATE ALL_DATA SET updateTime");
  EXPECT_EQ(statements[2], "UPDATE ALL_DATA SET HobGenerat");
  EXPECT_EQ(statements[3], "UPDATE ALL_DATA SET endmil1 = ");
  EXPECT_EQ(vb::CDbl(Cell("保管ジョブ", "C2")), kNewId);
  EXPECT_EQ(Cell("保管ジョブ", "C3").Kind(), ValueKind::Date);
  EXPECT_EQ(Cell("保管ジョブ", "C4").Kind(), ValueKind::Date);
  EXPECT_TRUE(Shown(Prompts(), "データベースに未登録のデータを、ID3として追加しました。"));
  EXPECT_EQ(StoredField(kNewId, "Z"), Value(30.0));
  EXPECT_EQ(StoredField(kNewId, "HobGeneration").AsString().rfind("歯直転位係数,0,0,", 0), 0u);
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, ASecondSaveUpdatesTheSameRow) {
  ASSERT_TRUE(Save());
  Put("保管ジョブ", "C9", Value("二回目"));
  EXPECT_TRUE(Save());
  EXPECT_EQ(RowCount(), 3);
  EXPECT_EQ(StoredField(kNewId, "comment"), Value("二回目"));
  EXPECT_EQ(Prompts().back(), "データベースにID3を更新しました。");
}

TEST_F(JobStoreTest, AnotherSaveSinceTheLastReadIsRefusedAndTheRowKept) {
  ASSERT_TRUE(Save());
  RunSql("UPDATE ALL_DATA SET updateTime = ?, comment = ? WHERE ID = ?",
         {Value("2030/01/01 08:00:00"), Value("他の人"), Value(kNewId)});
  Put("保管ジョブ", "C9", Value("私の変更"));
  host_.Sheet("メニュー画面").Select();
  EXPECT_FALSE(Save());
  EXPECT_EQ(Prompts().back(), "更新日時が不整合です。\r\n処理を中止します。");
  EXPECT_EQ(StoredField(kNewId, "comment"), Value("他の人"));
  EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsStoredJobs");
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, AMismatchWhileTheStoredJobsSheetIsHiddenShowsOneMessage) {
  ASSERT_TRUE(Save());
  RunSql("UPDATE ALL_DATA SET updateTime = ? WHERE ID = ?", {Value("2030/01/01 08:00:00"), Value(kNewId)});
  host_.Sheet("メニュー画面").Select();
  host_.Sheet("保管ジョブ").SetVisible(host::kSheetHidden);
  const size_t boxes = host_.Boxes().size();
  EXPECT_FALSE(Save());
  ASSERT_EQ(host_.Boxes().size(), boxes + 1);
  EXPECT_EQ(Prompts().back(), "更新日時が不整合です。\r\n処理を中止します。");
  EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsMenu");
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, AFailedSecondUpdateLeavesNoRowAndTheHeaderAsItWas) {
  RunSql("CREATE TRIGGER refuse AFTER UPDATE OF HobGeneration ON ALL_DATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_FALSE(Save());
  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(Cell("保管ジョブ", "C2"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "C3"), Value());
  const auto prompts = Prompts();
  ASSERT_GE(prompts.size(), 2u);
  EXPECT_EQ(prompts[prompts.size() - 2], "エラーが発生しました鴫岡へ不具合内容を連絡してください");
  EXPECT_EQ(prompts.back(), "refused");
  EXPECT_EQ(DebugLines().back(), "refused");
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, EveryFailureToReachTheDatabaseSetsOkFalse) {
  const std::string notADatabase = scratch_.Path() + "/plain.txt";
  { std::ofstream(notADatabase) << "no database here"; }
  for (const std::string& path : {std::string(), scratch_.Path() + "/missing.db", notADatabase}) {
    SetJobDatabasePath(path);
    EXPECT_FALSE(Save()) << path;
    EXPECT_EQ(Prompts()[Prompts().size() - 2], "エラーが発生しました鴫岡へ不具合内容を連絡してください") << path;
    EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
  }
  // And for a stored job, whose checks open the database first.
  SetJobDatabasePath(dbPath_);
  ASSERT_TRUE(Save());
  SetJobDatabasePath(scratch_.Path() + "/missing.db");
  EXPECT_FALSE(Save());
}

TEST_F(JobStoreTest, AnIdWithNoRowIsRefused) {
  Put("保管ジョブ", "C2", Value(99.0));
  EXPECT_FALSE(Save());
  EXPECT_EQ(Prompts().back(), "ID : 99 は存在しません。\r\n処理を中止します。");
  EXPECT_EQ(RowCount(), 2);
}

TEST_F(JobStoreTest, ChangedKeysAskAndNoWritesNothing) {
  ASSERT_TRUE(Save());
  Put("保管ジョブ", "C7", Value("別の部品"));
  Put("ホブ創成図", "C6", Value(2.5));
  host_.QueueAnswer(7);
  EXPECT_FALSE(Save());
  const auto& boxes = host_.Boxes();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[boxes.size() - 2].prompt, "部品名、モジュール、が変更されています。\r\n保存を継続しますか？");
  EXPECT_EQ(boxes[boxes.size() - 2].buttons, 36);
  EXPECT_EQ(boxes[boxes.size() - 2].title, std::optional<std::string>("確認"));
  EXPECT_EQ(boxes.back().prompt, "処理を中断します");
  EXPECT_EQ(StoredField(kNewId, "Mn"), Value(2.0));

  host_.QueueAnswer(6);
  EXPECT_TRUE(Save());
  EXPECT_EQ(StoredField(kNewId, "Mn"), Value(2.5));
  EXPECT_EQ(StoredField(kNewId, "partName"), Value("別の部品"));
}

TEST_F(JobStoreTest, AFullPrecisionNumberIsNoChangedKey) {
  Put("ホブ創成図", "C6", Value(1.0 / 3.0));
  ASSERT_TRUE(Save());
  const size_t boxes = host_.Boxes().size();
  EXPECT_TRUE(Save());  // no question queued: one would fail the save
  ASSERT_EQ(host_.Boxes().size(), boxes + 1);
  EXPECT_EQ(Prompts().back(), "データベースにID3を更新しました。");
}

TEST_F(JobStoreTest, QuotesSemicolonsAndDashesAreStoredAsTyped) {
  const std::string hostile = "O'Brien; DROP TABLE ALL_DATA; --";
  Put("保管ジョブ", "C9", Value(hostile));
  Put("保管ジョブ", "C6", Value("顧客'--"));
  Put("粗加工", "C6", Value("it's; --"));
  ASSERT_TRUE(Save());
  EXPECT_EQ(StoredField(kNewId, "comment"), Value(hostile));
  EXPECT_EQ(StoredField(kNewId, "customerName"), Value("顧客'--"));
  EXPECT_NE(StoredField(kNewId, "rough1").AsString().find(",it's; --,"), std::string::npos);
  EXPECT_EQ(RowCount(), 3);
}

TEST_F(JobStoreTest, ACommaInAListCellRefusesBeforeAnythingIsWritten) {
  Put("DB連携保存", "K30", Value("a,b"));
  EXPECT_FALSE(Save());
  EXPECT_EQ(Prompts().back(), "「DB連携保存」の K30 に「,」が含まれているため保存できません。\r\n処理を中止します。");
  EXPECT_EQ(RowCount(), 2);
}

TEST_F(JobStoreTest, AFailureAfterTheCommitIsToldAndTheJobCountsAsSaved) {
  app_.onMessage = [](const std::string& prompt) {
    if (prompt.rfind("データベースに未登録", 0) == 0) RaiseError(kErrHost, "the message cannot be shown");
  };
  EXPECT_TRUE(Save());
  EXPECT_EQ(RowCount(), 3);
  EXPECT_EQ(vb::CDbl(Cell("保管ジョブ", "C2")), kNewId);
  EXPECT_NE(Prompts().back().find("the message cannot be shown"), std::string::npos);
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

}  // namespace
}  // namespace palvex::jobstore

namespace palvex::jobstore {
namespace {

using testing::JobStoreTest;

TEST_F(JobStoreTest, AWriteBetweenTheCheckAndTheUpdateCannotBeLost) {
  ASSERT_TRUE(Save());
  Put("保管ジョブ", "C9", Value("私の変更"));
  bool tried = false, otherWrote = false;
  app_.onDebugLine = [&](const std::string& line) {
    // The update-time check has passed inside the save's transaction; another workbook writes now.
    if (tried || line.rfind("UPDATE ALL_DATA SET updateTime", 0) != 0) return;
    tried = true;
    try {
      RunSql("UPDATE ALL_DATA SET comment = ?, updateTime = ? WHERE ID = 3", {Value("他の人"), Value("2030/01/01 08:00:00")});
      otherWrote = true;
    } catch (const RuntimeError&) {
    }
  };
  const bool saved = Save();
  ASSERT_TRUE(tried);
  EXPECT_NE(saved, otherWrote);  // one of the two writes is refused, neither is silently lost
  EXPECT_EQ(StoredField(3, "comment"), Value(saved ? "私の変更" : "他の人"));
}

TEST_F(JobStoreTest, ACellThatCannotBeConvertedSetsOkFalseWithItsMessage) {
  Put("保管ジョブ", "C2", Value(1.0));
  Put("保管ジョブ", "C4", Value("いつか"));
  EXPECT_FALSE(Save());
  EXPECT_EQ(Prompts()[Prompts().size() - 2], "エラーが発生しました鴫岡へ不具合内容を連絡してください");
  Put("保管ジョブ", "C2", Value("ID-1"));
  Put("保管ジョブ", "C4", Value());
  EXPECT_FALSE(Save());
  EXPECT_EQ(RowCount(), 2);
}

}  // namespace
}  // namespace palvex::jobstore

namespace palvex::jobstore {
namespace {

TEST(NextUpdateTime, IsTheClockOrTheStoredStampASecondOnWhicheverIsLater) {
  const auto at = [](int y, int mo, int d, int h, int mi, int s) { return vb::DateSerial(y, mo, d) + vb::TimeSerial(h, mi, s); };
  struct Case {
    double now, stored;
    const char* stamp;
  };
  const Case cases[] = {
      {at(2026, 12, 27, 10, 0, 5), at(2026, 12, 27, 9, 0, 0), "2026/12/27 10:00:05"},   // the clock
      {at(2026, 12, 27, 10, 0, 5), at(2026, 12, 27, 10, 0, 5), "2026/12/27 10:00:06"},  // the same second
      {at(2026, 12, 27, 10, 0, 5), at(2030, 1, 1, 8, 0, 0), "2030/01/01 8:00:01"},      // a clock behind
      {at(2026, 12, 31, 23, 59, 59), at(2026, 12, 31, 23, 59, 59), "2027/01/01"},       // over midnight
  };
  for (const Case& c : cases) {
    const double next = NextUpdateTime(c.now, c.stored);
    EXPECT_EQ(DateTimeText(next), c.stamp);
    EXPECT_EQ(next, vb::CDate(Value(std::string(c.stamp))));  // as the database gives it back
  }
}

}  // namespace
}  // namespace palvex::jobstore
