#pragma once
// A headless workbook with computed coordinate tables of five processes and the inputs of the
// NC-program form, for the coordinate and main-program writers.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generation/cell_counts.h"
#include "headless/test_host.h"
#include "layout/sheets.h"
#include "nc/coordinate_programs.h"
#include "nc/main_program.h"
#include "nc/nc_sheets.h"
#include "nc/nc_text.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"

namespace palvex::nc::testing {

// The sheets the tests fill and read, by the tab names of the catalogue.
inline const char* const kRoughCoordinatesTab = layout::TabName(layout::SheetId::wsRoughCoordinates);
inline const char* const kEndmilCoordinatesTab = layout::TabName(layout::SheetId::wsEndmilCoordinates);
inline const char* const kCutterCoordinatesTab = layout::TabName(layout::SheetId::wsCutterCoordinates);
inline const char* const kSemitopCoordinatesTab = layout::TabName(layout::SheetId::wsSemitopCoordinates);
inline const char* const kDbSettingsTab = layout::TabName(layout::SheetId::wsDbSettings);
inline const char* const kAdjustmentTab = layout::TabName(layout::SheetId::wsAdjustment);
inline const char* const kMainProgramTab = layout::TabName(layout::SheetId::wsMainProgram);
inline const char* const kMainProgramCode = layout::CodeName(layout::SheetId::wsMainProgram);
inline std::string CoordinateProgramTab() { return layout::TabName(layout::SheetId::wsCoordinatePrograms); }

using Pass = std::array<double, 3>;

// Process 9 (end mill, flank finishing) and process 12 (disk cutter, flank finishing) are the
// rows of the main programs; processes 6, 8 and 13 only have coordinate programs.
struct NcWorkbook : ::testing::Test {
  headless::TestHost host;

  void SetUp() override {
    ResetRegistry::ResetAll();
    for (const char* tab : {kRoughCoordinatesTab, kEndmilCoordinatesTab, kCutterCoordinatesTab,
                            kSemitopCoordinatesTab, kDbSettingsTab, kAdjustmentTab})
      host.Sheet(tab).Unprotect();
    SetPasses(kRoughCoordinatesTab, 2, {{1.5, 2.25, 3.125}, {-0.00001, 10, -1.23456}});
    SetPasses(kEndmilCoordinatesTab, 8, {{12.345678, -3.5, 0.5}, {2.00005, 0, 1.000025}});
    SetPasses(kEndmilCoordinatesTab, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    SetPasses(kCutterCoordinatesTab, 2, {{0.1, 0.2, 0.3}, {-0.1, -0.2, -0.3}});
    SetPasses(kSemitopCoordinatesTab, 2, {{45, 30.5, 1.25}});
    SetTool(6, "ENDMIL R-6", "エンドミル");
    SetTool(8, "E-8", "エンドミル");
    SetTool(9, "E-9", "エンドミル");
    SetTool(12, "D-12", "ディスクカッター");
    SetTool(13, "C-13", "エンドミル");
    host.SetCell(kAdjustmentTab, kGearHandCell, Value("LH"));
    for (int e = 0; e <= 33; ++e) names.push_back(e < 10 ? "#50" + std::to_string(e) : "#5" + std::to_string(e));
  }

  // A line of an earlier run on a program sheet, which stays protected as the template has it.
  void Earlier(const std::string& tab, int32_t row, int32_t column, const char* text) {
    host::Worksheet& sheet = host.Sheet(tab);
    const bool wasProtected = sheet.ProtectContents();
    sheet.Unprotect();
    sheet.Cells(row, column)->SetValue(Value(text));
    if (wasProtected) sheet.Protect();
  }

  void SetPasses(const char* tab, int column, const std::vector<Pass>& passes) {
    host::Worksheet& sheet = host.Sheet(tab);
    for (size_t i = 0; i < passes.size(); ++i)
      for (int j = 0; j < 3; ++j) sheet.Cells(8 + static_cast<int32_t>(i), column + j)->SetValue(Value(passes[i][static_cast<size_t>(j)]));
  }
  void SetTool(int n, const char* text, const char* kind) {
    host.Sheet(kDbSettingsTab).Cells(n + 3, 11)->SetValue(Value(text));
    host.Sheet(kDbSettingsTab).Cells(n + 3, 12)->SetValue(Value(kind));
  }

  static CoordinateProgramInputs Coordinates(const std::string& dialect) {
    CoordinateProgramInputs in;
    in.coordDialect = dialect;
    for (int n : {6, 8, 9, 12, 13}) in.coordProgramNumber[static_cast<size_t>(n)] = "O10" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    for (int k = 2; k <= 10; ++k)
      in.processProgramText[static_cast<size_t>(k)] = k < 10 ? "O900" + std::to_string(k) : std::string("O9010");
    return in;
  }

  enum class Row { None, EndMill, DiskCutter, EndMillThenDiskCutter };
  MainProgramInputs Main(const std::string& dialect, Row row, bool integrated) const {
    MainProgramInputs in;
    in.currentDialect = dialect;
    in.integratedOutput = integrated ? -1 : 0;
    in.mainProgramNumber = "O1000";
    in.programComment = "GEAR";
    in.pp = {"", "O9001", "O9101", "O9102", "O9103", "O9104", "O9105"};
    const CoordinateProgramInputs c = Coordinates(dialect);
    for (size_t n = 1; n <= 13; ++n) in.processCoordProgram[n] = c.coordProgramNumber[n];
    in.subProgramExtension = "SPF";
    if (row == Row::EndMill) in.rows.push_back({9, "T12", "H12", "800", "150"});
    if (row == Row::EndMillThenDiskCutter) in.rows.push_back({9, "T12", "H12", "800", "150"});
    if (row == Row::DiskCutter || row == Row::EndMillThenDiskCutter) in.rows.push_back({12, "T5", "H5", "300", "80"});
    in.parameters = {30,   64.1234, -702.74315, 150.25, -0.04,  2.00005, -0.00001, 500,   0.01,
                     500,  -0.01,   0.005,      0,      -0.005, 0.12345, 0.0015,   -0.0015, 15};
    in.tools.processToolText[9] = "E-9 TOOL";
    in.tools.processToolKind[9] = "エンドミル";
    in.tools.processTiltAngle[9] = "0";
    in.tools.processToolText[12] = "D-12 CUTTER";
    in.tools.processToolKind[12] = "ディスクカッター";
    in.tools.processCutterDiameter[12] = "100.5";
    in.tools.processTiltAngle[12] = "12.3456";
    return in;
  }

  bool Create(const std::string& dialect, Row row, bool integrated) {
    const MainProgramInputs in = Main(dialect, row, integrated);
    return CreateMainProgram(names, Coordinates(dialect), [in] { return in; });
  }

  // A program column as its file holds it: rows 1 to the last used row, each line ended by "\n".
  std::string Column(const std::string& tab, int32_t column) {
    host::Worksheet& sheet = host.Sheet(tab);
    const int32_t last = generation::LastUsedRow(sheet, column, 1);
    std::string text;
    for (int32_t r = 1; r <= last; ++r) text += vb::CStr(sheet.Cells(r, column)->GetValue()) + "\n";
    return text;
  }
  std::string MainProgram() { return Column(kMainProgramTab, 2); }
  std::string CoordinateProgram(int32_t column) { return Column(CoordinateProgramTab(), column); }

  static std::string Golden(const std::string& name) {
    std::ifstream in(std::string(PALVEX_SOURCE_DIR) + "/nc/tests/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<std::string> names;
};

}  // namespace palvex::nc::testing
