#include "headless/xlsx/workbook_save.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "headless/test_host.h"
#include "headless/tests/scratch_folder.h"
#include "headless/xlsx/theme_colors.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

std::string OutputOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  pclose(pipe);
  return text;
}

// One member of a zip file, through the system's unzip.
std::string ZipMember(const std::string& zip, const std::string& member) {
  return OutputOf("unzip -p '" + zip + "' '" + member + "' 2>/dev/null");
}

// What a client reads of a workbook: every part, each checked against its checksum, but the one
// that holds the time of the save; "" for a damaged package or none.
std::string WorkbookContent(const std::string& zip) {
  if (std::system(("unzip -tqq '" + zip + "' >/dev/null 2>&1").c_str()) != 0) return {};
  return OutputOf("unzip -p '" + zip + "' -x docProps/core.xml 2>/dev/null");
}

TEST(WorkbookSave, AnXlsxHoldsTheSheetsValuesAndCharts) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  TestHost host;
  auto& data = host.SheetByCode("wsChartData");
  data.Unprotect();
  data.Range("F4:G6")->SetValue(Value(1.25));
  data.Range("G5")->SetValue(Value(987.5));
  std::string path = ::testing::TempDir() + "/palvex_save_test_" + std::to_string(getpid()) + ".xlsx";
  std::filesystem::remove(path);
  SaveWorkbookXlsx(host.Book(), path);
  ASSERT_TRUE(std::filesystem::exists(path));

  std::string book = ZipMember(path, "xl/workbook.xml");
  EXPECT_NE(book.find("name=\"ホブ創成図\""), std::string::npos);
  EXPECT_NE(book.find("name=\"各ｽﾞﾚ量の計算\""), std::string::npos);
  // The hob generation sheet is the third tab: its inputs and computed formulas.
  std::string hob = ZipMember(path, "xl/worksheets/sheet3.xml");
  EXPECT_NE(hob.find("<c r=\"C5\""), std::string::npos);
  EXPECT_NE(hob.find("<v>30</v>"), std::string::npos);
  EXPECT_NE(hob.find("<f>1.25*C6</f><v>2.5</v>"), std::string::npos) << hob.substr(0, 2000);
  EXPECT_NE(hob.find("<mergeCell ref=\"C31:F31\"/>"), std::string::npos);
  EXPECT_NE(hob.find("<mergeCell ref=\"E32:F32\"/>"), std::string::npos);
  EXPECT_NE(hob.find("<sheetProtection"), std::string::npos);
  std::string chartData = ZipMember(path, "xl/worksheets/sheet4.xml");
  EXPECT_NE(chartData.find("<v>987.5</v>"), std::string::npos);
  EXPECT_NE(ZipMember(path, "xl/sharedStrings.xml").find("歯直転位係数"), std::string::npos);
  std::string chart = ZipMember(path, "xl/charts/chart1.xml");
  EXPECT_NE(chart.find("c:scatterChart"), std::string::npos);
  EXPECT_NE(chart.find("'グラフデータ'!$G$4:$G$10000"), std::string::npos);
  EXPECT_NE(ZipMember(path, "xl/tables/table1.xml").find("保管データ"), std::string::npos);
}

std::string SavedCopy(TestHost& host, const std::string& name) {
  std::string path = ::testing::TempDir() + "/palvex_" + name + "_" + std::to_string(getpid()) + ".xlsx";
  std::filesystem::remove(path);
  SaveWorkbookXlsx(host.Book(), path);
  return path;
}

TEST(WorkbookSave, HostColoursAreSavedAsRedGreenBlue) {
  TestHost host;
  auto& data = host.SheetByCode("wsChartData");
  data.Unprotect();
  data.Range("B2")->SetFormat("Interior.Color", Value(255.0));        // the host's red: r + 256 g + 65536 b
  data.Range("B2")->SetFormat("Font.Color", Value(16711680.0));       // blue
  data.Range("B3")->SetFormat("Interior.Color", Value(65280.0 + 17)); // green with a little red
  const std::string styles = ZipMember(SavedCopy(host, "colours"), "xl/styles.xml");
  EXPECT_NE(styles.find("<fgColor rgb=\"FFFF0000\"/>"), std::string::npos) << styles;
  EXPECT_NE(styles.find("<color rgb=\"FF0000FF\"/>"), std::string::npos);
  EXPECT_NE(styles.find("<fgColor rgb=\"FF11FF00\"/>"), std::string::npos);
}

TEST(WorkbookSave, WhatTheFileCannotHoldFailsTheSaveWithAMessage) {
  TestHost host;
  auto& data = host.SheetByCode("wsChartData");
  data.Unprotect();
  data.AddHyperlink(data.Range("B2"), "https://example.invalid/" + std::string(3000, 'a'), "too long");
  try {
    SavedCopy(host, "refused");
    ADD_FAILURE() << "a hyperlink the file format refuses was dropped silently";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrHost);
    EXPECT_NE(e.Description().find("the hyperlink of \"グラフデータ\"!$B$2"), std::string::npos) << e.Description();
  }
  EXPECT_FALSE(std::filesystem::exists(::testing::TempDir() + "/palvex_refused_" + std::to_string(getpid()) + ".xlsx"));
}

TEST(WorkbookSave, EverySeriesKeepsItsPlaceAndNameAndChartsKeepTheirObjectNames) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  TestHost host;
  const std::string path = SavedCopy(host, "series");
  // The overlay chart on "拡大確認" is the sixth chart of the workbook: 30 series, none bound yet.
  std::string overlay = ZipMember(path, "xl/charts/chart6.xml");
  size_t series = 0;
  for (size_t at = overlay.find("<c:ser>"); at != std::string::npos; at = overlay.find("<c:ser>", at + 1)) ++series;
  EXPECT_EQ(series, 30u);
  EXPECT_NE(overlay.find("<c:v>ｴﾝﾄﾞﾐﾙ 工具1 L</c:v>"), std::string::npos) << overlay.substr(0, 3000);
  EXPECT_NE(overlay.find("<c:numLit><c:ptCount val=\"0\"/></c:numLit>"), std::string::npos);
  EXPECT_EQ(overlay.find("$XFD$1048576"), std::string::npos);
  EXPECT_NE(overlay.find("<c:autoTitleDeleted val=\"1\"/>"), std::string::npos);
  EXPECT_NE(ZipMember(path, "xl/drawings/drawing1.xml").find("name=\"グラフ 1\""), std::string::npos);
  EXPECT_EQ(ZipMember(path, "xl/workbook.xml").find("fullCalcOnLoad"), std::string::npos);
  EXPECT_NE(overlay.find("<c:dispBlanksAs val=\"gap\"/></c:chart>"), std::string::npos);
  // A client believes the formulas' text results only from the application whose conventions the
  // file follows; the version would make it read that version's faults into the file.
  const std::string app = ZipMember(path, "docProps/app.xml");
  EXPECT_NE(app.find("<Application>Microsoft Excel</Application>"), std::string::npos) << app;
  EXPECT_EQ(app.find("<AppVersion>"), std::string::npos) << app;
}

TEST(WorkbookSave, ASquareWindowGetsASquarePlotAreaAndEveryChartTheScalesOfItsPicture) {
  TestHost host;
  auto& endmill = host.SheetByCode("wsEndmilGeneration");
  endmill.Unprotect();
  for (int32_t axis : {1, 2}) {
    endmill.ChartObject(1)->Axes(axis)->SetMinimumScale(20);
    endmill.ChartObject(1)->Axes(axis)->SetMaximumScale(30);
  }
  const std::string path = SavedCopy(host, "square");
  // The end-mill chart is the workbook's third: 0.8 of 288 pixels high, as wide in 480.
  const std::string chart = ZipMember(path, "xl/charts/chart3.xml");
  EXPECT_NE(chart.find("<c:w val=\"0.48\"/><c:h val=\"0.8\"/>"), std::string::npos) << chart.substr(0, 1500);
  EXPECT_NE(chart.find("<c:min val=\"20\"/>"), std::string::npos);
  // The semi-topping chart keeps its stored window of 16 by 12: no square plot area.
  const std::string semitop = ZipMember(path, "xl/charts/chart5.xml");
  EXPECT_EQ(semitop.find("manualLayout"), std::string::npos);
  EXPECT_NE(semitop.find("<c:min val=\"-8\"/>"), std::string::npos) << semitop.substr(0, 3000);
  EXPECT_NE(semitop.find("<c:max val=\"38\"/>"), std::string::npos);
}

// Each channel of a colour, and their largest difference.
int ChannelDistance(int32_t a, int32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)));
  return d;
}

// The host's own palette of the default Office theme: "Orange, Accent 2" lighter by 40 % and
// 60 %, "Blue, Accent 1" lighter by 40 %, "White, Background 1" darker by 15 %. The host rounds
// on its own integer scale, so a channel may differ by one step.
TEST(WorkbookSave, ThemeFillsShowTheHostsColours) {
  struct Case {
    int32_t theme;
    double tint;
    int32_t rgb;  // 0xRRGGBB as the palette shows it
  };
  const Case cases[] = {{6, 0.399975585192419, 0xF4B084}, {6, 0.599993896298105, 0xF8CBAD},
                        {5, 0.399975585192419, 0x8EA9DB}, {1, -0.149998474074526, 0xD9D9D9},
                        {6, 0, 0xED7D31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb);
    const auto shown = ThemeFillColor(c.theme, c.tint);
    ASSERT_TRUE(shown.has_value());
    const int32_t host = ((c.rgb >> 16) & 0xFF) + 256 * ((c.rgb >> 8) & 0xFF) + 65536 * (c.rgb & 0xFF);
    EXPECT_LE(ChannelDistance(*shown, host), 1);
  }
  EXPECT_EQ(ThemeFillColor(1, -0.149998474074526), 0xD9 + 256 * 0xD9 + 65536 * 0xD9);
  EXPECT_EQ(ThemeFillColor(0, 0.5), std::nullopt);
  EXPECT_EQ(ThemeFillColor(11, 0.5), std::nullopt);
}

TEST(WorkbookSave, AThemeFillIsKeptInTheXlsx) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  TestHost host;
  auto& rough = host.SheetByCode("wsRoughGeneration");
  rough.Unprotect();
  rough.Range("E15:E16")->SetFormat("Interior.Pattern", Value(int32_t{1}));
  rough.Range("E15:E16")->SetFormat("Interior.ThemeColor", Value(int32_t{6}));
  rough.Range("E15:E16")->SetFormat("Interior.TintAndShade", Value(0.399975585192419));
  rough.Range("E17")->SetFormat("Interior.ThemeColor", Value(int32_t{1}));
  rough.Range("E17")->SetFormat("Interior.TintAndShade", Value(-0.149998474074526));
  rough.Range("E17:F17")->SetFormat("Borders(5).LineStyle", Value(int32_t{1}));
  std::string path = ::testing::TempDir() + "/palvex_theme_test_" + std::to_string(getpid()) + ".xlsx";
  std::filesystem::remove(path);
  SaveWorkbookXlsx(host.Book(), path);
  const std::string styles = ZipMember(path, "xl/styles.xml");
  char accent[16];
  const int32_t shown = *ThemeFillColor(6, 0.399975585192419);
  std::snprintf(accent, sizeof accent, "FF%02X%02X%02X", shown & 0xFF, (shown >> 8) & 0xFF, (shown >> 16) & 0xFF);
  EXPECT_NE(styles.find(accent), std::string::npos) << accent << styles.substr(0, 3000);
  EXPECT_NE(styles.find("FFD9D9D9"), std::string::npos);
  EXPECT_NE(styles.find("diagonalDown=\"1\""), std::string::npos);
  std::filesystem::remove(path);
}

// A worksheet of megabytes is compressed in pieces side by side; the pieces must join into one
// stream that a client inflates whole, to the last cell, with the right checksum.
TEST(WorkbookSave, AWorksheetOfMegabytesReadsBackWhole) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  TestHost host;
  auto& data = host.SheetByCode("wsChartData");
  data.Unprotect();
  data.Range("F4:G60003")->SetValue(Value(1.25));
  data.Range("F30000")->SetValue(Value(-0.5));
  const std::string path = SavedCopy(host, "large_sheet");
  EXPECT_EQ(std::system(("unzip -tqq '" + path + "'").c_str()), 0) << "a part of the package is damaged";
  const std::string sheet = ZipMember(path, "xl/worksheets/sheet4.xml");
  EXPECT_GT(sheet.size(), size_t{2} << 20);
  EXPECT_NE(sheet.find("<c r=\"F4\"><v>1.25</v></c>"), std::string::npos);
  EXPECT_NE(sheet.find("<c r=\"F30000\"><v>-0.5</v></c><c r=\"G30000\"><v>1.25</v></c>"), std::string::npos);
  EXPECT_NE(sheet.find("<c r=\"G60003\"><v>1.25</v></c></row></sheetData>"), std::string::npos);
  std::filesystem::remove(path);
}

TEST(WorkbookSave, AnUnwritablePlaceIsTheHostsError) {
  TestHost host;
  try {
    SaveWorkbookXlsx(host.Book(), "/nonexistent-folder/x/book.xlsx");
    ADD_FAILURE() << "a save into a missing folder passed";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrHost);
  }
}

TEST(WorkbookSave, EveryChartBecomesAnSvgPicture) {
  TestHost host;
  std::string folder = ::testing::TempDir() + "/palvex_chart_pictures_" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  auto paths = SaveChartPictures(host.Book(), folder);
  EXPECT_EQ(paths.size(), 7u);
  std::ifstream in(folder + "/wsHobGeneration_chart1.svg");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("<svg"), std::string::npos);
}

// A save killed at any point of its way (by the system, a crash, the person) leaves under the
// workbook's name the old workbook or the new one, whole; what it left beside is ignored.
TEST(WorkbookSave, ASaveKilledPartWayLeavesTheOldWorkbookOrTheNewOneWhole) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  testing::ScratchFolder scratch;
  const std::string path = scratch.Path() + "/road.xlsx", old = scratch.Path() + "/old.xlsx";
  TestHost host;
  auto& data = host.SheetByCode("wsChartData");
  data.Unprotect();
  data.Range("F4:G20003")->SetValue(Value(1.25));  // megabytes of sheet: a save of some length
  SaveWorkbookXlsx(host.Book(), old);
  const std::string oldContent = WorkbookContent(old);
  data.Range("F4:G20003")->SetValue(Value(-2.5));
  ASSERT_FALSE(oldContent.empty());

  // A save in a child process, killed after `wait` unless it ended before; whether it was killed.
  auto save = [&](std::chrono::steady_clock::duration wait) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        SaveWorkbookXlsx(host.Book(), path);
      } catch (...) {
        _exit(2);
      }
      _exit(0);
    }
    EXPECT_GT(child, 0);
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= until) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "the save failed";
    return WIFSIGNALED(status);
  };
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(save(std::chrono::minutes(1)));
  const auto saveTakes = std::chrono::steady_clock::now() - start;
  const std::string newContent = WorkbookContent(path);
  ASSERT_FALSE(newContent.empty());
  ASSERT_NE(oldContent, newContent);

  // Kills spread evenly over a save's length and a little past it.
  constexpr int kKills = 40;
  int killed = 0;
  for (int k = 0; k < kKills; ++k) {
    std::filesystem::copy_file(old, path, std::filesystem::copy_options::overwrite_existing);
    killed += save(saveTakes * 6 / 5 * k / kKills);
    const std::string content = WorkbookContent(path);
    ASSERT_TRUE(content == oldContent || content == newContent) << "kill " << k << " left a damaged workbook";
  }
  EXPECT_GE(killed, kKills / 4) << "too few kills fell inside a save";

  // The next save meets what the killed ones left beside the workbook and writes the new one.
  std::filesystem::copy_file(old, path, std::filesystem::copy_options::overwrite_existing);
  SaveWorkbookXlsx(host.Book(), path);
  EXPECT_EQ(WorkbookContent(path), newContent);
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "road.xlsx" || name == "old.xlsx" || name.rfind(".palvex-", 0) == 0) << name;
  }
}

// A link beside the workbook, under a name the save once used or one a new file might get, leads
// nowhere: the save creates its files under new names of its own, and the workbook and the
// pictures are files in their folder, whatever a killed save left there.
TEST(WorkbookSave, NoLinkOrLeftoverBesideTheWorkbookIsWrittenThrough) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  testing::ScratchFolder out, elsewhere;
  namespace fs = std::filesystem;
  const std::string path = out.Path() + "/road.xlsx", target = elsewhere.Path() + "/target";
  std::ofstream(target) << "kept";
  fs::create_symlink(target, path + ".part");
  fs::create_symlink(elsewhere.Path() + "/absent", out.Path() + "/road.xlsx.tmp");
  fs::create_directory(out.Path() + "/.palvex-Left0v");
  std::ofstream(out.Path() + "/.palvex-Left0v/book.xlsx") << "a killed save's draft";
  std::ofstream(out.Path() + "/.palvex-Left0w") << "a killed save's copy";
  fs::create_directory(out.Path() + "/charts");
  fs::create_symlink(target, out.Path() + "/charts/wsHobGeneration_chart1.svg.part");
  TestHost host;
  SaveWorkbookXlsx(host.Book(), path);
  SaveWorkbookXlsx(host.Book(), path);
  const auto pictures = SaveChartPictures(host.Book(), out.Path() + "/charts");

  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_FALSE(WorkbookContent(path).empty());
  for (const std::string& picture : pictures) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(picture))) << picture;
  EXPECT_TRUE(testing::ReadFile(target) == "kept") << "the link's target was written";
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path + ".part")));
  EXPECT_EQ(testing::ReadFile(out.Path() + "/.palvex-Left0v/book.xlsx"), "a killed save's draft");
  EXPECT_EQ(testing::ReadFile(out.Path() + "/.palvex-Left0w"), "a killed save's copy");
  // Nothing else is left beside the workbook.
  EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 6);
}

// A rename would get past a read-only mark that the host's own save respects.
TEST(WorkbookSave, AReadOnlyWorkbookIsNotReplaced) {
  testing::ScratchFolder out;
  const std::string path = out.Path() + "/road.xlsx";
  std::ofstream(path) << "kept";
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  TestHost host;
  try {
    SaveWorkbookXlsx(host.Book(), path);
    ADD_FAILURE() << "a read-only workbook was replaced";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrHost);
    EXPECT_NE(e.Description().find("read-only"), std::string::npos) << e.Description();
  }
  EXPECT_EQ(testing::ReadFile(path), "kept");
}

}  // namespace
}  // namespace palvex::headless
