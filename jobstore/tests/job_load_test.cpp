#include <gtest/gtest.h>

#include "charts/axis_windows.h"
#include "jobstore/job_columns.h"
#include "jobstore/job_comma_list.h"
#include "jobstore/job_load.h"
#include "jobstore/job_record.h"
#include "jobstore/stored_job_list.h"
#include "jobstore/tests/job_store_fixture.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::jobstore {
namespace {

using testing::JobStoreTest;

class JobLoadTest : public JobStoreTest {
 protected:
  void PutCell(layout::SheetId id, int32_t row, int32_t column, const Value& v) {
    Put(layout::Sheet(id).Name(), AddressOf({row, column}), v);
  }
  // Every cell of every list gets a value of its own: texts and numbers by turns. The gear and
  // hob inputs can stay what the template holds, which the hob generation diagram can draw.
  void FillEveryListCell(const std::string& prefix, bool hobInputsToo) {
    int n = 0;
    for (const JobListColumn& column : JobListColumns())
      for (const JobCell& cell : column.cells) {
        if (!hobInputsToo && column.sheet == layout::SheetId::wsHobGeneration) continue;
        ++n;
        PutCell(column.sheet, cell.row, cell.column, n % 2 ? Value(prefix + std::to_string(n)) : Value(n + (prefix == "v" ? 0.25 : 0.5)));
      }
  }
  JobRecord Collected() {
    CollectJobRecord();
    return JobRecordSave().record;
  }
  // The window of one tooth space that the generation charts are fitted to after a load.
  std::vector<double> ToothSpaceWindow() {
    const charts::AxisWindow w = charts::GenerationChartWindow(vb::CLng(Cell("ホブ創成図", "C5")), vb::CDbl(Cell("ホブ創成図", "C13")),
                                                               vb::CDbl(Cell("ホブ創成図", "S11")));
    return {double(w.valueMin), double(w.valueMax), double(w.categoryMin), double(w.categoryMax)};
  }
  size_t ListIndex(const std::string& name) {
    for (size_t i = 0; i < JobListColumns().size(); ++i)
      if (name == JobListColumns()[i].name) return i;
    return 0;
  }
};

TEST_F(JobLoadTest, ARoundTripRestoresEverySavedCellButC17OfTheTipChamfer) {
  FillEveryListCell("v", false);
  Put("ホブ創成図", "C10", Value(0.125));
  Put("保管ジョブ", "C9", Value("往復"));
  Put("DB連携保存", "K22", Value("機械A"));
  ASSERT_TRUE(Save());
  const JobRecord saved = Collected();

  FillEveryListCell("scrambled", true);
  Put("ホブ創成図", "S11", Value());
  Put("保管ジョブ", "C9", Value("x"));
  Put("保管ジョブ", "C2", Value());
  Put("DB連携保存", "K22", Value("x"));
  Put("ホブ創成図", "C6", Value(9.0));
  Put("計算結果（粗加工）", "AM4", Value(1.0));
  Load(3);

  const JobRecord loaded = Collected();
  EXPECT_EQ(vb::CDbl(loaded.id), 3);
  EXPECT_EQ(DateTimeText(loaded.updateTime), DateTimeText(saved.updateTime));
  EXPECT_EQ(loaded.comment, "往復");
  EXPECT_EQ(loaded.Machine, "機械A");
  EXPECT_EQ(loaded.Mn, 2.0);
  const size_t semitop = ListIndex("semitop");
  for (size_t i = 0; i < saved.lists.size(); ++i) {
    if (i == semitop) continue;
    EXPECT_EQ(loaded.lists[i], saved.lists[i]) << JobListColumns()[i].name;
  }
  auto savedItems = SplitJobCommaList(saved.lists[semitop]);
  auto loadedItems = SplitJobCommaList(loaded.lists[semitop]);
  EXPECT_NE(loadedItems[7], savedItems[7]);
  loadedItems[7] = savedItems[7];
  EXPECT_EQ(loadedItems, savedItems);

  EXPECT_EQ(Cell("計算結果（粗加工）", "AM4"), Value());
  EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsHobGeneration");
  EXPECT_TRUE(app_.ScreenUpdating());
  EXPECT_TRUE(app_.EnableEvents());
  for (const char* tab : {"保管ジョブ", "粗加工", "ｴﾝﾄﾞﾐﾙ創成図", "ﾃﾞｨｽｸｶｯﾀｰ創成図", "歯先面取り", "調整&NCプログラム出力", "DB連携保存"})
    EXPECT_TRUE(host_.Sheet(tab).ProtectContents()) << tab;
  // The diagram drawn again from the restored inputs, every generation chart fitted to it, the
  // result sheets emptied and hidden.
  EXPECT_TRUE(Cell("ホブ創成図", "S11").IsNumber());
  for (const char* tab : {"ホブ創成図", "粗加工", "ｴﾝﾄﾞﾐﾙ創成図", "ﾃﾞｨｽｸｶｯﾀｰ創成図", "歯先面取り"})
    EXPECT_EQ(ChartWindow(tab), ToothSpaceWindow()) << tab;
  for (const char* tab : {"計算結果（粗加工）", "計算結果（ｴﾝﾄﾞﾐﾙ歯面）", "計算結果（ﾃﾞｨｽｸｶｯﾀｰ歯面）", "計算結果（歯先面取り）"})
    EXPECT_EQ(host_.Sheet(tab).Visible(), host::kSheetHidden) << tab;
}

TEST_F(JobLoadTest, ASaveRightAfterALoadPassesTheUpdateTimeCheck) {
  Load(1);
  EXPECT_EQ(Cell("保管ジョブ", "C6"), Value("サンプル顧客"));
  EXPECT_TRUE(Save());
  EXPECT_EQ(Prompts().back(), "データベースにID1を更新しました。");
}

TEST_F(JobLoadTest, AMalformedRowIsRefusedBeforeAnyCellIsWritten) {
  struct Case {
    const char* column;
    Value value;
  };
  const Case cases[] = {
      {"HobGeneration", Value(std::string(19, ','))},  // 20 items
      {"disk2", Value::Null()},
      {"rough3", Value(",,,")},
      {"process", Value(std::string(11, ','))},
      {"rough4P", Value(std::string(410, ','))},  // 205 pairs
      {"rough5P", Value(",1,2,3")},              // a last pair without its second value
  };
  for (const Case& c : cases) {
    MakeDatabase();
    RunSql(std::string("UPDATE ALL_DATA SET ") + c.column + " = ? WHERE ID = 2", {c.value});
    Put("ホブ創成図", "C5", Value(77.0));
    app_.SetScreenUpdating(true);
    const std::vector<double> window = ChartWindow("ホブ創成図");
    Load(2);
    EXPECT_EQ(Prompts().back(), std::string("ID : 2 の ") + c.column + " の内容が正しくないため読み込めません。\r\n処理を中止します。");
    EXPECT_EQ(Cell("ホブ創成図", "C5"), Value(77.0)) << c.column;
    EXPECT_EQ(Cell("保管ジョブ", "C2"), Value()) << c.column;
    EXPECT_EQ(ChartWindow("ホブ創成図"), window) << c.column;
    EXPECT_TRUE(app_.ScreenUpdating());
    EXPECT_TRUE(app_.EnableEvents());
    EXPECT_EQ(app_.ActiveSheet().CodeName(), "wsStoredJobs");
  }
}

TEST_F(JobLoadTest, AShortRoughListGetsTheRootPassDefaultsAndFewerPairsEmptyTheRest) {
  RunSql("UPDATE ALL_DATA SET rough1 = ?, rough2P = ? WHERE ID = 1", {Value("a,,,,,,,,,,,,,"), Value(",1,2,3,4")});
  Put("粗加工", "E25", Value("old"));
  Put("粗加工", "B29", Value("あり"));
  Load(1);
  EXPECT_EQ(Cell("粗加工", "C4"), Value("a"));
  EXPECT_EQ(Cell("粗加工", "D4"), Value("a"));  // both columns of the slot
  EXPECT_EQ(Cell("粗加工", "B29"), Value("なし"));
  EXPECT_EQ(vb::CDbl(Cell("粗加工", "B30")), 1);
  EXPECT_EQ(vb::CDbl(Cell("粗加工", "B31")), 3);
  EXPECT_EQ(vb::CDbl(Cell("粗加工", "B32")), 100);
  EXPECT_EQ(vb::CDbl(Cell("粗加工", "E23")), 1);
  EXPECT_EQ(vb::CDbl(Cell("粗加工", "F24")), 4);
  EXPECT_EQ(Cell("粗加工", "E25"), Value());
}

TEST_F(JobLoadTest, YesWithARefusedSaveLoadsNothing) {
  ListStoredJobs();
  Put("保管ジョブ", "C2", Value(1.0));
  Put("保管ジョブ", "C4", Value::Date(vb::DateSerial(2020, 1, 1)));
  Put("保管ジョブ", "C5", Value("P-0001"));
  Put("保管ジョブ", "C6", Value("サンプル顧客"));
  Put("保管ジョブ", "C7", Value("はすば歯車"));
  Put("保管ジョブ", "C8", Value("G-30-2"));
  SelectListedJob(2);
  host_.QueueAnswer(6);
  const std::vector<double> window = ChartWindow("ホブ創成図");
  LoadStoredJob();
  EXPECT_EQ(Prompts().back(), "更新日時が不整合です。\r\n処理を中止します。");
  EXPECT_EQ(vb::CDbl(Cell("保管ジョブ", "C2")), 1);
  EXPECT_EQ(vb::CDbl(Cell("ホブ創成図", "C5")), 30);
  EXPECT_EQ(ChartWindow("ホブ創成図"), window);
}

TEST_F(JobLoadTest, ARowDeletedSinceTheListingIsRefused) {
  ListStoredJobs();
  SelectListedJob(2);
  RunSql("DELETE FROM ALL_DATA WHERE ID = 2");
  host_.QueueAnswer(7);
  LoadStoredJob();
  EXPECT_EQ(Prompts().back(), "ID : 2 は存在しません。\r\n処理を中止します。");
  EXPECT_EQ(Cell("保管ジョブ", "C2"), Value());
}

TEST_F(JobLoadTest, AnEmptyOffsetListEmptiesTheWholeTableOfItsSlot) {
  RunSql("UPDATE ALL_DATA SET rough3P = '' WHERE ID = 1");
  Put("粗加工", "G23", Value("old"));
  Put("粗加工", "H226", Value(7.0));
  Load(1);
  EXPECT_EQ(vb::CDbl(Cell("保管ジョブ", "C2")), 1);
  EXPECT_EQ(Cell("粗加工", "G23"), Value());
  EXPECT_EQ(Cell("粗加工", "H226"), Value());
}

}  // namespace
}  // namespace palvex::jobstore
