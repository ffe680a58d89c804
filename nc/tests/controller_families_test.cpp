// The family records against each other and against the workbook: every dialect the template
// offers has a family, every dialect text finds its own family, and the export knows each
// family's main program again by the head and the last line its writer writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "nc/controller_families.h"
#include "nc/tests/nc_fixture.h"

namespace palvex::nc::testing {
namespace {

const std::array<const ControllerFamily*, 4> kAllFamilies{&kFanucMeldasFamily, &kOspFamily, &kSiemensFamily,
                                                          &kHeidenhainFamily};

TEST(ControllerFamilies, EachDialectTextFindsItsOwnFamily) {
  std::vector<std::string> seen;
  for (const ControllerFamily* family : kAllFamilies) {
    for (const char* dialect : family->dialects) {
      if (!dialect) continue;
      EXPECT_EQ(FindFamily(dialect), family) << dialect;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), dialect), 0) << dialect << " chooses two families";
      seen.push_back(dialect);
    }
  }
  EXPECT_EQ(FindFamily("FANUC"), nullptr);
  EXPECT_EQ(FindFamily("osp"), nullptr);
}

// The dialect list of the NC-program form is read from column V of the settings sheet, from
// row 4 down; a text there without a family would stop every main program of its machines.
TEST_F(NcWorkbook, EveryDialectOfTheTemplateListHasAFamily) {
  host::Worksheet& settings = host.Sheet(kDbSettingsTab);
  const int32_t last = generation::LastUsedRow(settings, 22, 1);
  ASSERT_GE(last, 4);
  for (int32_t r = 4; r <= last; ++r) {
    const std::string dialect = vb::CStr(settings.Cells(r, 22)->GetValue());
    if (!dialect.empty()) {
      EXPECT_NE(FindFamily(dialect), nullptr) << dialect;
    }
  }
}

struct ExportedMainProgram : NcWorkbook, ::testing::WithParamInterface<const char*> {};

TEST_P(ExportedMainProgram, IsKnownByItsHeadEndedByItsLastLineAndNamedAfterItsNumber) {
  for (const Row row : {Row::None, Row::EndMillThenDiskCutter}) {
    ASSERT_TRUE(Create(GetParam(), row, true));
    host::Worksheet& sheet = host.Sheet(kMainProgramTab);
    const std::string first = vb::CStr(sheet.Cells(kMainProgramFirstRow, kProgramColumn)->GetValue());
    const ControllerFamily& family = FamilyOfMainHead(first);
    EXPECT_EQ(&family, FindFamily(GetParam())) << first;
    const int32_t last = generation::LastUsedRow(sheet, kProgramColumn, 1);
    EXPECT_EQ(vb::CStr(sheet.Cells(last, kProgramColumn)->GetValue()), family.mainProgramEnd(first));
    const std::string naming =
        vb::CStr(sheet.Cells(kMainProgramFirstRow + family.namingLineBelowHead, kProgramColumn)->GetValue());
    EXPECT_NE(naming.find("1000"), std::string::npos) << naming;
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, ExportedMainProgram,
                         ::testing::Values("FANUC MELDAS", "Kashifuji", "OSP", "SIEMENS", "HEIDENHAIN"));

}  // namespace
}  // namespace palvex::nc::testing
