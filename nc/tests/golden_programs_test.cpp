// The programs of each controller family against golden files written by hand from the program
// tables. A file holds one sheet column from row 1 to its last used row, each row's text
// followed by "\n" (empty rows as empty lines); the comparison is byte for byte.
#include "nc/tests/nc_fixture.h"

namespace palvex::nc::testing {
namespace {

struct CoordinateCase {
  const char* name;
  const char* dialect;
  int32_t column;  // the column of the process among the five computed ones
  const char* golden;
};

std::ostream& operator<<(std::ostream& os, const CoordinateCase& c) { return os << c.name; }

struct CoordinateGolden : NcWorkbook, ::testing::WithParamInterface<CoordinateCase> {};

TEST_P(CoordinateGolden, ColumnMatchesByteForByte) {
  CreateCoordinatePrograms(Coordinates(GetParam().dialect), names);
  EXPECT_EQ(CoordinateProgram(GetParam().column), Golden(GetParam().golden));
  EXPECT_FALSE(host.Sheet(CoordinateProgramTab()).ProtectContents());  // left open for the export
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CoordinateGolden,
    ::testing::Values(CoordinateCase{"FanucRoughing", "FANUC MELDAS", 2, "coord-fanuc-roughing.txt"},
                      CoordinateCase{"FanucFlankRoughRoot", "FANUC MELDAS", 4, "coord-fanuc-flank-rough-root.txt"},
                      CoordinateCase{"FanucFlankFinishEndMill", "FANUC MELDAS", 6, "coord-fanuc-flank-finish-end-mill.txt"},
                      CoordinateCase{"FanucFlankFinishDisk", "FANUC MELDAS", 8, "coord-fanuc-flank-finish-disk-cutter.txt"},
                      CoordinateCase{"KashifujiTipChamfer", "Kashifuji", 10, "coord-fanuc-tip-chamfer.txt"},
                      CoordinateCase{"OspRoughing", "OSP", 2, "coord-osp-roughing.txt"},
                      CoordinateCase{"SiemensFlankFinishEndMill", "SIEMENS", 6, "coord-siemens-flank-finish-end-mill.txt"},
                      CoordinateCase{"SiemensTipChamfer", "SIEMENS", 10, "coord-siemens-tip-chamfer.txt"},
                      CoordinateCase{"HeidenhainTipChamfer", "HEIDENHAIN", 10, "coord-heidenhain-tip-chamfer.txt"},
                      CoordinateCase{"HeidenhainFlankFinishDisk", "HEIDENHAIN", 8,
                                     "coord-heidenhain-flank-finish-disk-cutter.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MainCase {
  const char* name;
  const char* dialect;
  NcWorkbook::Row row;
  bool integrated;
  const char* golden;
};

std::ostream& operator<<(std::ostream& os, const MainCase& c) { return os << c.name; }

struct MainGolden : NcWorkbook, ::testing::WithParamInterface<MainCase> {};

TEST_P(MainGolden, SheetMatchesByteForByte) {
  EXPECT_TRUE(Create(GetParam().dialect, GetParam().row, GetParam().integrated));
  EXPECT_EQ(MainProgram(), Golden(GetParam().golden));
  EXPECT_EQ(host.SheetByCode(kMainProgramCode).Visible(), host::kSheetVisible);
  EXPECT_FALSE(host.Sheet(kMainProgramTab).ProtectContents());
  EXPECT_TRUE(host.Boxes().empty());
}

using R = NcWorkbook::Row;
INSTANTIATE_TEST_SUITE_P(
    Families, MainGolden,
    ::testing::Values(MainCase{"FanucNoRow", "FANUC MELDAS", R::None, false, "main-fanuc-no-row.txt"},
                      MainCase{"FanucEndMill", "FANUC MELDAS", R::EndMill, false, "main-fanuc-end-mill.txt"},
                      MainCase{"FanucDiskCutter", "FANUC MELDAS", R::DiskCutter, false, "main-fanuc-disk-cutter.txt"},
                      MainCase{"FanucIntegrated", "FANUC MELDAS", R::EndMill, true, "main-fanuc-integrated.txt"},
                      MainCase{"KashifujiIntegrated", "Kashifuji", R::EndMill, true, "main-fanuc-integrated.txt"},
                      MainCase{"OspNoRow", "OSP", R::None, false, "main-osp-no-row.txt"},
                      MainCase{"OspEndMill", "OSP", R::EndMill, false, "main-osp-end-mill.txt"},
                      MainCase{"OspDiskCutter", "OSP", R::DiskCutter, false, "main-osp-disk-cutter.txt"},
                      MainCase{"OspIntegrated", "OSP", R::EndMill, true, "main-osp-integrated.txt"},
                      MainCase{"SiemensNoRow", "SIEMENS", R::None, false, "main-siemens-no-row.txt"},
                      MainCase{"SiemensEndMill", "SIEMENS", R::EndMill, false, "main-siemens-end-mill.txt"},
                      MainCase{"SiemensDiskCutter", "SIEMENS", R::DiskCutter, false, "main-siemens-disk-cutter.txt"},
                      MainCase{"SiemensIntegrated", "SIEMENS", R::EndMill, true, "main-siemens-integrated.txt"},
                      MainCase{"HeidenhainNoRow", "HEIDENHAIN", R::None, false, "main-heidenhain-no-row.txt"},
                      MainCase{"HeidenhainEndMill", "HEIDENHAIN", R::EndMill, false, "main-heidenhain-end-mill.txt"},
                      MainCase{"HeidenhainEndMillIntegrated", "HEIDENHAIN", R::EndMill, true,
                               "main-heidenhain-end-mill.txt"},
                      MainCase{"HeidenhainDiskCutter", "HEIDENHAIN", R::DiskCutter, false,
                               "main-heidenhain-disk-cutter.txt"},
                      // The second row loops between its own labels 3 and 4.
                      MainCase{"HeidenhainTwoRows", "HEIDENHAIN", R::EndMillThenDiskCutter, false,
                               "main-heidenhain-two-rows.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NcWorkbook, KashifujiWritesTheFanucMeldasProgramsCellForCell) {
  ASSERT_TRUE(Create("FANUC MELDAS", Row::DiskCutter, false));
  const std::string fanucMain = MainProgram();
  std::vector<std::string> fanucCoordinates;
  for (int32_t c = 2; c <= 10; c += 2) fanucCoordinates.push_back(CoordinateProgram(c));
  ASSERT_TRUE(Create("Kashifuji", Row::DiskCutter, false));
  EXPECT_EQ(MainProgram(), fanucMain);
  for (int32_t c = 2; c <= 10; c += 2) EXPECT_EQ(CoordinateProgram(c), fanucCoordinates[static_cast<size_t>(c / 2 - 1)]);
}

}  // namespace
}  // namespace palvex::nc::testing
