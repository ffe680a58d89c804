/*
 * Loads workbook templates and checks what comes out of them. The first two tests and the last use
 * the template that TestHost provides and compare its sheets, cells, charts, table and formulas
 * with expected values. The fault test instead writes small templates into the temporary folder,
 * one sound and one broken, and loads each through HeadlessApplication. A template is a
 * workbook.txt that lists sheet files, which are kept in a sheets folder beside it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "headless/test_host.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

TEST(WorkbookTemplate, HoldsEverySheetInMenuOrder) {
  TestHost host;
  const std::vector<std::string> tabs = {
      "メニュー画面", "保管ジョブ", "ホブ創成図", "グラフデータ", "粗加工", "計算結果（粗加工）", "粗加工加工座標",
      "ｴﾝﾄﾞﾐﾙ創成図", "計算結果（ｴﾝﾄﾞﾐﾙ歯面）", "ｴﾝﾄﾞﾐﾙ加工座標", "ﾃﾞｨｽｸｶｯﾀｰ創成図",
      "計算結果（ﾃﾞｨｽｸｶｯﾀｰ歯面）", "ﾃﾞｨｽｸｶｯﾀｰ加工座標", "歯先面取り", "計算結果（歯先面取り）",
      "歯先面取り加工座標", "拡大確認", "調整&NCプログラム出力", "歯厚換算", "ホブデータ", "相当歯車",
      "切削速度・送り量の確認", "補助シートA", "補助シートB", "ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ", "座標情報NCﾌﾟﾛｸﾞﾗﾑ", "DB連携保存",
      "各ｽﾞﾚ量の計算"};
  ASSERT_EQ(host.Book().SheetCount(), 28);
  // Sheets are numbered from 1, the vector from 0.
  for (int32_t i = 1; i <= 28; ++i) EXPECT_EQ(host.Book().Sheet(i).Name(), tabs[static_cast<size_t>(i - 1)]);
  for (const char* code : {"wsMenu", "wsStoredJobs", "wsHobGeneration", "wsChartData", "wsHobChartData",
                           "wsRoughGeneration", "wsEndmilGeneration", "wsCutterGeneration", "wsSemitopGeneration",
                           "wsZoom", "wsAdjustment", "wsThicknessConversion", "wsHobData", "wsEquivalentGear",
                           "wsFeedCheck", "wsAuxSheetA", "wsAuxSheetB", "wsMainProgram", "wsCoordinatePrograms",
                           "wsDbSettings", "wsRoughResult", "wsEndmilCoordinates"})
    EXPECT_NO_THROW(host.Book().SheetByCodeName(code)) << code;
  // A sheet can be found by its tab name or by its code name; these lines pin which tab carries
  // which code name.
  EXPECT_EQ(host.Sheet("粗加工").CodeName(), "wsRoughGeneration");
  EXPECT_EQ(host.Sheet("ｴﾝﾄﾞﾐﾙ創成図").CodeName(), "wsEndmilGeneration");
  EXPECT_EQ(host.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").CodeName(), "wsCutterGeneration");
  EXPECT_EQ(host.Sheet("歯先面取り").CodeName(), "wsSemitopGeneration");
  // Comparing addresses demands the very same sheet object, not just an equal name.
  EXPECT_EQ(&host.App().ActiveSheet(), &host.Sheet("メニュー画面"));
  EXPECT_EQ(host.Sheet("グラフデータ").Visible(), host::kSheetHidden);
  EXPECT_EQ(host.Sheet("ホブ創成図").Visible(), host::kSheetVisible);
  // Since every sheet starts protected, a test that writes to locked cells has to call Unprotect
  // first.
  for (int32_t i = 1; i <= 28; ++i) EXPECT_TRUE(host.Book().Sheet(i).ProtectContents()) << i;
}

TEST(WorkbookTemplate, HoldsTheWorkedExampleAndTheSharedObjects) {
  TestHost host;
  auto& hob = host.Sheet("ホブ創成図");
  EXPECT_EQ(host.Cell("ホブ創成図", "C5"), Value(30.0));
  EXPECT_EQ(host.Cell("ホブ創成図", "C6"), Value(2.0));
  EXPECT_EQ(host.Cell("ホブ創成図", "C7"), Value(20.0));
  EXPECT_EQ(host.Cell("ホブ創成図", "C8"), Value(15.0));
  EXPECT_EQ(host.Cell("ホブ創成図", "C9"), Value("歯直転位係数"));
  EXPECT_EQ(host.Cell("ホブ創成図", "B10"), Value(" 歯直転位係数（歯切時）"));
  EXPECT_EQ(host.Cell("ホブ創成図", "C23"), Value("なし"));
  EXPECT_EQ(hob.Range("C12")->GetFormat("Interior.Color"), Value(int32_t{10921638}));
  // Inputs are unlocked, the rest refuses.
  hob.Range("C19:C29")->SetValue(Value(0.0));
  EXPECT_THROW(hob.Range("B5")->SetValue(Value("x")), RuntimeError);
  EXPECT_FALSE(hob.Button("CommandButton_obdOnOff")->Visible());
  // A chart is reached by its object name or by its number on the sheet, counted from 1.
  EXPECT_EQ(hob.ChartObject("グラフ 1")->SeriesCount(), 17);
  EXPECT_EQ(hob.ChartObject(1)->FullSeries(7)->Values()->Address(), "$Y$4:$Y$10000");

  struct ChartCase {
    const char* sheet;
    int32_t series;
  } charts[] = {{"粗加工", 6}, {"ｴﾝﾄﾞﾐﾙ創成図", 16}, {"ﾃﾞｨｽｸｶｯﾀｰ創成図", 16}, {"歯先面取り", 14}, {"拡大確認", 30}};
  // The object name repeats from sheet to sheet, so it identifies a chart only together with its
  // sheet.
  for (const auto& c : charts) EXPECT_EQ(host.Sheet(c.sheet).ChartObject("グラフ 1")->SeriesCount(), c.series) << c.sheet;
  EXPECT_EQ(host.SheetByCode("wsHobData").ChartObject(1)->SeriesCount(), 3);

  auto& jobs = host.SheetByCode("wsStoredJobs");
  auto table = jobs.ListObject(1);
  EXPECT_EQ(table->Name(), "保管データ");
  EXPECT_EQ(table->HeaderRowRange()->Address(), "$B$13:$N$13");
  // The template's table has a single body row, so a column of it is one cell and its address has
  // no colon.
  EXPECT_EQ(jobs.Range("保管データ[作成日]")->Address(), "$C$14");
  EXPECT_EQ(jobs.Range("保管データ[更新日時]")->Column(), 4);
  EXPECT_TRUE(jobs.ProtectionOptions().allowSorting);
  EXPECT_TRUE(jobs.ProtectionOptions().allowFiltering);
  EXPECT_TRUE(jobs.ProtectionOptions().allowFormattingColumns);
  EXPECT_TRUE(jobs.ProtectionOptions().allowFormattingRows);
  EXPECT_FALSE(jobs.ProtectionOptions().allowFormattingCells);
  // The data area is open to the user (and to the job writers) on the protected sheet.
  jobs.Range("B14:N15")->SetValue(Value("x"));
  // The write covered rows 14 and 15, one more than the body had, and the table grew to take it
  // in.
  EXPECT_EQ(table->DataBodyRange()->RowCount(), 2);
}

TEST(WorkbookTemplate, AFaultyLineNamesItsFileAndLine) {
  // The process id keeps test runs that go on at the same time out of each other's folders.
  std::string folder = ::testing::TempDir() + "/palvex_template_fault_" + std::to_string(getpid());
  std::filesystem::create_directories(folder + "/sheets");
  // Each unnamed stream is closed at the end of its statement, so the text is on disk before a
  // template is loaded.
  std::ofstream(folder + "/workbook.txt") << "name t.xlsm\nsheet a.sheet\n";
  // The fault is on the third line, as there is no row 0. The comment line before it has to be
  // counted for the reported number to be right.
  std::ofstream(folder + "/sheets/a.sheet") << "sheet A\n# a comment\nvalue Q0 1\n";
  {
    // A sound template with the same layout loads first, which shows that the later failure comes
    // from the bad line and not from the folder structure.
    std::string good = folder + "_good";
    std::filesystem::create_directories(good + "/sheets");
    std::ofstream(good + "/workbook.txt") << "name t.xlsm\nsheet a.sheet\n";
    // Two ways to keep 0100 as text with its leading zero: an apostrophe, which is dropped from
    // the value, or the text keyword.
    std::ofstream(good + "/sheets/a.sheet") << "sheet A\nformat B2 NumberFormat 0.000\nvalue B3 '0100\ntext B4 0100\n";
    HeadlessApplication app(good);
    auto& a = app.Book().At(1);
    EXPECT_EQ(a.Range("B2")->GetFormat("NumberFormat"), Value("0.000"));
    EXPECT_EQ(a.Range("B3")->GetValue(), Value("0100"));
    EXPECT_EQ(a.Range("B4")->GetValue(), Value("0100"));
  }
  try {
    HeadlessApplication app(folder);
    // Without this, a load that throws nothing would let the test pass.
    ADD_FAILURE() << "a faulty template loaded";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.Description().find("sheets/a.sheet:3"), std::string::npos) << e.Description();
  }
  EXPECT_THROW(HeadlessApplication(folder + "/missing"), RuntimeError);
}

}  // namespace
}  // namespace palvex::headless

namespace palvex::headless {
namespace {

TEST(WorkbookTemplate, FormulasAreComputedAndFollowTheirInputs) {
  TestHost host;
  // F19 is 1.25 times C6, so 2 gives 2.5, and the 4 set below gives 5.
  EXPECT_EQ(host.Cell("ホブ創成図", "F19"), Value(2.5));
  EXPECT_EQ(host.Cell("ホブ創成図", "F21"), Value(4.5));
  host.SetCell("ホブ創成図", "C6", Value(4.0));
  EXPECT_EQ(host.Cell("ホブ創成図", "F19"), Value(5.0));
  // A formula on another sheet that reads this one follows it too.
  auto& other = host.SheetByCode("wsAuxSheetA");
  other.Unprotect();
  // C5 holds 30, hence 60; setting it to 31 must bring 62 without touching this cell again.
  other.Range("A1")->SetFormula("=ホブ創成図!C5*2");
  EXPECT_EQ(other.Range("A1")->GetValue(), Value(60.0));
  host.SetCell("ホブ創成図", "C5", Value(31.0));
  EXPECT_EQ(other.Range("A1")->GetValue(), Value(62.0));
  // An incomplete formula is refused when it is set, not later when the cell is read.
  EXPECT_THROW(other.Range("A2")->SetFormula("=1+"), RuntimeError);
}

}  // namespace
}  // namespace palvex::headless
