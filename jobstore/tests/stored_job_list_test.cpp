#include <gtest/gtest.h>

#include "jobstore/stored_job_list.h"
#include "jobstore/tests/job_store_fixture.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "tooldb/db_access.h"

namespace palvex::jobstore {
namespace {

using testing::JobStoreTest;

double Number(const Value& v) { return vb::CDbl(v); }

TEST_F(JobStoreTest, TheListShowsTheNewestUpdateFirstWithTheCustomers) {
  host_.Sheet("メニュー画面").Select();
  ListStoredJobs();
  EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsMenu");  // selects nothing
  EXPECT_EQ(Number(Cell("保管ジョブ", "B14")), 2);  // updated 2026/12/08
  EXPECT_EQ(Number(Cell("保管ジョブ", "B15")), 1);
  EXPECT_EQ(Cell("保管ジョブ", "C15"), Value::Date(vb::DateSerial(2026, 12, 1) + vb::TimeSerial(9, 30, 0)));
  EXPECT_EQ(Cell("保管ジョブ", "F14"), Value("第二顧客"));
  EXPECT_EQ(Number(Cell("保管ジョブ", "J14")), 40);
  EXPECT_EQ(Number(Cell("保管ジョブ", "K15")), 2);
  EXPECT_EQ(Cell("保管ジョブ", "N15"), Value("サンプル FANUC MELDAS"));
  auto created = host_.Sheet("保管ジョブ").Range("C14");
  EXPECT_EQ(created->GetFormat("NumberFormatLocal"), Value("yyyy/m/d"));
  EXPECT_EQ(created->GetFormat("RowHeight"), Value(13.5));
  EXPECT_EQ(created->GetFormat("ShrinkToFit"), Value(true));
  EXPECT_EQ(created->GetFormat("Locked"), Value(false));
  // The clear takes the update stamps' format with it; the listing gives it back.
  EXPECT_EQ(host_.Sheet("保管ジョブ").Range("D14")->GetFormat("NumberFormatLocal"), Value("yyyy/m/d h:mm:ss"));
  EXPECT_EQ(Cell("保管ジョブ", "R13"), Value("サンプル顧客"));
  EXPECT_EQ(Cell("保管ジョブ", "R14"), Value("第二顧客"));
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, TheCustomerListClearsTheWholeColumnBelowItsHeading) {
  Put("保管ジョブ", "R15", Value("古い名前"));
  Put("保管ジョブ", "R1500", Value("ずっと下の古い名前"));
  ListCustomers();
  EXPECT_EQ(Cell("保管ジョブ", "R15"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "R1500"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "R14"), Value("第二顧客"));
}

TEST_F(JobStoreTest, AnEmptyDatabaseClearsTheTableAndKeepsTheCustomers) {
  ListStoredJobs();
  RunSql("DELETE FROM ALL_DATA");
  ListStoredJobs();
  EXPECT_EQ(Prompts().back(), "空のデータベースです。");
  EXPECT_EQ(Cell("保管ジョブ", "B14"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "B15"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "R13"), Value("サンプル顧客"));
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, TheSelectedRowGivesItsIdOrStopsWithTheMessage) {
  ListStoredJobs();
  struct Case {
    const char* sheet;
    const char* cell;
    int32_t id;  // 0: refused
  };
  const Case cases[] = {{"保管ジョブ", "E15", 1}, {"保管ジョブ", "B13", 0}, {"保管ジョブ", "C5", 0},
                        {"保管ジョブ", "E40", 0}, {"ホブ創成図", "E15", 0}};
  for (const Case& c : cases) {
    host_.Sheet(c.sheet).Select();
    host_.Sheet(c.sheet).Range(c.cell)->Select();
    StoredJobList().abortFlag = 0;
    const size_t boxes = host_.Boxes().size();
    int32_t id = 0;
    SelectedJobId(id);
    if (c.id) {
      EXPECT_EQ(id, c.id) << c.sheet << "!" << c.cell;
      EXPECT_EQ(StoredJobList().abortFlag, 0);
    } else {
      EXPECT_EQ(StoredJobList().abortFlag, -1) << c.sheet << "!" << c.cell;
      ASSERT_EQ(host_.Boxes().size(), boxes + 1);
      EXPECT_EQ(Prompts().back(), "データのある行を選択してください。\r\n処理を中止します。");
    }
  }
}

TEST_F(JobStoreTest, DeleteAsksAndYesRemovesTheRow) {
  ListStoredJobs();
  SelectListedJob(2);
  host_.QueueAnswer(6);
  DeleteStoredJob();
  const auto& boxes = host_.Boxes();
  EXPECT_EQ(RowCount(), 1);
  bool asked = false;
  for (const auto& box : boxes)
    if (box.prompt == "ID : 2を削除しようとしています。\r\n削除しても本当に大丈夫ですか？" && box.buttons == 36) asked = true;
  EXPECT_TRUE(asked);
  EXPECT_EQ(boxes.back().prompt, "ID : 2を削除します。");
  EXPECT_EQ(Number(Cell("保管ジョブ", "B14")), 1);
  EXPECT_EQ(Cell("保管ジョブ", "B15"), Value());
  EXPECT_EQ(DebugLines().back(), "DELETE FROM ALL_DATA WHERE id = ?");
}

TEST_F(JobStoreTest, DeleteNoKeepsTheRowAndAFailedDeleteIsReported) {
  ListStoredJobs();
  SelectListedJob(1);
  host_.QueueAnswer(7);
  DeleteStoredJob();
  EXPECT_EQ(Prompts().back(), "処理を中断します");
  EXPECT_EQ(RowCount(), 2);

  RunSql("CREATE TRIGGER keep BEFORE DELETE ON ALL_DATA BEGIN SELECT RAISE(ABORT, 'kept'); END");
  host_.QueueAnswer(6);
  DeleteStoredJob();
  EXPECT_EQ(Prompts().back(), "kept");
  EXPECT_EQ(RowCount(), 2);
}

TEST_F(JobStoreTest, TheCutterSheetFitUsesTipAndRootDiameters) {
  Put("ホブ創成図", "C13", Value(66.0));
  Put("ホブ創成図", "C14", Value(52.0));
  host_.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").SetVisible(host::kSheetHidden);
  ShowCutterSheetFitChart();
  EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsCutterGeneration");
  EXPECT_EQ(ChartWindow("ﾃﾞｨｽｸｶｯﾀｰ創成図"), (std::vector<double>{21, 45, -12, 12}));
  EXPECT_TRUE(host_.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").ProtectContents());
}

TEST(CutterSheetFitWindow, FollowsTheTipAndRootDiameters) {
  struct Case {
    double tip, root;
    int32_t lower, upper;
    int16_t h;
  };
  // Int rounds down: 51.9 / 2 gives 25, the half depth 7.05 gives 7.
  const Case cases[] = {{66, 52, 21, 45, 12}, {66, 51.9, 20, 44, 12}, {10, 9, -1, 9, 5}};
  for (const Case& c : cases) {
    const CutterSheetWindow w = CutterSheetFitWindow(c.tip, c.root);
    EXPECT_EQ(w.lower, c.lower) << c.tip << " " << c.root;
    EXPECT_EQ(w.upper, c.upper);
    EXPECT_EQ(w.h, c.h);
  }
}

TEST_F(JobStoreTest, TheGearSheetFitIsOneToothSpaceOnTheHobGenerationSheet) {
  struct Case {
    double z, tip, generatedRoot;
    std::vector<double> window;
  };
  // h1 = 5, h2 = 6: 25 to 37, no shift. Six teeth: h2 = 20 reaches 31 beyond the tip, and the
  // window moves down by R(31 / 3) = 10.
  const Case cases[] = {{20, 66, 52.5, {25, 37, -6, 6}}, {6, 66, 52.5, {15, 55, -20, 20}}};
  for (const Case& c : cases) {
    Put("ホブ創成図", "C5", Value(c.z));
    Put("ホブ創成図", "C13", Value(c.tip));
    Put("ホブ創成図", "S11", Value(c.generatedRoot));
    host_.Sheet("メニュー画面").Select();
    FitGearSheetChart();
    EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsHobGeneration");
    EXPECT_EQ(ChartWindow("ホブ創成図"), c.window) << c.generatedRoot;
    EXPECT_TRUE(host_.Sheet("ホブ創成図").ProtectContents());
  }
}

// Rows another program wrote that the sheet cannot show: a number that is no double, a stamp
// that is no date, texts longer than a cell holds.
TEST_F(JobStoreTest, RowsThatCannotBeShownAreLeftOutAndNamed) {
  const std::string tooLong(40000, 'x');
  RunSql("INSERT INTO ALL_DATA(ID, updateTime, Z) VALUES (3, '2026/12/09 08:00:00', '1e999')");
  RunSql("INSERT INTO ALL_DATA(ID, updateTime) VALUES (4, 'いつか')");
  RunSql("INSERT INTO ALL_DATA(ID, updateTime, comment) VALUES (5, '2026/12/09 08:00:00', ?)", {Value(tooLong)});
  RunSql("INSERT INTO ALL_DATA(ID, updateTime, customerName) VALUES (6, '2026/12/09 08:00:00', ?)", {Value(tooLong)});
  ListStoredJobs();
  EXPECT_EQ(Prompts().back(), "ID : 3、4、5、6 のデータは内容が正しくないため一覧に表示できません。");
  EXPECT_EQ(Number(Cell("保管ジョブ", "B14")), 2);
  EXPECT_EQ(Number(Cell("保管ジョブ", "B15")), 1);
  EXPECT_EQ(Cell("保管ジョブ", "B16"), Value());
  EXPECT_EQ(Cell("保管ジョブ", "R13"), Value("サンプル顧客"));
  EXPECT_EQ(Cell("保管ジョブ", "R14"), Value("第二顧客"));
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, AListLongerThanTheSheetHoldsIsRefusedBeforeItIsRead) {
  ListStoredJobs();
  RunSql("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 1000003) "
         "INSERT INTO ALL_DATA(ID) SELECT i FROM n");
  const size_t boxes = host_.Boxes().size();
  ListStoredJobs();
  ASSERT_EQ(host_.Boxes().size(), boxes + 1);
  EXPECT_EQ(Prompts().back(), "保管データが 1000003 件あり、一覧に表示できる 1000000 件を超えています。\r\n処理を中止します。");
  EXPECT_NE(tooldb::DbAccess().sqlText, "SELECT * FROM ALL_DATA ;");  // the rows were never read
  EXPECT_EQ(Number(Cell("保管ジョブ", "B14")), 2);  // the listing before stays
  EXPECT_EQ(Cell("保管ジョブ", "B16"), Value());
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
}

TEST_F(JobStoreTest, DeletingTheLastJobLeavesAnEmptyTableThatCanBeSortedAndFilled) {
  RunSql("DELETE FROM ALL_DATA WHERE ID = 1");
  ListStoredJobs();
  SelectListedJob(2);
  host_.QueueAnswer(6);
  DeleteStoredJob();
  EXPECT_EQ(Prompts().back(), "空のデータベースです。");
  EXPECT_EQ(Cell("保管ジョブ", "B14"), Value());
  EXPECT_EQ(host_.Sheet("保管ジョブ").Range("B14")->GetFormat("Locked"), Value(false));
  EXPECT_NO_THROW(SortStoredJobs());
  EXPECT_TRUE(host_.Sheet("保管ジョブ").ProtectContents());
  ASSERT_TRUE(Save());
  EXPECT_EQ(Number(Cell("保管ジョブ", "B14")), 3);
}

}  // namespace
}  // namespace palvex::jobstore
