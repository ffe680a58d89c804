// The catalogue against the workbook template: every sheet with its tab and code name in menu
// order, the chart objects, the stored-job table, the catalogued cells and the protection each
// sheet is kept under.
#include <gtest/gtest.h>

#include <vector>

#include "headless/headless_application.h"
#include "headless/workbook/headless_worksheet.h"
#include "headless/workbook_template.h"
#include "layout/machining_processes.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "layout/tests/trimmed_template.h"
#include "layout/workbook_census.h"
#include "runtime/runtime_error.h"

namespace palvex::layout {
namespace {

// The cast is unchecked: it relies on the headless application's book holding HeadlessWorksheet
// objects. The tests need that type to look at chart objects, list objects and protection options.
headless::HeadlessWorksheet& ByCode(headless::HeadlessApplication& app, const char* codeName) {
  return static_cast<headless::HeadlessWorksheet&>(app.Book().SheetByCodeName(codeName));
}

TEST(CatalogueCensus, TemplateHoldsEverySheetInMenuOrderWithItsTabAndCodeName) {
  headless::HeadlessApplication app(headless::DefaultTemplateFolder());
  // Both counts are asserted, not merely expected, because the loop below uses one index for the
  // book and the table and must not run past the end of either.
  ASSERT_EQ(kSheetCount, 28);
  ASSERT_EQ(app.Book().SheetCount(), kSheetCount);
  for (int i = 0; i < kSheetCount; ++i) {
    // Sheets of the book count from 1 and kSheets from 0, so tab position 1 is held against
    // kSheets[0] and position 28 against kSheets[27].
    host::Worksheet& sheet = app.Book().Sheet(i + 1);
    EXPECT_EQ(sheet.CodeName(), kSheets[i].codeName) << "tab position " << i + 1;
    EXPECT_EQ(sheet.Name(), kSheets[i].tab) << kSheets[i].codeName;
  }
  // The untouched template gives an empty list. The cases further down depend on this, since they
  // expect their one change to yield exactly one entry.
  EXPECT_TRUE(MissingFromWorkbook(app.Book()).empty());
}

TEST(CatalogueCensus, MenuOrderAndMainTabsAreThoseOfTheMenu) {
  int16_t expected = 1;
  int mainTabs = 0;
  for (const SheetEntry& sheet : kSheets) {
    if (sheet.mainTab) ++mainTabs;
    // Sheets with order 0 are skipped without advancing the expected number, so they may stand
    // anywhere between the numbered ones.
    if (sheet.menuOrder == 0) continue;
    EXPECT_EQ(sheet.menuOrder, expected++) << sheet.codeName;
  }
  // The counter ends one past the last order: 27 means that orders 1 to 26 each occur once and in
  // table order. With 28 sheets in the table, two have order 0.
  EXPECT_EQ(expected, 27);
  EXPECT_EQ(mainTabs, 8);
  for (SheetId generation : {SheetId::wsRoughGeneration, SheetId::wsEndmilGeneration, SheetId::wsCutterGeneration,
                             SheetId::wsSemitopGeneration})
    EXPECT_TRUE(ReachedBy(generation, kByCodeName)) << CodeName(generation);
  // This compares the whole mask, whereas ReachedBy above tests a single bit. The sheet must be
  // reached by its tab and in no other way.
  EXPECT_EQ(SheetInfo(SheetId::wsDeviationCalc).reach, kByTab);
}

TEST(CatalogueCensus, ChartsAndTableStandWhereTheCatalogueSaysTheyDo) {
  headless::HeadlessApplication app(headless::DefaultTemplateFolder());
  for (SheetId id : kSheetsWithNamedChart) EXPECT_NE(ByCode(app, CodeName(id)).ChartObject(kChartName), nullptr);
  // This sheet's chart is taken by position, so its presence is checked and its name is not.
  EXPECT_GE(ByCode(app, CodeName(kHobOutlineChartSheet)).ChartObjectCount(), 1);
  auto& jobs = ByCode(app, CodeName(SheetId::wsStoredJobs));
  // Asserted because the next line dereferences the first list object.
  ASSERT_GE(jobs.ListObjectCount(), 1);
  EXPECT_EQ(jobs.ListObject(1)->Name(), StoredJobsCells::kJobTable);
}

TEST(CatalogueCensus, TemplateProtectsEachSheetByTheCatalogueRule) {
  headless::HeadlessApplication app(headless::DefaultTemplateFolder());
  for (const SheetEntry& entry : kSheets) {
    // The expected options come from the same function that protects sheets at run time, so the
    // template and a sheet protected again by the library must agree. Cell formatting is compared
    // as well, although ProtectionOf leaves that option at its default.
    const host::ProtectOptions want = ProtectionOf(entry.codeName);
    const host::ProtectOptions& have = ByCode(app, entry.codeName).ProtectionOptions();
    EXPECT_EQ(have.allowFiltering, want.allowFiltering) << entry.codeName;
    EXPECT_EQ(have.allowSorting, want.allowSorting) << entry.codeName;
    EXPECT_EQ(have.allowFormattingColumns, want.allowFormattingColumns) << entry.codeName;
    EXPECT_EQ(have.allowFormattingRows, want.allowFormattingRows) << entry.codeName;
    EXPECT_EQ(have.allowFormattingCells, want.allowFormattingCells) << entry.codeName;
  }
  // The loop above compares the template with ProtectionOf itself and would still pass if both
  // changed together. These fixed expectations pin the rule: four permissions for the stored-job
  // sheet and none of them for an ordinary sheet.
  const host::ProtectOptions jobs = ProtectionOf(CodeName(SheetId::wsStoredJobs));
  EXPECT_TRUE(jobs.allowFiltering && jobs.allowSorting && jobs.allowFormattingColumns && jobs.allowFormattingRows);
  const host::ProtectOptions other = ProtectionOf(CodeName(SheetId::wsHobGeneration));
  EXPECT_FALSE(other.allowFiltering || other.allowSorting || other.allowFormattingColumns || other.allowFormattingRows);
}

TEST(CatalogueCensus, ProcessesPointAtCoordinateBlocksAndToolColumnsOfTheTemplate) {
  ASSERT_EQ(kMachiningProcessCount, 13);
  headless::HeadlessApplication app(headless::DefaultTemplateFolder());
  for (int n = 1; n <= kMachiningProcessCount; ++n) {
    // Process n must stand at index n - 1, because code that numbers processes from 1 can then
    // index the table directly.
    const MachiningProcess& p = kMachiningProcesses[n - 1];
    EXPECT_EQ(p.number, n);
    // Comparing addresses shows that the lookup returns the table's own entry. It also shows that
    // names are unique, since an earlier entry with the same name would be returned instead.
    EXPECT_EQ(MachiningProcessNamed(p.name), &p);
    // Process 1 has row 4 and process 13 has row 16.
    EXPECT_EQ(p.DbSettingsRow(), n + 3);
    EXPECT_EQ(std::string(p.checkBox), "CheckBox" + std::to_string(n));
    EXPECT_NO_THROW(ByCode(app, CodeName(p.coordinateSheet))) << p.name;
    EXPECT_NO_THROW(ByCode(app, CodeName(p.toolSheet))) << p.name;
  }
  EXPECT_EQ(MachiningProcessNamed("粗1")->firstColumn, 2);  // B:D, slot 1
  // Agrees with RoughSlotToolColumn: slot 6 gives 2 * 6 + 1 = 13, column M.
  EXPECT_EQ(MachiningProcessNamed("粗6")->toolColumn, 13);
  EXPECT_EQ(std::string(MachiningProcessNamed("歯先面取り")->offsetNumberColumn), "offsetNumEchamfer");
  EXPECT_EQ(MachiningProcessNamed("粗 1"), nullptr);  // names compare exactly
}

// One way of spoiling the template: the file to cut, the lines to take out, separated by ';', and
// a text that the census entry must contain.
struct MissingCase {
  const char* name;
  const char* file;
  const char* lines;  // prefixes of the lines removed from the file
  const char* reported;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class CensusMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(CensusMissing, NamesWhatTheWorkbookLacks) {
  const MissingCase& c = GetParam();
  // Declared before the application that is built from its folder, so it is destroyed after it.
  TrimmedTemplate trimmed(c.file, c.lines);
  headless::HeadlessApplication app(trimmed.Folder());
  const std::vector<std::string> missing = MissingFromWorkbook(app.Book());
  // One removal must give one entry, without further entries that merely follow from it. The
  // assertion also guards missing[0] below.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find(c.reported), std::string::npos) << missing[0];
  // The same workbook must also be refused by the check that throws, with the same text in its
  // description. Returning normally reaches ADD_FAILURE; an exception of another type is not
  // caught here and fails the test as well.
  try {
    RequireCataloguedWorkbook(app);
    ADD_FAILURE() << "the workbook was taken";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.Description().find(c.reported), std::string::npos) << e.Description();
  }
}

// The expected text follows how an item is catalogued: the tab-only sheet is reported by its tab,
// and the hob data sheet's missing chart by the sheet's code name because that chart has no fixed
// name. The lambda makes the case name part of the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Items, CensusMissing,
    ::testing::Values(MissingCase{"Sheet", "workbook.txt", "sheet wsFeedCheck.sheet", "wsFeedCheck"},
                      MissingCase{"CodeName", "sheets/wsAuxSheetB.sheet", "codename", "wsAuxSheetB"},
                      MissingCase{"TabOnlySheet", "workbook.txt", "sheet wsDeviationCalc.sheet", "各ｽﾞﾚ量の計算"},
                      MissingCase{"Chart", "sheets/wsSemitopGeneration.sheet", "chart ;series ;axis ", "グラフ 1"},
                      MissingCase{"HobDataChart", "sheets/wsHobData.sheet", "chart ;series ;axis ", "wsHobData"},
                      MissingCase{"Table", "sheets/wsStoredJobs.sheet", "table ", "保管データ"},
                      MissingCase{"LockedInput", "sheets/wsHobGeneration.sheet", "unlock C14",
                                  "HobGenerationCells::kRootDiameter (C14 of wsHobGeneration): not an unlocked input"},
                      MissingCase{"LockedMenuInput", "sheets/wsMenu.sheet", "unlock AB24",
                                  "MenuCells::kMachineConfigName (AB24 of wsMenu)"},
                      MissingCase{"Label", "sheets/wsHobGeneration.sheet", "text B13 ",
                                  "HobGenerationCells::kTipDiameter (C13 of wsHobGeneration): no label \"歯先円直径\""},
                      MissingCase{"Formula", "sheets/wsHobGeneration.sheet", "formula F10 ",
                                  "HobGenerationCells::kProfileShiftAtCutting (F10 of wsHobGeneration): no formula"},
                      MissingCase{"LockedInputRange", "sheets/wsDbSettings.sheet", "unlock J28:O39",
                                  "DbSettingsCells::kRememberedProcessRows (J28:O39 of wsDbSettings)"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// The library writes the generated root diameter; a template that leaves it open to typing is
// refused like one that lost an input.
TEST(CatalogueCensus, RefusesAnUnlockedResultCell) {
  TrimmedTemplate unlocked("sheets/wsHobGeneration.sheet", "");
  unlocked.Append("sheets/wsHobGeneration.sheet", "unlock S11\n");
  headless::HeadlessApplication app(unlocked.Folder());
  // The whole list is compared, so the added unlock line must cause this entry and no other.
  EXPECT_EQ(MissingFromWorkbook(app.Book()),
            std::vector<std::string>{"cell HobGenerationCells::kGeneratedRootDiameter (S11 of wsHobGeneration): "
                                     "not a locked result cell"});
}

}  // namespace
}  // namespace palvex::layout
