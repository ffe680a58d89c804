// The file export: names from the programs' first lines, the files' bytes, the folder dialog,
// the overwrite question, and names that must not leave the chosen folder.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "headless/forms/headless_forms.h"
#include "headless/forms/headless_text_files.h"
#include "nc/nc_file_export.h"
#include "layout/form_controls.h"
#include "nc/nc_form_inputs.h"
#include "nc/nc_form_opening.h"
#include "nc/program_file_name.h"
#include "nc/tests/nc_fixture.h"
#include "runtime/entry_table.h"

namespace palvex::nc::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(NumberAfterAddress, ExampleTable) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"O1234(GEAR O99)", "1234"}, {"G01 O-12.5X3", "-12.5"}, {"O12O34", "34"}, {"O+1-2", "+1"}};
  for (const auto& [line, number] : cases) EXPECT_EQ(NumberAfterAddress(line, "O"), Value(number)) << line;
  for (const char* line : {"(O55)", "O", "XO", "o12", ""}) EXPECT_TRUE(NumberAfterAddress(line, "O").IsEmpty()) << line;
}

TEST(NumberAfterAddress, WorksheetFunctionReturnsEmptyForNoNumber) {
  const EntryDescriptor* e = EntryTable::Find("NumberAfterAddress");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, EntryKind::Function);
  EXPECT_STREQ(e->forms, "vv");
  Value line("N10 O0100"), letter("O"), result;
  void* args[] = {&line, &letter};
  e->invoke(&result, args);
  EXPECT_EQ(result, Value("0100"));
  line = Value("(O55)");
  e->invoke(&result, args);
  EXPECT_TRUE(result.IsEmpty());
}

TEST(ProgramFileName, RulesOfTheFirstLine) {
  struct Case {
    const char* line;
    const char* keepO;
    std::optional<std::string> name;
  };
  const std::vector<Case> cases{
      {"O0100(Z=31 GEAR)", "False", "0100"},
      {"O0100(Z=31 GEAR)", "True", "O0100"},
      {"O0100(Z=31 GEAR)", "true", "0100"},  // exact comparison with "True"
      {";MAIN;A", "False", "MAINA"},
      {"(GEAR1)", "False", "GEAR1"},
      {"BEGIN PGM 500 MM", "False", "500"},
      {"1009", "False", "1009"},  // a HEIDENHAIN sub-program's bare number
      {"(", "False", std::nullopt},
      {"()", "False", std::nullopt},
      {"BEGIN PGM M", "False", std::nullopt},  // shorter than 13 characters
      {"BEGIN PGM MM", "False", std::nullopt},
      {"BEGIN PGM  MM", "False", std::nullopt},  // 13 characters, an empty name
      {"O(GEAR)", "True", std::nullopt},
      {";;", "False", std::nullopt},
      {"G01 X1.", "False", std::nullopt},
      {"o0100", "False", std::nullopt},
      {"12A", "False", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramFileName(c.line, c.keepO), c.name) << c.line << " " << c.keepO;
}

TEST(ProgramFileName, UnsafeNamesAreRefused) {
  for (const char* name : {"../x", "a/b", "C:x", "", ".", "..", "a\\b", "a\tb", "a\rb", "\x7f", "a*b", "a?b", "a<b", "a>b",
                           "a|b", "a\"b", "CON", "con", "Nul", "aux", "PRN", "COM1", "com9", "LPT1", "lpt9", "CON.X",
                           "CON ", "nul.tar"})
    EXPECT_FALSE(IsSafeFileName(name, "NC")) << name;
  for (const char* extension : {"N/C", "..\\NC", "", "NC.", "NC ", "N*", "N?C", "<NC>", "N|C", "\"NC\""})
    EXPECT_FALSE(IsSafeFileName("0100", extension)) << extension;
  for (const char* name : {"0100", "O0100", "GEAR1", "MAIN A", "..x", "歯車", "AB.", "AB ", "CONSOLE", "XCON", "COM10",
                           "COM0", "LPT", "NULL", "COM1X"})
    EXPECT_TRUE(IsSafeFileName(name, "NC")) << name;
  EXPECT_TRUE(IsSafeFileName("CON", "X.NC") == false);
  EXPECT_TRUE(IsSafeFileName("1000", "MPF"));
}

// The switches and extensions of a stored machine configuration, which opening the form loads.
struct Configuration {
  bool stored = true;  // the database holds a configuration of the name in K22
  bool headPercent = false, endPercent = false, keepO = false;
  std::string mainExtension = "NC", subExtension = "SUB";
};

struct FileExport : NcWorkbook {
  fs::path book, folder;
  headless::HeadlessTextFiles* files = nullptr;
  Configuration stored;
  int opened = 0;

  void SetUp() override {
    NcWorkbook::SetUp();
    host.App().InstallForms(headless::HeadlessForms::FromFolder(headless::DefaultTemplateFolder() + "/forms"));
    auto textFiles = std::make_unique<headless::HeadlessTextFiles>();
    files = textFiles.get();
    host.App().InstallTextFiles(std::move(textFiles));
    book = fs::temp_directory_path() / ("palvex-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(book);
    folder = book / "NC";
    fs::create_directories(folder);
    host.Book().SetPath(book.string());
    host.Sheet(kDbSettingsTab).Range("K22")->SetValue(Value("CONF-A"));
    NcProgramFormOpener() = [this] {
      ++opened;
      host::Control& list = Control("ComboBox_ConfigList");
      list.ClearList();
      list.AddItem(Value("CONF-0"));
      if (stored.stored) list.AddItem(Value("CONF-A"));
      Control("ToggleButton1").SetValue(Value(stored.headPercent));
      Control("ToggleButton2").SetValue(Value(stored.endPercent));
      Control("ToggleButton3").SetValue(Value(stored.keepO));
      Control("ComboBox14").SetValue(Value(stored.mainExtension));
      Control("ComboBox15").SetValue(Value(stored.subExtension));
    };
  }
  void TearDown() override {
    NcProgramFormOpener() = &OpenNcProgramForm;
    fs::remove_all(book);
  }

  host::Control& Control(const std::string& name) { return host.App().UserForms().Get(layout::NcProgramControls::kFormName).Controls(name); }
  void PickFolder(const fs::path& path) { host.App().Dialogs().QueueFolder(path.string()); }
  void Run(const char* entry) {
    Value result;
    EntryTable::Find(entry)->invoke(&result, nullptr);
  }

  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A golden column from `startRow` on, as the file holds it: CR LF after every line.
  static std::string FileOf(const std::string& golden, int startRow, bool percent) {
    std::string text = percent ? "%\r\n" : "";
    std::istringstream lines(golden);
    std::string line;
    for (int row = 1; std::getline(lines, line); ++row)
      if (row >= startRow) text += line + "\r\n";
    return text + (percent ? "%\r\n" : "");
  }
  std::vector<std::string> FilesIn(const fs::path& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path)) names.push_back(fs::relative(entry.path(), book).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void MainLines(const std::vector<const char*>& lines) {
    Earlier(kMainProgramTab, 1, 2, "");
    for (size_t i = 0; i < lines.size(); ++i) Earlier(kMainProgramTab, 3 + static_cast<int32_t>(i), 2, lines[i]);
  }
};

TEST_F(FileExport, MainProgramOfEveryFamilyIsWrittenByteForByte) {
  struct Family {
    const char* dialect;
    const char* golden;
    const char* file;
  };
  for (const Family& f : {Family{"FANUC MELDAS", "main-fanuc-end-mill.txt", "1000.NC"},
                          Family{"OSP", "main-osp-end-mill.txt", "O1000.NC"},
                          Family{"SIEMENS", "main-siemens-end-mill.txt", "O1000.NC"},
                          Family{"HEIDENHAIN", "main-heidenhain-end-mill.txt", "O1000.NC"}}) {
    ASSERT_TRUE(Create(f.dialect, Row::EndMill, false)) << f.dialect;
    stored.headPercent = stored.endPercent = true;
    PickFolder(folder);
    Run("ExportMainProgram");
    const std::string bytes = Bytes(folder / f.file);
    EXPECT_EQ(bytes, FileOf(Golden(f.golden), 3, true)) << f.dialect;
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    fs::remove(folder / f.file);
  }
  EXPECT_EQ(host.SheetByCode(kMainProgramCode).Visible(), host::kSheetHidden);
}

TEST_F(FileExport, MainExportAsksForTheFolderBelowTheWorkbookAndReportsTheConfiguration) {
  MainLines({"O0100(Z=31 GEAR)", "M98P9001", "", "M30"});
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_EQ(opened, 1);
  const auto& calls = host.App().Dialogs().DialogCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "メインNCプログラムを格納するフォルダを選んでください");
  EXPECT_EQ(calls[0].options, 17);
  EXPECT_EQ(calls[0].root, book.string());
  EXPECT_EQ(Bytes(folder / "0100.NC"), "O0100(Z=31 GEAR)\r\nM98P9001\r\n\r\nM30\r\n");
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, "0100 を作成しました。\r\n機械設定「CONF-A」");
  EXPECT_EQ(host.Boxes()[0].buttons, 64);
  EXPECT_EQ(ExportState().exportFolder, folder.string());
}

TEST_F(FileExport, TheStoredSwitchesReplaceUnsavedChangesOnTheForm) {
  MainLines({"O0100(Z=31 GEAR)", "M30"});
  Control("ToggleButton3").SetValue(Value(true));
  Control("ComboBox14").SetValue(Value("TXT"));
  stored.keepO = false;
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_TRUE(fs::exists(folder / "0100.NC"));
  stored.keepO = true;
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_TRUE(fs::exists(folder / "O0100.NC"));
}

TEST_F(FileExport, OspMainProgramIsNamedAfterTheLineTwoRowsBelowG140) {
  MainLines({"G140", "G136", "(GEAR1)", "M02"});
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_EQ(Bytes(folder / "GEAR1.NC"), "G140\r\nG136\r\n(GEAR1)\r\nM02\r\n");
}

TEST_F(FileExport, CancelledFolderDialogWritesNothingAndLeavesTheSheets) {
  MainLines({"O0100", "M30"});
  host.SheetByCode(kMainProgramCode).SetVisible(host::kSheetVisible);
  host.App().Dialogs().QueueFolder(std::nullopt);
  Run("ExportMainProgram");
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, "処理を中止します。");
  EXPECT_EQ(host.Boxes()[0].buttons, 16);
  EXPECT_TRUE(FilesIn(book) == std::vector<std::string>{"NC"});
  EXPECT_EQ(host.SheetByCode(kMainProgramCode).Visible(), host::kSheetVisible);
}

TEST_F(FileExport, TheChosenFolderStaysUntilTheNextChoiceOrTheReset) {
  MainLines({"O0100", "M30"});
  PickFolder(folder);
  Run("ExportMainProgram");
  host.App().Dialogs().QueueFolder(std::nullopt);
  Run("ExportMainProgram");
  EXPECT_EQ(ExportState().exportFolder, folder.string());
  ResetRegistry::ResetAll();
  EXPECT_EQ(ExportState().exportFolder, "");
  EXPECT_EQ(ExportState().exportMode, "");
}

// A file the folder cannot take (a name longer than the file system holds) is reported like a
// refused name; the programs after it are still written and the sheet handling runs.
TEST_F(FileExport, AFileThatCannotBeWrittenIsReportedAndTheNextIsWritten) {
  const std::string longName(300, 'A');
  Earlier(CoordinateProgramTab(), 2, 2, (";" + longName).c_str());
  Earlier(CoordinateProgramTab(), 3, 2, "M17");
  Earlier(CoordinateProgramTab(), 2, 4, "O2(E-2)");
  Earlier(CoordinateProgramTab(), 3, 4, "M99");
  host.Sheet(CoordinateProgramTab()).SetVisible(host::kSheetVisible);
  PickFolder(folder);
  Run("ExportCoordinatePrograms");
  ASSERT_EQ(host.Boxes().size(), 2u);
  const std::string& refused = host.Boxes()[0].prompt;
  EXPECT_THAT(refused, ::testing::StartsWith("「座標情報NCﾌﾟﾛｸﾞﾗﾑ」のB列のプログラム「;" + longName + "」のファイル「" + longName +
                                             ".SUB」を書き込めません（"));
  EXPECT_THAT(refused, ::testing::EndsWith("）。\r\nこのプログラムのファイルは作成しません。"));
  EXPECT_EQ(host.Boxes()[0].buttons, 16);
  EXPECT_EQ(host.Boxes()[1].prompt, "2 を作成しました。\r\n機械設定「CONF-A」");
  EXPECT_TRUE((FilesIn(book) == std::vector<std::string>{"NC", "NC/2.SUB"}));
  EXPECT_EQ(host.Sheet(CoordinateProgramTab()).Visible(), host::kSheetHidden);
}

TEST_F(FileExport, OverwriteQuestionYesReplacesNoKeepsTheOldFile) {
  MainLines({"O0100", "NEW", "M30"});
  { std::ofstream(folder / "0100.NC", std::ios::binary) << "OLD"; }
  host.QueueAnswer(host::kAnswerNo);
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_EQ(Bytes(folder / "0100.NC"), "OLD");
  ASSERT_EQ(host.Boxes().size(), 2u);
  EXPECT_EQ(host.Boxes()[0].prompt, "0100 は既に存在します。\r\n上書きしますか？");
  EXPECT_EQ(host.Boxes()[0].buttons, 36);
  EXPECT_FALSE(host.Boxes()[0].title.has_value());
  EXPECT_EQ(host.Boxes()[1].prompt, "0100 の上書きを中止しました。");
  EXPECT_EQ(host.Boxes()[1].buttons, 16);
  EXPECT_EQ(host.SheetByCode(kMainProgramCode).Visible(), host::kSheetHidden);  // the sheet handling still runs

  host.QueueAnswer(host::kAnswerYes);
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_EQ(Bytes(folder / "0100.NC"), "O0100\r\nNEW\r\nM30\r\n");
}

TEST_F(FileExport, CoordinateProgramsOfTheFanucFamilyOneFileEach) {
  ASSERT_TRUE(Create("FANUC MELDAS", Row::EndMill, false));
  stored.headPercent = true;
  PickFolder(folder);
  Run("ExportCoordinatePrograms");
  EXPECT_EQ(host.App().Dialogs().DialogCalls().at(0).text, "座標情報NCプログラムを格納するフォルダを選んでください");
  const std::vector<std::pair<const char*, const char*>> programs{{"1006.SUB", "coord-fanuc-roughing.txt"},
                                                                  {"1008.SUB", "coord-fanuc-flank-rough-root.txt"},
                                                                  {"1009.SUB", "coord-fanuc-flank-finish-end-mill.txt"},
                                                                  {"1012.SUB", "coord-fanuc-flank-finish-disk-cutter.txt"},
                                                                  {"1013.SUB", "coord-fanuc-tip-chamfer.txt"}};
  for (const auto& [file, golden] : programs) {
    std::string expected = FileOf(Golden(golden), 2, false);
    EXPECT_EQ(Bytes(folder / file), "%\r\n" + expected) << file;
  }
  EXPECT_THAT(host.Prompts(), ElementsAre("1006 を作成しました。\r\n機械設定「CONF-A」", "1008 を作成しました。\r\n機械設定「CONF-A」",
                                          "1009 を作成しました。\r\n機械設定「CONF-A」", "1012 を作成しました。\r\n機械設定「CONF-A」",
                                          "1013 を作成しました。\r\n機械設定「CONF-A」"));
  EXPECT_EQ(host.Sheet(CoordinateProgramTab()).Visible(), host::kSheetHidden);
}

TEST_F(FileExport, HeidenhainSubProgramsWithBareNumbersGetFilesOfTheirOwn) {
  Earlier(CoordinateProgramTab(), 2, 2, "1012");
  Earlier(CoordinateProgramTab(), 3, 2, "L X+1");
  Earlier(CoordinateProgramTab(), 4, 2, "M17");
  Earlier(CoordinateProgramTab(), 2, 4, "1013");
  Earlier(CoordinateProgramTab(), 3, 4, "M17");
  PickFolder(folder);
  Run("ExportCoordinatePrograms");
  EXPECT_EQ(Bytes(folder / "1012.SUB"), "1012\r\nL X+1\r\nM17\r\n");
  EXPECT_EQ(Bytes(folder / "1013.SUB"), "1013\r\nM17\r\n");
}

// Nothing to export is said before a folder is asked for; the sheets are handled as after an
// export.
TEST_F(FileExport, NothingToExportIsSaidBeforeAFolderIsAskedFor) {
  host.Sheet(CoordinateProgramTab()).SetVisible(host::kSheetVisible);
  Run("ExportCoordinatePrograms");
  host.SheetByCode(kMainProgramCode).SetVisible(host::kSheetVisible);
  Run("ExportMainProgram");
  EXPECT_TRUE(host.App().Dialogs().DialogCalls().empty());
  EXPECT_THAT(host.Prompts(), ElementsAre("「座標情報NCﾌﾟﾛｸﾞﾗﾑ」にプログラムが有りません。\r\n処理を中止します。",
                                          "「ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ」のB列にプログラムが有りません。\r\n"
                                          "このプログラムのファイルは作成しません。"));
  for (const auto& box : host.Boxes()) EXPECT_EQ(box.buttons, 16);
  EXPECT_TRUE(FilesIn(book) == std::vector<std::string>{"NC"});
  EXPECT_EQ(host.Sheet(CoordinateProgramTab()).Visible(), host::kSheetHidden);
  EXPECT_EQ(host.SheetByCode(kMainProgramCode).Visible(), host::kSheetHidden);
}

// After a creation that stopped half-way the main program has no end: it is refused before the
// folder is asked for, and no file is written.
TEST_F(FileExport, AMainProgramThatAFailedCreationLeftIsRefused) {
  MainProgramInputs in = Main("FANUC MELDAS", Row::EndMill, true);
  in.processCoordProgram[9] = "O4711";  // no such sub-program to copy in
  ASSERT_FALSE(CreateMainProgram(names, Coordinates("FANUC MELDAS"), [in] { return in; }));
  host.App().Dialogs().ClearRecords();
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_TRUE(host.App().Dialogs().DialogCalls().empty());
  EXPECT_THAT(host.Prompts(), ElementsAre("「ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ」のB列のプログラム「O1000(GEAR)」は最後の行が「M30」でなく、"
                                          "作成が途中で止まった未完成のプログラムです。\r\n"
                                          "このプログラムのファイルは作成しません。"));
  EXPECT_EQ(host.Boxes()[0].buttons, 16);
  EXPECT_TRUE(FilesIn(book) == std::vector<std::string>{"NC"});
}

// Each family's main program is taken as finished by its own last line only.
TEST_F(FileExport, EachFamilysMainProgramEndsWithItsOwnLastLine) {
  const struct {
    std::vector<const char*> lines;
    const char* file;  // empty: refused
  } cases[] = {{{"O0100(A)", "M30"}, "0100.NC"},          {{"O0101(A)", "M02"}, ""},
               {{"G140", "G136", "(OSP1)", "M02"}, "OSP1.NC"}, {{"G140", "G136", "(OSP2)", "M30"}, ""},
               {{";S1", "M17"}, "S1.NC"},                 {{";S2", "M30"}, ""},
               {{"BEGIN PGM 500 MM", "END PGM 500 MM"}, "500.NC"}, {{"BEGIN PGM 501 MM", "END PGM 500 MM"}, ""},
               {{"BEGIN PGM 502 MM", "M31 M2"}, ""}};
  for (const auto& c : cases) {
    host.Sheet(kMainProgramTab).Unprotect();
    host.Sheet(kMainProgramTab).Range("B1:B20")->ClearContents();
    MainLines(c.lines);
    host.App().Dialogs().ClearRecords();
    if (*c.file) PickFolder(folder);
    Run("ExportMainProgram");
    if (*c.file) {
      EXPECT_TRUE(fs::exists(folder / c.file)) << c.lines.front();
    } else {
      ASSERT_EQ(host.Prompts().size(), 1u) << c.lines.front();
      EXPECT_THAT(host.Prompts()[0], ::testing::HasSubstr("作成が途中で止まった未完成のプログラムです。")) << c.lines.front();
    }
  }
  EXPECT_EQ(FilesIn(folder).size(), 4u);
}

// A sub-program without its return word is left out; the finished ones beside it are written.
TEST_F(FileExport, ACoordinateProgramWithoutItsReturnWordIsLeftOut) {
  ASSERT_TRUE(Create("OSP", Row::EndMill, false));
  host::Worksheet& programs = host.Sheet(CoordinateProgramTab());
  const int32_t last = generation::LastUsedRow(programs, 4, 1);
  programs.Range(programs.Cells(last - 3, 4), programs.Cells(last, 4))->ClearContents();  // stopped in its last pass
  PickFolder(folder);
  Run("ExportCoordinatePrograms");
  const std::vector<std::string> prompts = host.Prompts();
  ASSERT_EQ(prompts.size(), 5u);
  EXPECT_EQ(prompts[1], "「座標情報NCﾌﾟﾛｸﾞﾗﾑ」のD列のプログラム「(O1008)」は最後の行が戻りの指令（M99、RTS、M17）でなく、"
                        "作成が途中で止まった未完成のプログラムです。\r\nこのプログラムのファイルは作成しません。");
  EXPECT_FALSE(fs::exists(folder / "O1008.SUB"));
  for (const char* file : {"O1006.SUB", "O1009.SUB", "O1012.SUB", "O1013.SUB"}) EXPECT_TRUE(fs::exists(folder / file)) << file;
}

// Without a stored configuration of the name in K22 the form shows what it showed before, and the
// files would take switches and an extension of no configuration: both exports refuse.
TEST_F(FileExport, AnExportWithoutAStoredConfigurationWritesNothing) {
  MainLines({"O0100", "M30"});
  Earlier(CoordinateProgramTab(), 2, 2, "O1(E)");
  Earlier(CoordinateProgramTab(), 3, 2, "M99");
  stored.stored = false;
  stored.mainExtension = stored.subExtension = "";  // what an earlier opening may have left
  for (const char* entry : {"ExportMainProgram", "ExportCoordinatePrograms"}) Run(entry);
  host.Sheet(kDbSettingsTab).Range("K22")->ClearContents();
  Run("ExportMainProgram");
  EXPECT_THAT(host.Prompts(), ElementsAre("機械設定「CONF-A」がデータベースに有りません。\r\n処理を中止します。",
                                          "機械設定「CONF-A」がデータベースに有りません。\r\n処理を中止します。",
                                          "「DB連携保存」のK22に機械設定の名前が有りません。\r\n処理を中止します。"));
  for (const auto& box : host.Boxes()) EXPECT_EQ(box.buttons, 16);
  EXPECT_TRUE(host.App().Dialogs().DialogCalls().empty());
  EXPECT_TRUE(FilesIn(book) == std::vector<std::string>{"NC"});
}

// Names from the sheet that would leave the folder, or give no file name, are left out with a
// message; the programs after them are still written, and nothing lands outside the folder.
TEST_F(FileExport, UnsafeAndUnnamedProgramsAreSkippedAndTheRestWritten) {
  const std::vector<const char*> firstLines{";../x", ";a/b", ";C:x", ";", "(", "BEGIN PGM", "(.)", ";..", "O1"};
  for (size_t i = 0; i < firstLines.size(); ++i) {
    Earlier(CoordinateProgramTab(), 2, 2 + 2 * static_cast<int32_t>(i), firstLines[i]);
    Earlier(CoordinateProgramTab(), 3, 2 + 2 * static_cast<int32_t>(i), "M99");
  }
  Earlier(CoordinateProgramTab(), 3, 20, "M99");  // column T without a first line: an empty program header
  Earlier(CoordinateProgramTab(), 2, 22, "O2");
  Earlier(CoordinateProgramTab(), 3, 22, "M99");
  PickFolder(folder);
  Run("ExportCoordinatePrograms");
  EXPECT_TRUE((FilesIn(book) == std::vector<std::string>{"NC", "NC/1.SUB", "NC/2.SUB"}));
  const std::vector<std::string> prompts = host.Prompts();
  ASSERT_EQ(prompts.size(), 11u);
  EXPECT_EQ(prompts[0], "「座標情報NCﾌﾟﾛｸﾞﾗﾑ」のB列のプログラム「;../x」のファイル名「../x.SUB」は使えないファイル名です。\r\n"
                        "このプログラムのファイルは作成しません。");
  EXPECT_EQ(prompts[3], "「座標情報NCﾌﾟﾛｸﾞﾗﾑ」のH列のプログラム「;」からファイル名を決められません。\r\n"
                        "このプログラムのファイルは作成しません。");
  EXPECT_EQ(prompts[4], "「座標情報NCﾌﾟﾛｸﾞﾗﾑ」のJ列のプログラム「(」からファイル名を決められません。\r\n"
                        "このプログラムのファイルは作成しません。");
  EXPECT_EQ(prompts[9], "「座標情報NCﾌﾟﾛｸﾞﾗﾑ」のT列にプログラムが有りません。\r\nこのプログラムのファイルは作成しません。");
  for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(host.Boxes()[i].buttons, 16) << i;
  EXPECT_EQ(prompts[8], "1 を作成しました。\r\n機械設定「CONF-A」");
  EXPECT_EQ(prompts[10], "2 を作成しました。\r\n機械設定「CONF-A」");
  EXPECT_FALSE(fs::exists(book / "x.SUB"));
  EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST_F(FileExport, UnsafeExtensionIsRefused) {
  MainLines({"O0100", "M30"});
  stored.mainExtension = "/../../NC";
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_TRUE(FilesIn(book) == std::vector<std::string>{"NC"});
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].buttons, 16);
}

// Comments and tool texts may hold Japanese: the file keeps the sheet's text as UTF-8, without a
// byte-order mark.
TEST_F(FileExport, NonAsciiTextIsWrittenAsUtf8WithoutByteOrderMark) {
  MainLines({"O0100(歯車 ｷﾞｱ)", "M30"});
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_EQ(Bytes(folder / "0100.NC"), "O0100(\xE6\xAD\xAF\xE8\xBB\x8A \xEF\xBD\xB7\xEF\xBE\x9E\xEF\xBD\xB1)\r\nM30\r\n");
}

TEST_F(FileExport, WithoutTheFormOpeningTheExportWritesNothing) {
  NcProgramFormOpener() = nullptr;
  MainLines({"O0100", "M30"});
  PickFolder(folder);
  Run("ExportMainProgram");
  EXPECT_TRUE(host.App().Dialogs().DialogCalls().empty());
  EXPECT_TRUE(FilesIn(book) == std::vector<std::string>{"NC"});
}

TEST_F(FileExport, WriteSheetColumnToFileEntryTakesItsArguments) {
  MainLines({"O0100", "M30"});
  Value f(folder.string()), sheet(kMainProgramTab), head("True"), end("False"), keep("True"), ext("MPF");
  int16_t row = 3, column = 2;
  void* args[] = {&f, &sheet, &row, &column, &head, &end, &keep, &ext};
  Value result;
  const EntryDescriptor* e = EntryTable::Find("WriteSheetColumnToFile");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->forms, "vviivvvv");
  e->invoke(&result, args);
  EXPECT_EQ(Bytes(folder / "O0100.MPF"), "%\r\nO0100\r\nM30\r\n");
}

}  // namespace
}  // namespace palvex::nc::testing
