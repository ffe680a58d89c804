// The scenario runner in this process, on a host session whose entries are linked in, so that
// a test entry can show a form modally as the library's forms will.
#include "driver/scenario_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/application.h"
#include "runtime/entry_table.h"

namespace {
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}
}  // namespace

static void DriverTest_ShowThicknessForm() {
  palvex::RunCommandFrame([] {
    auto& form = palvex::host::App().UserForms().Get("ThicknessConversionForm");
    form.Controls("TextBox1").SetValue(palvex::Value("0.05"));
    form.Show();
    // The host's modal loop has returned: the form was closed by the steps that ran meanwhile.
    Trace().push_back(std::string("after show, loaded: ") +
                      (palvex::host::App().UserForms().IsLoaded("ThicknessConversionForm") ? "yes" : "no"));
  });
}
PALVEX_REGISTER_COMMAND(DriverTest_ShowThicknessForm);

// Stands in for the form's calculate button (the resolver below binds it), so that the library's
// own handler of that button, once it exists, does not decide this test.
static void DriverTest_Calculate() {
  palvex::RunCommandFrame([] {
    auto& form = palvex::host::App().UserForms().Get("ThicknessConversionForm");
    Trace().push_back("calculate with " + form.Controls("TextBox1").Text());
    palvex::host::App().UserDialogs().MsgBox("計算しました");
  });
}
PALVEX_REGISTER_COMMAND(DriverTest_Calculate);

namespace palvex::driver {
namespace {

struct Played {
  int code;
  std::string report;
};

Played Play(const std::string& scenario) {
  headless::HostSession session;
  session.Forms().SetEntryResolver([](const std::string& name) -> const EntryDescriptor* {
    if (name == "ThicknessConversionForm_CommandButton1_Click") return EntryTable::Find("DriverTest_Calculate");
    if (name.rfind("DriverTest_", 0) == 0) return EntryTable::Find(name);
    return nullptr;  // the library's own form handlers stay out of these runs
  });
  session.Start();
  std::ostringstream report;
  ScenarioRunner runner(session, ParseScenario(scenario), {".", "/tmp"}, report);
  const int code = runner.Run();
  session.Stop();
  return {code, report.str()};
}

TEST(ScenarioParse, QuotingKeepsBlanksAndTypedApostrophes) {
  const auto steps = ParseScenario(
      "# comment\n"
      "set 'My ''big'' sheet'!C5 '0100\n"
      "set ホブ創成図!C6 \"  two blanks  \"\n"
      "set \"調整&NCプログラム出力!O20\" a b  c\n"
      "formula ホブ創成図!AB1 =IF(C5>1,\"a b\",'x')\n"
      "form NcProgramForm ComboBox_ConfigList サンプル FANUC MELDAS\n"
      "expect ホブ創成図!C9 \"歯直転位係数\" 0.5\n"
      "pick cancel\n"
      "pick \"cancel\"\n");
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].line, 2);
  EXPECT_EQ(steps[0].ref->sheet, "My 'big' sheet");
  EXPECT_EQ(steps[0].ref->address, "C5");
  EXPECT_EQ(steps[0].text, "'0100");  // typed input: the apostrophe keeps 0100 a text
  EXPECT_EQ(steps[1].text, "  two blanks  ");
  EXPECT_EQ(steps[2].ref->sheet, "調整&NCプログラム出力");
  EXPECT_EQ(steps[2].text, "a b  c");
  EXPECT_EQ(steps[3].text, "=IF(C5>1,\"a b\",'x')");
  EXPECT_EQ(steps[4].words[1], "ComboBox_ConfigList");
  EXPECT_EQ(steps[4].text, "サンプル FANUC MELDAS");
  EXPECT_EQ(steps[5].text, "歯直転位係数");
  EXPECT_EQ(steps[5].tolerance, 0.5);
  EXPECT_TRUE(steps[6].cancel);
  EXPECT_FALSE(steps[7].cancel);  // quoted, it is the path of a file named cancel
  EXPECT_EQ(steps[7].text, "cancel");
}

// What the workbook could not hold as written is refused with its line, before anything runs:
// bytes that are not UTF-8 would make the saved workbook ill-formed, a NUL would be cut there.
TEST(ScenarioParse, TextTheWorkbookCannotHoldIsRefused) {
  const struct {
    std::string text;
    int line;
    const char* reason;
  } cases[] = {
      {"open\nset ホブ創成図!C5 ab\xff\n", 2, "not UTF-8 at byte 26"},
      {"set ホブ創成図!C5 \xc0\xaf\n", 1, "not UTF-8"},          // an overlong "/"
      {"set ホブ創成図!C5 \xed\xa0\x80\n", 1, "not UTF-8"},      // a lone surrogate
      {"set ホブ創成図!C5 \xe3\x81\n", 1, "not UTF-8"},          // cut short
      {"# \xfe comment\n", 1, "not UTF-8"},
      {std::string("open\n\nset ホブ創成図!C5 a\0b\n", 33), 3, "a NUL character at byte 25"},
      {"set ホブ創成図!C5 \"abc\n", 1, "a quote \" is not closed"},
      {"form NcProgramForm TextBox1 \"x\n", 1, "a quote \" is not closed"},
      {"expect-message \"\n", 1, "a quote \" is not closed"},
  };
  for (const auto& c : cases) {
    try {
      ParseScenario(c.text);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
    }
  }
  // Japanese, emoji and a typed apostrophe are text as written.
  const auto steps = ParseScenario("set ホブ創成図!C5 歯車 \xf0\x9f\x94\xa7\nset ホブ創成図!C6 'abc\n");
  EXPECT_EQ(steps[0].text, "歯車 \xf0\x9f\x94\xa7");
  EXPECT_EQ(steps[1].text, "'abc");
}

// A picked folder is where the system writes its files, so a pick stays inside the output
// folder like every other path the run writes to.
TEST(ScenarioParse, PickedPathsStayInsideTheOutputFolder) {
  for (const char* line : {"pick /etc", "pick ../elsewhere", "pick nc/../../elsewhere", "pick \"../x y\""}) {
    try {
      ParseScenario(std::string("open\n") + line + "\n");
      ADD_FAILURE() << line << " was accepted";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.Line(), 2) << line;
      EXPECT_NE(e.Reason().find("inside the output folder"), std::string::npos) << e.Reason();
    }
  }
  const auto steps = ParseScenario("pick nc/main programs\npick tools.db\n");
  EXPECT_EQ(steps[0].text, "nc/main programs");
  EXPECT_EQ(steps[1].text, "tools.db");
}

TEST(ScenarioRunner, ModalFormRunsTheNextStepsUntilTheScenarioClosesIt) {
  Trace().clear();
  const Played played = Play(
      "call DriverTest_ShowThicknessForm\n"
      "expect ホブ創成図!C5 30\n"
      "form ThicknessConversionForm OptionButton1 True\n"
      "form ThicknessConversionForm TextBox1 0.1\n"
      "click ThicknessConversionForm CommandButton1\n"
      "expect-message 計算しました\n"
      "close-form ThicknessConversionForm\n"
      "expect ホブ創成図!C6 2\n");
  EXPECT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(Trace(), (std::vector<std::string>{"calculate with 0.1", "after show, loaded: no"}));
  EXPECT_NE(played.report.find("(form ThicknessConversionForm \"歯切時歯厚寸法の入力（取り代設定）\" is open)"),
            std::string::npos)
      << played.report;
  EXPECT_NE(played.report.find("  [3] form ThicknessConversionForm OptionButton1 True"), std::string::npos);
  // What a step shows stays under that step, indented as at the outer level.
  EXPECT_NE(played.report.find("  [2] expect ホブ創成図!C5 30\n      ok: 30\n"), std::string::npos) << played.report;
  EXPECT_NE(played.report.find("  [6] expect-message 計算しました\n      ok: shown\n"), std::string::npos);
  EXPECT_NE(played.report.find("(form ThicknessConversionForm is closed)"), std::string::npos);
  // The last step runs after the modal show returned, at the outer level again.
  EXPECT_NE(played.report.find("\n[8] expect ホブ創成図!C6 2"), std::string::npos) << played.report;
}

// A hidden sheet is reached as through the host's menu: shown, then selected and typed into.
TEST(ScenarioRunner, AHiddenSheetIsShownAndHiddenAsFromTheHostsMenu) {
  const Played hidden = Play("select グラフデータ\n");
  EXPECT_EQ(hidden.code, 1) << hidden.report;
  const Played played = Play(
      "unhide グラフデータ\n"
      "select グラフデータ\n"
      "unprotect グラフデータ\n"
      "set グラフデータ!AN12 4.5\n"
      "protect グラフデータ\n"
      "hide グラフデータ\n"
      "expect グラフデータ!AN12 4.5\n"
      "select グラフデータ\n");
  EXPECT_EQ(played.code, 1) << played.report;
  EXPECT_NE(played.report.find("[7] expect グラフデータ!AN12 4.5\n    ok: 4.5\n"), std::string::npos) << played.report;
  EXPECT_EQ(played.report.find("FAILED: "), played.report.rfind("FAILED: ")) << played.report;  // only the last select
  EXPECT_NE(played.report.find("[8] select グラフデータ\n  FAILED"), std::string::npos) << played.report;
}

TEST(ScenarioRunner, AnOpenFormsCaptionsTextsAndChecksAreChecked) {
  const Played played = Play(
      "call DriverTest_ShowThicknessForm\n"
      "expect-form ThicknessConversionForm TextBox1 0.05\n"
      "form ThicknessConversionForm OptionButton1 True\n"
      "expect-form ThicknessConversionForm OptionButton1 True\n"
      "expect-form ThicknessConversionForm TextBox1 0.5\n"
      "close-form ThicknessConversionForm\n");
  EXPECT_EQ(played.code, 1) << played.report;
  EXPECT_NE(played.report.find("[2] expect-form ThicknessConversionForm TextBox1 0.05\n      ok: 0.05"), std::string::npos)
      << played.report;
  EXPECT_NE(played.report.find("[4] expect-form ThicknessConversionForm OptionButton1 True\n      ok: True"),
            std::string::npos)
      << played.report;
  EXPECT_NE(played.report.find("ThicknessConversionForm.TextBox1 shows \"0.05\", expected \"0.5\""), std::string::npos)
      << played.report;
}

TEST(ScenarioRunner, ModalFormBlocksTheSheetsAndMustBeClosed) {
  const Played blocked = Play(
      "call DriverTest_ShowThicknessForm\n"
      "select ホブ創成図\n");
  EXPECT_EQ(blocked.code, 1);
  EXPECT_NE(blocked.report.find("the modal form ThicknessConversionForm is open; \"select\" must wait"), std::string::npos)
      << blocked.report;

  const Played leftOpen = Play("call DriverTest_ShowThicknessForm\nform ThicknessConversionForm TextBox2 1\n");
  EXPECT_EQ(leftOpen.code, 1);
  EXPECT_NE(leftOpen.report.find("the scenario ended while the modal form ThicknessConversionForm was open"),
            std::string::npos)
      << leftOpen.report;
}

TEST(ScenarioRunner, QuestionWithoutAnswerStopsTheRun) {
  const Played played = Play("call DriverTest_AskWithoutAnswer\nexpect ホブ創成図!C5 30\n");
  EXPECT_EQ(played.code, 1);
  EXPECT_NE(played.report.find("A question was shown with no answer queued"), std::string::npos) << played.report;
  EXPECT_EQ(played.report.find("[2]"), std::string::npos) << played.report;
}

// An answer queued for a question that never comes fails the run; it would otherwise be left
// for whichever question comes next.
TEST(ScenarioRunner, AnswersLeftQueuedFailTheRun) {
  struct Case {
    const char* scenario;
    const char* failure;
  };
  const Case cases[] = {
      {"answer 6\nexpect ホブ創成図!C5 30\n", "FAILED: 1 queued answer was never asked for"},
      {"answer 6\nanswer 7\npick cancel\ncall DriverTest_AskThenAnswer\n", "FAILED: 2 queued answers were never asked for"},
  };
  for (const Case& c : cases) {
    const Played played = Play(c.scenario);
    EXPECT_EQ(played.code, 1) << played.report;
    EXPECT_NE(played.report.find(c.failure), std::string::npos) << played.report;
    EXPECT_NE(played.report.find("scenario FAILED (1 failure)"), std::string::npos) << played.report;
  }
}

// The closing's question can be checked after the close; any other step has no workbook left.
TEST(ScenarioRunner, OnlyMessageChecksFollowTheClosing) {
  const Played checked = Play("answer 7\nclose\nexpect-message データベースにも現在のデータを保存しますか？\n");
  EXPECT_EQ(checked.code, 0) << checked.report;
  const Played acting = Play("answer 7\nclose\nexpect-message データベース\nselect ホブ創成図\n");
  EXPECT_EQ(acting.code, 1) << acting.report;
  EXPECT_NE(acting.report.find("steps follow the closing of the workbook"), std::string::npos) << acting.report;
}

// An expect on a block holds when every cell of it shows the value; only the stored cells are
// read, so that a whole sheet is checked in the time its filled cells take.
TEST(ScenarioRunner, ExpectOnABlockChecksEveryCellReadingOnlyTheStoredOnes) {
  struct Case {
    const char* scenario;
    int code;
    const char* line;
  };
  const Case cases[] = {
      {"expect グラフデータ!A1:XFD1048576 \"\"\n", 0, "ok: every cell shows \"\""},
      {"select ホブ創成図\nunprotect ホブ創成図\nset ホブ創成図!AA5 1\nset ホブ創成図!AB7 1.0004\n"
       "expect ホブ創成図!AA5:AB7 1 0.001\n", 1, "ホブ創成図!AA5:AB7 (4 of its cells) shows \"\""},
      {"select ホブ創成図\nunprotect ホブ創成図\nset ホブ創成図!AA5 1\nset ホブ創成図!AB7 2\n"
       "expect ホブ創成図!AA1:XFD1048576 1\n", 1, "ホブ創成図!AB7 shows \"2\", expected \"1\""},
      {"select ホブ創成図\nunprotect ホブ創成図\nset ホブ創成図!AA5 1\nset ホブ創成図!AA6 1\n"
       "expect ホブ創成図!AA5:AA6 1\n", 0, "ok: every cell shows \"1\""},
  };
  for (const Case& c : cases) {
    const Played played = Play(c.scenario);
    EXPECT_EQ(played.code, c.code) << played.report;
    EXPECT_NE(played.report.find(c.line), std::string::npos) << played.report;
  }
}

// The report keeps the order in which things happened: a box shown while an entry ran comes
// before that entry's result.
TEST(ScenarioRunner, BoxesShownDuringACallComeBeforeItsResult) {
  const Played played = Play("answer 6\ncall DriverTest_AskThenAnswer\n");
  EXPECT_EQ(played.code, 0) << played.report;
  const size_t box = played.report.find("| 続けますか？");
  const size_t result = played.report.find("= 42");
  ASSERT_NE(box, std::string::npos) << played.report;
  ASSERT_NE(result, std::string::npos) << played.report;
  EXPECT_LT(box, result) << played.report;
}

TEST(ScenarioRunner, AnsweredQuestionAndPickedFileAreReported) {
  const Played played = Play("answer 7\npick cancel\ncall DriverTest_AskWithoutAnswer\n");
  EXPECT_EQ(played.code, 0) << played.report;
  EXPECT_NE(played.report.find("message box (Yes/No, question, title \"確認\")\n    | 続けますか？\n    -> No"),
            std::string::npos)
      << played.report;
  EXPECT_NE(played.report.find("file dialog, starting at \"/tmp/\" -> cancelled"), std::string::npos) << played.report;
}

// A date under a date format shows as the format says, as a client shows it: "yyyy/m/d" drops
// the leading zeros that the general date form keeps.
TEST(ScenarioRunner, DatesShowThroughTheirCellsDateFormats) {
  const Played played = Play(
      "select 保管ジョブ\n"
      "set 保管ジョブ!C14 2024/01/02\n"
      "set 保管ジョブ!D14 2024/11/30 9:05:07\n"
      "expect 保管ジョブ!C14 2024/1/2\n"
      "print 保管ジョブ!C14:D14\n");
  EXPECT_EQ(played.code, 0) << played.report;
  EXPECT_NE(played.report.find("C14\t2024/1/2\nD14\t2024/11/30 9:05:07\n"), std::string::npos) << played.report;
}

// Standing in a cell is what the pickers and other commands of the active cell read.
TEST(ScenarioRunner, SelectingACellMakesItTheActiveCellOfTheSheetInFront) {
  const Played played = Play(
      "select ホブ創成図\n"
      "select ホブ創成図!C5\n"
      "call DriverTest_ActiveCell\n"
      "select 'ホブ創成図'!E7:F9\n"
      "call DriverTest_ActiveCell\n");
  EXPECT_EQ(played.code, 0) << played.report;
  EXPECT_NE(played.report.find("call DriverTest_ActiveCell\n    = ホブ創成図!$C$5\n"), std::string::npos) << played.report;
  EXPECT_NE(played.report.find("call DriverTest_ActiveCell\n    = ホブ創成図!$E$7\n"), std::string::npos) << played.report;
  const Played elsewhere = Play("select ホブ創成図\nselect 保管ジョブ!C5\ncall DriverTest_ActiveCell\n");
  EXPECT_EQ(elsewhere.code, 1) << elsewhere.report;
  EXPECT_EQ(elsewhere.report.find("call DriverTest_ActiveCell"), std::string::npos) << elsewhere.report;
  EXPECT_THROW(ParseScenario("select ホブ創成図!\n"), ScenarioError);
}

}  // namespace
}  // namespace palvex::driver

static void DriverTest_ActiveCell(palvex::Value* result) {
  palvex::RunFunctionFrame(result, [] {
    auto& app = palvex::host::App();
    return palvex::Value(app.ActiveSheet().Name() + "!" + app.ActiveCell()->Address());
  });
}
PALVEX_REGISTER_FUNCTION(DriverTest_ActiveCell);

static void DriverTest_AskWithoutAnswer() {
  palvex::RunCommandFrame([] {
    auto& dialogs = palvex::host::App().UserDialogs();
    if (dialogs.MsgBox("続けますか？", 36, std::string("確認")) == 6) return;
    dialogs.PickFile("/tmp/");
  });
}
PALVEX_REGISTER_COMMAND(DriverTest_AskWithoutAnswer);

static void DriverTest_AskThenAnswer(palvex::Value* result) {
  palvex::RunFunctionFrame(result, [] {
    const int32_t answer = palvex::host::App().UserDialogs().MsgBox("続けますか？", 36, std::string("確認"));
    return palvex::Value(answer == 6 ? 42.0 : 0.0);
  });
}
PALVEX_REGISTER_FUNCTION(DriverTest_AskThenAnswer);
