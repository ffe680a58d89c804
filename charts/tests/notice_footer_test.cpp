// The notice footer on the template workbook: its three merged ranges, their texts, alignments
// and locks, the hyperlink, and the protection of the stamped sheet.
#include "charts/notice_footer.h"

#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include <ostream>

#include "headless/test_host.h"
#include "host/application.h"
#include "runtime/entry_table.h"

namespace palvex::charts {
namespace {

using palvex::testing_support::FailedCommands;

// These are the texts the template's own settings give. A test below rewrites AK3 and AK4 of
// wsDbSettings and shows how they arise: the notice is "©" put before AK3, the address is AK4
// unchanged.
constexpr const char* kNotice = "©2026 palvex gear-cutting planning";
constexpr const char* kAddress = "https://www.example.com/palvex/";
constexpr const char* kLabel = "ホームページ ⇒";

// One stamp command and the place its footer must land. The notice takes one row; label and link
// share the same columns on the row below, so D18:G18 goes with D19:E19 and F19:G19.
struct Footer {
  const char* name;
  const char* codeName;
  void (*stamp)();
  const char* notice;
  const char* label;
  const char* link;
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const Footer& c, std::ostream* os) { *os << c.name; }

class NoticeFooter : public ::testing::Test {
 protected:
  headless::TestHost host;

  headless::HeadlessWorksheet& Sheet(const char* codeName) { return host.SheetByCode(codeName); }
  // Checks a whole footer through the first two cells of its three ranges: the first holds the
  // text, the second must be empty. Each range passed in therefore needs at least two columns; a
  // one-column label has its own test.
  void ExpectFooter(const char* codeName, const char* notice, const char* label, const char* link) {
    headless::HeadlessWorksheet& sheet = Sheet(codeName);
    host::RangePtr n = sheet.Range(notice), l = sheet.Range(label), k = sheet.Range(link);
    EXPECT_TRUE(n->MergeCells()) << notice;
    EXPECT_EQ(n->Cells(1, 1)->GetValue(), Value(kNotice));
    EXPECT_TRUE(n->Cells(1, 2)->GetValue().IsEmpty());  // the merged cell holds one text
    EXPECT_EQ(n->GetFormat("HorizontalAlignment"), Value(host::kAlignLeft));
    EXPECT_EQ(n->GetFormat("Locked"), Value(true));

    EXPECT_TRUE(l->MergeCells()) << label;
    EXPECT_EQ(l->Cells(1, 1)->GetValue(), Value(kLabel));
    EXPECT_TRUE(l->Cells(1, 2)->GetValue().IsEmpty());
    EXPECT_EQ(l->GetFormat("HorizontalAlignment"), Value(host::kAlignCenter));
    EXPECT_EQ(l->GetFormat("Locked"), Value(true));

    EXPECT_TRUE(k->MergeCells()) << link;
    EXPECT_EQ(k->Cells(1, 1)->GetValue(), Value(kAddress));
    EXPECT_TRUE(k->Cells(1, 2)->GetValue().IsEmpty());
    EXPECT_EQ(k->GetFormat("HorizontalAlignment"), Value(host::kAlignLeft));
    // The link is the one range left unlocked, since protection is on again after the stamp and
    // applies to locked cells.
    EXPECT_EQ(k->GetFormat("Locked"), Value(false));
    // ASSERT, not EXPECT, because the lines below index element 0. The count of one also proves
    // that a second stamp replaces the link instead of adding another.
    ASSERT_EQ(sheet.Hyperlinks().size(), 1u);
    EXPECT_EQ(sheet.Hyperlinks()[0].address, kAddress);
    EXPECT_EQ(sheet.Hyperlinks()[0].text, kAddress);
    // The anchor is kept as corner rows and columns, so it is turned back into a range. Its
    // address must equal the whole merged area, not just the first cell.
    EXPECT_EQ(sheet.Range(sheet.Cells(sheet.Hyperlinks()[0].anchor.row1, sheet.Hyperlinks()[0].anchor.column1),
                          sheet.Cells(sheet.Hyperlinks()[0].anchor.row2, sheet.Hyperlinks()[0].anchor.column2))
                  ->Address(),
              k->Address());
    EXPECT_TRUE(sheet.ProtectContents());
  }
};

class FixedFooters : public NoticeFooter, public ::testing::WithParamInterface<Footer> {};

TEST_P(FixedFooters, StampTheirSheetWhicheverSheetIsActive) {
  // Another, unprotected sheet active: it stays as it is.
  host::Worksheet& menu = host.SheetByCode("wsMenu");
  // With the menu in front and open, a stamp that worked on the active sheet would protect the
  // menu or change the selection, and the checks after the call would show it.
  menu.Select();
  menu.Unprotect();
  GetParam().stamp();
  ExpectFooter(GetParam().codeName, GetParam().notice, GetParam().label, GetParam().link);
  EXPECT_FALSE(menu.ProtectContents());
  EXPECT_EQ(host.App().ActiveSheet().CodeName(), "wsMenu");
  // Stamped again: the same texts, merges and formats, still one link.
  GetParam().stamp();
  ExpectFooter(GetParam().codeName, GetParam().notice, GetParam().label, GetParam().link);
}

// The HobData footer is the uneven one: five columns M to Q, split into two for the label and
// three for the link. The other three footers split four columns in half.
INSTANTIATE_TEST_SUITE_P(
    FourSheets, FixedFooters,
    ::testing::Values(Footer{"EquivalentGear", "wsEquivalentGear", StampEquivalentGearFooter, "D18:G18", "D19:E19", "F19:G19"},
                      Footer{"HobGeneration", "wsHobGeneration", StampHobGenerationFooter, "C31:F31", "C32:D32", "E32:F32"},
                      Footer{"HobData", "wsHobData", StampHobDataFooter, "M27:Q27", "M28:N28", "O28:Q28"},
                      Footer{"Thickness", "wsThicknessConversion", StampThicknessFooter, "I20:L20", "I21:J21", "K21:L21"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticeFooter, TheSettingsOfTheDeploymentAreShown) {
  host::Worksheet& settings = Sheet("wsDbSettings");
  settings.Unprotect();
  // The cells are changed just before the stamp, so the new texts appear only if the command reads
  // the settings on each call.
  settings.Range("AK3")->SetValue(Value("Other Works"));
  settings.Range("AK4")->SetValue(Value("https://example.org/"));
  StampHobGenerationFooter();
  EXPECT_EQ(Sheet("wsHobGeneration").Range("C31")->GetValue(), Value("©Other Works"));
  EXPECT_EQ(Sheet("wsHobGeneration").Range("E32")->GetValue(), Value("https://example.org/"));
  EXPECT_EQ(Sheet("wsHobGeneration").Hyperlinks()[0].address, "https://example.org/");
}

TEST_F(NoticeFooter, ALabelOfOneColumnStaysASingleCell) {
  headless::HeadlessWorksheet& sheet = Sheet("wsEndmilResult");
  // The arguments after the sheet are first column, row, last column and the column where the link
  // begins. With 2, 40, 6, 3 the notice is B40:F40, the label only column B of row 41, and the
  // link C41:F41.
  StampNoticeFooter(sheet, 2, 40, 6, 3);
  EXPECT_TRUE(sheet.Range("B40:F40")->MergeCells());
  EXPECT_FALSE(sheet.Range("B41:C41")->MergeCells());
  EXPECT_EQ(sheet.Range("B41")->GetValue(), Value(kLabel));
  EXPECT_TRUE(sheet.Range("C41:F41")->MergeCells());
  EXPECT_EQ(sheet.Range("C41")->GetValue(), Value(kAddress));
  EXPECT_TRUE(sheet.ProtectContents());
}

TEST_F(NoticeFooter, AFailedStepLeavesTheSheetProtectedAndPassesTheError) {
  headless::HeadlessWorksheet& sheet = Sheet("wsEndmilResult");
  // The row after 32767 is beyond the 16-bit row of the link row: overflow before any link.
  EXPECT_THROW(StampNoticeFooter(sheet, 2, 32767, 6, 4), RuntimeError);
  // The error has left the call by now, so protection must have been restored on the way out and
  // not only at the normal end.
  EXPECT_TRUE(sheet.ProtectContents());
  EXPECT_TRUE(sheet.Hyperlinks().empty());
}

TEST_F(NoticeFooter, TheEntryTakesTheSheetAsAnObjectAndReportsTheErrorWithoutOne) {
  headless::HeadlessWorksheet& sheet = Sheet("wsEndmilResult");
  // The host owns the sheet, so the shared pointer gets a deleter that does nothing. An ordinary
  // one would destroy the sheet when the Value goes away.
  Value object(std::shared_ptr<HostObject>(std::shared_ptr<host::Worksheet>(&sheet, [](host::Worksheet*) {})));
  int16_t first = 3, row = 50, last = 7, split = 5;
  // An entry takes the addresses of its arguments, in the order of the function's parameters. Here
  // 3, 50, 7, 5 gives the notice C50:G50 and a link that starts at E51.
  void* args[] = {&object, &first, &row, &last, &split};
  EntryTable::Find("StampNoticeFooter")->invoke(nullptr, args);
  EXPECT_TRUE(sheet.Range("C50:G50")->MergeCells());
  EXPECT_EQ(sheet.Range("E51")->GetValue(), Value(kAddress));

  Value text("not a sheet");
  void* bad[] = {&text, &first, &row, &last, &split};
  EntryTable::Find("StampNoticeFooter")->invoke(nullptr, bad);
  // Exactly one box: the first call raised none, and the bad one reports in a message box instead
  // of throwing out of invoke.
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(FailedCommands({host.Boxes()[0].prompt}), std::vector<std::string>{"StampNoticeFooter"});
}

TEST_F(NoticeFooter, RestoreEventsSwitchesEventHandlingOn) {
  host.App().SetEnableEvents(false);
  EntryTable::Find("RestoreEvents")->invoke(nullptr, nullptr);
  EXPECT_TRUE(host.App().EnableEvents());
  // The direct call starts with events already on, so it shows that the function sets them on and
  // does not toggle them.
  RestoreEvents();
  EXPECT_TRUE(host.App().EnableEvents());
}

TEST_F(NoticeFooter, TheCutterSheetFooterKeepsTheToolRows) {
  headless::HeadlessWorksheet& sheet = Sheet("wsCutterGeneration");
  // D34 and E35 lie in the two rows a footer at row 34 would cover. They are read before the
  // stamp, so the test can show that the footer went to rows 42 and 43 and left them alone.
  const Value d34 = sheet.Range("D34")->GetValue(), e35 = sheet.Range("E35")->GetValue();
  host.Sheet("ﾃﾞｨｽｸｶｯﾀｰ創成図").Select();
  EntryTable::Find("StampCutterSheetFooter")->invoke(nullptr, nullptr);
  EXPECT_FALSE(sheet.Range("C34:H34")->MergeCells());
  EXPECT_EQ(sheet.Range("D34")->GetValue(), d34);
  EXPECT_EQ(sheet.Range("E35")->GetValue(), e35);
  EXPECT_TRUE(sheet.Range("C42:H42")->MergeCells());
  EXPECT_EQ(sheet.Range("E43")->GetValue(), Value(kAddress));
  EXPECT_TRUE(sheet.ProtectContents());
  // No button of any sheet runs it.
  for (int32_t i = 1; i <= host.Book().SheetCount(); ++i)
    for (const auto& button : host.Book().At(i).Buttons()) EXPECT_NE(button->Entry(), "StampCutterSheetFooter");
}

}  // namespace
}  // namespace palvex::charts
