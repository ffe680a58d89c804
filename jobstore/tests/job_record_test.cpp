#include <gtest/gtest.h>

#include "jobstore/job_columns.h"
#include "jobstore/job_comma_list.h"
#include "jobstore/job_record.h"
#include "jobstore/tests/job_store_fixture.h"
#include "runtime/conversions.h"

namespace palvex::jobstore {
namespace {

using testing::JobStoreTest;
using Items = std::vector<std::string>;

TEST(JobCommaList, JoinsAndSplitsExactly) {
  struct Case {
    Items items;
    bool lead;
    std::string text;
  };
  const Case cases[] = {
      {{"a", "", "c"}, false, "a,,c"},
      {{"", ""}, false, ","},
      {{"1", "2"}, true, ",1,2"},
      {{"", ""}, true, ",,"},
      {{" x ", "y"}, false, " x ,y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinJobCommaList(c.items, c.lead), c.text);
    Items back = SplitJobCommaList(c.text);
    Items expected = c.items;
    if (c.lead) expected.insert(expected.begin(), "");
    EXPECT_EQ(back, expected) << c.text;
  }
  EXPECT_TRUE(SplitJobCommaList("").empty());
}

TEST(JobColumns, EveryListHasItsItemCount) {
  const std::pair<const char*, size_t> counts[] = {
      {"HobGeneration", 21}, {"rough1", 18}, {"rough2", 14}, {"rough6P", 409}, {"endmil1", 27}, {"disk3", 28},
      {"semitop", 19},       {"makeProgram", 16}, {"programInfo", 4}, {"process", 13}, {"feed", 13}};
  for (const auto& [name, items] : counts) {
    const JobListColumn& column = JobListColumnNamed(name);
    EXPECT_EQ(column.cells.size() + (column.lead ? 1 : 0), items) << name;
  }
  EXPECT_EQ(JobListColumns().size(), 28u);
  EXPECT_EQ(AddressOf(JobListColumnNamed("semitop").cells[7]), "C17");
  EXPECT_EQ(AddressOf(JobListColumnNamed("makeProgram").cells[15]), "F4");
  EXPECT_EQ(AddressOf(JobListColumnNamed("rough3P").cells[1]), "H23");
}

TEST_F(JobStoreTest, CollectingANewJobStampsBothTimesAndKeepsEveryList) {
  Put("保管ジョブ", "C3", Value("2001/01/01"));
  Put("保管ジョブ", "C8", Value(1234.5));
  Put("保管ジョブ", "C9", Value("a, b"));
  Put("DB連携保存", "L23", Value(true));
  const double before = vb::Now();
  CollectJobRecord();
  const JobRecord& r = JobRecordSave().record;
  EXPECT_GE(r.createdDate, before);
  EXPECT_GE(r.updateTime, before);
  EXPECT_EQ(r.partNum, "1234.5");
  EXPECT_EQ(r.comment, "a, b");  // a header column is no list
  EXPECT_EQ(r.Z, 30.0);
  const auto& columns = JobListColumns();
  for (size_t i = 0; i < columns.size(); ++i)
    EXPECT_EQ(SplitJobCommaList(r.lists[i]).size(), columns[i].cells.size() + (columns[i].lead ? 1 : 0)) << columns[i].name;
  auto list = [&](const std::string& name) {
    for (size_t i = 0; i < columns.size(); ++i)
      if (name == columns[i].name) return SplitJobCommaList(r.lists[i]);
    return Items{};
  };
  EXPECT_EQ(list("programInfo")[2], "True");  // L23
  EXPECT_EQ(list("HobGeneration")[4], "66.117");  // C13
  EXPECT_EQ(list("process"), Items(13, ""));
}

TEST_F(JobStoreTest, AStoredJobKeepsItsDatesAndAnEmptyStampIsTheZeroDate) {
  Put("保管ジョブ", "C2", Value(1.0));
  Put("保管ジョブ", "C3", Value::Date(vb::DateSerial(2026, 12, 1) + vb::TimeSerial(9, 30, 0)));
  CollectJobRecord();
  EXPECT_EQ(DateTimeText(JobRecordSave().record.createdDate), "2026/12/01 9:30:00");
  EXPECT_EQ(JobRecordSave().record.updateTime, 0.0);
}

TEST_F(JobStoreTest, ACommaInAListCellOrAnErrorValueRefusesNamingTheCell) {
  Put("粗加工", "E6", Value("A,B"));
  try {
    CollectJobRecord();
    FAIL() << "no refusal";
  } catch (const JobRefusal& refusal) {
    EXPECT_EQ(refusal.Description(), "「粗加工」の E6 に「,」が含まれているため保存できません。\r\n処理を中止します。");
  }
  Put("粗加工", "E6", Value(""));
  Put("ホブ創成図", "C6", Value::Error(kCellErrorValue));
  try {
    CollectJobRecord();
    FAIL() << "no refusal";
  } catch (const JobRefusal& refusal) {
    EXPECT_EQ(refusal.Description(), "「ホブ創成図」の C6 がエラー値のため保存できません。\r\n処理を中止します。");
  }
}

TEST_F(JobStoreTest, TextInAGearCellIsAConversionError) {
  Put("ホブ創成図", "C5", Value("abc"));
  EXPECT_THROW(CollectJobRecord(), RuntimeError);
}

}  // namespace
}  // namespace palvex::jobstore
