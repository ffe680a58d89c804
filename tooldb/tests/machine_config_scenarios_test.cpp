// The machine configurations through the NC-program form's buttons and the menu's command,
// played as scenarios on a real SQLite tool database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tooldb/db_access.h"
#include "tooldb/tests/config_scenario.h"

namespace palvex::tooldb::testing {
namespace {

constexpr const char* kAbsentSelect = "データベースに、この「設備（設定）リスト」 は存在しません。\r\nリストから選択して下さい。";
constexpr const char* kPresentRename = "データベースに、この「設備（設定）リスト」 が存在します。\r\n名称を変更して下さい。";
constexpr const char* kAbsentClearOnly = "データベースに、この「設備（設定）リスト」 は存在しません。\r\n入力値のみ消去しますか？";
constexpr const char* kInterrupted = "処理を中断します";

const FormSnapshot& Last(const char* event) {
  for (auto it = Snapshots().rbegin(); it != Snapshots().rend(); ++it)
    if (it->event == event) return *it;
  ADD_FAILURE() << "no snapshot after " << event;
  static FormSnapshot none;
  return none;
}

// The stored names in the order the database returns them.
std::vector<std::string> StoredNames(ConfigScenario& sc) {
  std::vector<std::string> names;
  for (const auto& row : sc.Rows("SELECT POST_NAME FROM POST_PROGRAM;")) names.push_back(row.at("POST_NAME"));
  return names;
}

TEST(MachineConfigScenario, MenuOpensTheConfigurationPageModalWithTheAB24Configuration) {
  ConfigScenario sc;
  const Played played = sc.Play(
      "set メニュー画面!AB24 サンプル SIEMENS\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      "answer 7\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(played.code, 0) << played.report;
  const FormSnapshot& s = Last("NcProgramForm_QueryClose");
  EXPECT_EQ(s.shown.at("ComboBox_ConfigList"), "サンプル SIEMENS");
  EXPECT_EQ(s.lists.at("ComboBox_ConfigList"), StoredNames(sc));
  EXPECT_EQ(StoredNames(sc).size(), 5u);
  EXPECT_EQ(s.shown.at("TextBox_PP1"), "L9001");
  EXPECT_EQ(s.shown.at("TextBox_C13"), "L3013");
  EXPECT_EQ(s.shown.at("TextBox_T9"), "T21");
  EXPECT_EQ(s.shown.at("TextBox_O9"), "21");
  EXPECT_EQ(s.shown.at("TextBox_P1"), "3000");
  EXPECT_EQ(s.shown.at("ComboBox15"), "SPF");
  EXPECT_EQ(s.shown.at("ComboBox16"), "SIEMENS");
  EXPECT_EQ(s.shown.at("ComboBox17"), "SIEMENS R500");
  EXPECT_EQ(s.captions.at("ToggleButton1"), "OFF");
  EXPECT_FALSE(s.visible.at("TextBox_PC"));
  EXPECT_FALSE(s.visible.at("Label111"));
  EXPECT_EQ(s.shown.at("MultiPage1"), "1");
  EXPECT_FALSE(s.page0Visible);
  // Closing asks about the changed name; No keeps K22.
  ASSERT_EQ(sc.Boxes().size(), 1u);
  EXPECT_EQ(sc.Boxes()[0].prompt,
            "設備（設定）リスト が  「サンプル SIEMENS」　に変更されています。\r\n初期設定を更新しても良いですか？");
  EXPECT_EQ(sc.Boxes()[0].buttons, 36);
  EXPECT_EQ(sc.Boxes()[0].title, std::optional<std::string>("確認"));
  EXPECT_EQ(vb::CStr(sc.App().Book().Sheet("DB連携保存").Range("K22")->GetValue()), "サンプル FANUC MELDAS");
  EXPECT_TRUE(sc.App().Book().Sheet("DB連携保存").ProtectContents());
  EXPECT_FALSE(sc.Session().Forms().IsLoaded("NcProgramForm"));
}

TEST(MachineConfigScenario, LoadAddUpdateDeleteWithEveryBranchAndAnswer) {
  ConfigScenario sc;
  sc.Play("");
  const auto osp = sc.Config("サンプル OSP");
  const auto sampleNames = StoredNames(sc);
  const Played played = sc.PlayMore(
      "set メニュー画面!AB24 サンプル FANUC MELDAS\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      // load: absent, then present
      "form NcProgramForm ComboBox_ConfigList 存在しない設備\n"
      "click NcProgramForm CommandButton_ConfigLoad\n"
      "form NcProgramForm ComboBox_ConfigList サンプル OSP\n"
      "click NcProgramForm CommandButton_ConfigLoad\n"
      // add: present, then a new name holding an apostrophe
      "click NcProgramForm CommandButton_ConfigAdd\n"
      "form NcProgramForm ComboBox_ConfigList M'C-1 OSP\n"
      "click NcProgramForm CommandButton_ConfigAdd\n"
      // update: No, absent, Yes
      "form NcProgramForm TextBox_PP1 OCHANGED\n"
      "answer 7\n"
      "click NcProgramForm CommandButton_ConfigUpdate\n"
      "form NcProgramForm ComboBox_ConfigList ないもの\n"
      "click NcProgramForm CommandButton_ConfigUpdate\n"
      "form NcProgramForm ComboBox_ConfigList M'C-1 OSP\n"
      "form NcProgramForm ToggleButton3 True\n"
      "answer 6\n"
      "click NcProgramForm CommandButton_ConfigUpdate\n"
      // delete: absent No, absent Yes, present No, present Yes
      "form NcProgramForm ComboBox_ConfigList ないもの\n"
      "answer 7\n"
      "click NcProgramForm CommandButton_ConfigDelete\n"
      "answer 6\n"
      "click NcProgramForm CommandButton_ConfigDelete\n"
      "form NcProgramForm ComboBox_ConfigList M'C-1 OSP\n"
      "answer 7\n"
      "click NcProgramForm CommandButton_ConfigDelete\n"
      "answer 6\n"
      "click NcProgramForm CommandButton_ConfigDelete\n"
      "answer 7\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(played.code, 0) << played.report;
  const std::string updateQuestion = "データベース内の 「M'C-1 OSP」 のデータを\r\n本当に更新しても良いですか？";
  const std::string deleteQuestion = "データベース内の 「M'C-1 OSP」 のデータを\r\n本当に削除しても良いですか？";
  const std::vector<std::string> expected = {
      kAbsentSelect,
      kPresentRename,
      "データベースに 「M'C-1 OSP」 を追加しました。",
      "データベース内の 「M'C-1 OSP」 のデータを\r\n本当に更新しても良いですか？",
      kInterrupted,
      kAbsentSelect,
      updateQuestion,
      "正常にデータ更新しました",
      kAbsentClearOnly,
      kInterrupted,
      kAbsentClearOnly,
      "入力値のみ消去を行います。",
      deleteQuestion,
      kInterrupted,
      deleteQuestion,
      "データベースから 「M'C-1 OSP」 を削除しました。",
      "設備（設定）リスト が  「」　に変更されています。\r\n初期設定を更新しても良いですか？"};
  EXPECT_EQ(sc.Prompts(), expected);
  for (const auto& b : sc.Boxes())
    if (b.buttons == 36) {
      EXPECT_EQ(b.title, std::optional<std::string>("確認"));
    } else {
      EXPECT_EQ(b.buttons, 0) << b.prompt;
      EXPECT_FALSE(b.title) << b.prompt;
    }

  const auto& snaps = Snapshots();
  // The first load found nothing and changed nothing; the second loaded the OSP row.
  ASSERT_GE(snaps.size(), 2u);
  EXPECT_EQ(snaps.at(0).shown.at("TextBox_PP1"), "O9001");
  EXPECT_EQ(snaps.at(1).shown.at("TextBox_PP1"), "OBGNPG");
  EXPECT_EQ(snaps.at(1).captions.at("ToggleButton1"), "ON");
  EXPECT_TRUE(snaps.at(1).visible.at("TextBox_PC"));
  ASSERT_EQ(snaps.size(), 12u);
  // After the add the list offers the new name once, after the stored ones.
  std::vector<std::string> withNew = sampleNames, listed = snaps.at(3).lists.at("ComboBox_ConfigList");
  withNew.push_back("M'C-1 OSP");
  std::sort(withNew.begin(), withNew.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, withNew);
  EXPECT_EQ(snaps.at(3).shown.at("ComboBox_ConfigList"), "M'C-1 OSP");
  // The clear-only branch empties the name and the text inputs and keeps switches and lists.
  const FormSnapshot& cleared = snaps.at(8);
  EXPECT_EQ(cleared.shown.at("ComboBox_ConfigList"), "");
  for (const char* c : {"TextBox_PP1", "TextBox_PP6", "TextBox_C1", "TextBox_T13", "TextBox_O7", "TextBox_P10"})
    EXPECT_EQ(cleared.shown.at(c), "") << c;
  EXPECT_EQ(cleared.shown.at("ComboBox14"), "MIN");
  EXPECT_EQ(cleared.shown.at("ToggleButton3"), "True");
  // The final delete leaves the list without the name and the inputs empty.
  const FormSnapshot& deleted = snaps.at(10);
  EXPECT_EQ(deleted.lists.at("ComboBox_ConfigList"), sampleNames);
  EXPECT_EQ(deleted.shown.at("TextBox_C1"), "");

  // The stored configurations: the sample rows untouched, the added one gone again.
  EXPECT_EQ(sc.Config("サンプル OSP"), osp);
  EXPECT_TRUE(sc.Config("M'C-1 OSP").empty());
  EXPECT_EQ(sc.Rows("SELECT POST_NAME FROM POST_PROGRAM;").size(), 5u);
}

TEST(MachineConfigScenario, AnAddedConfigurationHoldsEveryControlAndAQuotedNameRoundTrips) {
  ConfigScenario sc;
  const Played played = sc.Play(
      "set メニュー画面!AB24 サンプル FANUC MELDAS\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      "form NcProgramForm ComboBox_ConfigList M'C-1 \"5X\"\n"
      "form NcProgramForm TextBox_PP3 O'9003\n"
      "form NcProgramForm ToggleButton2 False\n"
      "form NcProgramForm ToggleButton3 True\n"
      "click NcProgramForm CommandButton_ConfigAdd\n"
      "form NcProgramForm ComboBox_ConfigList サンプル OSP\n"
      "click NcProgramForm CommandButton_ConfigLoad\n"
      "form NcProgramForm ComboBox_ConfigList M'C-1 \"5X\"\n"
      "click NcProgramForm CommandButton_ConfigLoad\n"
      "answer 7\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(played.code, 0) << played.report;
  auto stored = sc.Config("M'C-1 \"5X\"");
  auto loaded = sc.Config("サンプル FANUC MELDAS");
  ASSERT_FALSE(stored.empty());
  // Both switches are turned away from what the loaded configuration holds.
  ASSERT_EQ(loaded.at("PEndPercent"), "True");
  ASSERT_EQ(loaded.at("outputfileO"), "False");
  EXPECT_EQ(stored.at("BIGINING_OF_PROGRAM"), "O9001");
  EXPECT_EQ(stored.at("BIGINING_OF_PROCESSING"), "O'9003");
  EXPECT_EQ(stored.at("PEndPercent"), "False");
  EXPECT_EQ(stored.at("outputfileO"), "True");
  // Every other column is the loaded configuration's.
  for (const auto& [column, value] : loaded) {
    if (column != "POST_NAME" && column != "BIGINING_OF_PROCESSING" && column != "PEndPercent" && column != "outputfileO") {
      EXPECT_EQ(stored.at(column), value) << column;
    }
  }
  const FormSnapshot& reloaded = Snapshots().at(2);
  EXPECT_EQ(reloaded.shown.at("TextBox_PP3"), "O'9003");
  EXPECT_EQ(reloaded.captions.at("ToggleButton3"), "ON");
  EXPECT_EQ(reloaded.captions.at("ToggleButton2"), "OFF");
  EXPECT_EQ(sc.Prompts().front(), "データベースに 「M'C-1 \"5X\"」 を追加しました。");
}

// The two "%" switches are separate columns: head on with end off survives a load and an update
// unchanged, neither switch taking the other's value.
TEST(MachineConfigScenario, HeadPercentOnAndEndPercentOffAreLoadedAndStoredBack) {
  ConfigScenario sc(std::vector<std::pair<std::string, std::string>>{
      {"head-only.sql", "UPDATE POST_PROGRAM SET PHeadPercent = 1, PEndPercent = 0 WHERE POST_NAME = 'サンプル OSP';\n"}});
  sc.Play("", "head-only.sql");
  const auto before = sc.Config("サンプル OSP");
  ASSERT_EQ(before.at("PHeadPercent"), "True");
  ASSERT_EQ(before.at("PEndPercent"), "False");
  const Played played = sc.PlayMore(
      "set メニュー画面!AB24 サンプル OSP\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      "answer 6\n"
      "click NcProgramForm CommandButton_ConfigUpdate\n"
      "answer 7\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(played.code, 0) << played.report;
  const FormSnapshot& updated = Last("NcProgramForm_CommandButton_ConfigUpdate_Click");
  EXPECT_EQ(updated.shown.at("ToggleButton1"), "True");
  EXPECT_EQ(updated.shown.at("ToggleButton2"), "False");
  EXPECT_EQ(updated.captions.at("ToggleButton1"), "ON");
  EXPECT_EQ(updated.captions.at("ToggleButton2"), "OFF");
  EXPECT_EQ(sc.Prompts().at(1), "正常にデータ更新しました");
  EXPECT_EQ(sc.Config("サンプル OSP"), before);
}

// Statement 4 of the write-back refuses a marker value: the whole write is undone and the
// database's description is shown, then written with the failing statement.
TEST(MachineConfigScenario, AFailureInTheFourthStatementRollsBackTheUpdateAndTheAdd) {
  ConfigScenario sc(std::vector<std::pair<std::string, std::string>>{
      {"refuse-marker.sql",
       "CREATE TRIGGER refuse_marker BEFORE UPDATE OF offsetNumR6 ON POST_PROGRAM "
       "WHEN NEW.offsetNumR6 = 'FAIL' BEGIN SELECT RAISE(ABORT, 'offset marker refused'); END;\n"}});
  sc.Play("", "refuse-marker.sql");
  const auto before = sc.Config("サンプル OSP");
  const Played played = sc.PlayMore(
      "set メニュー画面!AB24 サンプル OSP\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      "form NcProgramForm TextBox_PP1 CHANGED\n"
      "form NcProgramForm TextBox_C1 O9999\n"
      "form NcProgramForm TextBox_O1 FAIL\n"
      "answer 6\n"
      "click NcProgramForm CommandButton_ConfigUpdate\n"
      "form NcProgramForm ComboBox_ConfigList 新しい設備\n"
      "click NcProgramForm CommandButton_ConfigAdd\n"
      "answer 7\n"
      "close-form NcProgramForm\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Config("サンプル OSP"), before);
  EXPECT_TRUE(sc.Config("新しい設備").empty());
  const auto prompts = sc.Prompts();
  ASSERT_EQ(prompts.size(), 4u);
  EXPECT_NE(prompts[1].find("offset marker refused"), std::string::npos) << prompts[1];
  EXPECT_NE(prompts[2].find("offset marker refused"), std::string::npos) << prompts[2];
  // Debug output: statement 2 with its values, the description, the failing statement 4.
  const auto& debug = sc.App().DebugLines();
  ASSERT_GE(debug.size(), 3u);
  EXPECT_EQ(debug[0].rfind("UPDATE POST_PROGRAM SET coordPR6 = ?, coordPR5 = ?", 0), 0u) << debug[0];
  EXPECT_NE(debug[0].find("O9999, O2002"), std::string::npos) << debug[0];
  EXPECT_EQ(debug[1], prompts[1]);
  EXPECT_EQ(debug[2].rfind("UPDATE POST_PROGRAM SET offsetNumR6 = ?", 0), 0u) << debug[2];
  EXPECT_EQ(debug.back().rfind("UPDATE POST_PROGRAM SET offsetNumR6 = ?", 0), 0u) << debug.back();
  // The menu's list still holds each stored name once.
  EXPECT_EQ(Snapshots().back().lists.at("ComboBox_ConfigList"), StoredNames(sc));
}

TEST(MachineConfigScenario, DirectAddsOfAStoredOrAnEmptyNameAreRefusedAndRolledBack) {
  ConfigScenario sc;
  const Played played = sc.Play(
      "call OpenNcProgramForm\n"
      "form NcProgramForm ComboBox_ConfigList サンプル OSP\n"
      "call AddPostConfig\n"
      "form NcProgramForm ComboBox_ConfigList \"\"\n"
      "call AddPostConfig\n"
      "call PostNameExists 'サンプル OSP'\n"
      "call PostNameExists 'サンプル osp'\n"
      "call PostNameExists 'サンプル OSP '\n");
  ASSERT_EQ(played.code, 0) << played.report;
  const auto prompts = sc.Prompts();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_NE(prompts[0].find("UNIQUE"), std::string::npos) << prompts[0];
  EXPECT_EQ(prompts[1], "設備（設定）リスト の名称がありません。");
  EXPECT_EQ(sc.Rows("SELECT POST_NAME FROM POST_PROGRAM;").size(), 5u);
  EXPECT_EQ(sc.Config("サンプル OSP").at("BIGINING_OF_PROGRAM"), "OBGNPG");
  // The worksheet entry answers the exact comparison.
  EXPECT_NE(played.report.find("call PostNameExists 'サンプル OSP'\n    = TRUE"), std::string::npos) << played.report;
  EXPECT_NE(played.report.find("call PostNameExists 'サンプル osp'\n    = FALSE"), std::string::npos);
  EXPECT_NE(played.report.find("call PostNameExists 'サンプル OSP '\n    = FALSE"), std::string::npos);
}

// Called directly, an update or delete of no name is refused like an add: even a stored row
// without a name is neither overwritten nor removed, and no success is reported.
TEST(MachineConfigScenario, DirectUpdatesAndDeletesOfAnEmptyNameAreRefused) {
  ConfigScenario sc(std::vector<std::pair<std::string, std::string>>{
      {"unnamed.sql", "INSERT INTO POST_PROGRAM (POST_NAME, BIGINING_OF_PROGRAM) VALUES ('', 'O7777');\n"}});
  sc.Play("", "unnamed.sql");
  const auto before = sc.Rows("SELECT * FROM POST_PROGRAM;");
  ASSERT_EQ(before.size(), 6u);
  const Played played = sc.PlayMore(
      "call OpenNcProgramForm\n"
      "form NcProgramForm ComboBox_ConfigList サンプル OSP\n"
      "click NcProgramForm CommandButton_ConfigLoad\n"
      "form NcProgramForm ComboBox_ConfigList \"\"\n"
      "call UpdatePostConfig\n"
      "call DeletePostConfig\n");
  ASSERT_EQ(played.code, 0) << played.report;
  const std::string refused = "設備（設定）リスト の名称がありません。";
  EXPECT_EQ(sc.Prompts(), (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(sc.Rows("SELECT * FROM POST_PROGRAM;"), before);
  EXPECT_EQ(sc.Control("TextBox_PP1").Text(), "OBGNPG");  // the refused delete cleared nothing
  EXPECT_FALSE(DbAccess().dbConnection);
}

TEST(MachineConfigScenario, AnEmptyToolDatabasePathIsReportedAndCreatesNoFile) {
  ConfigScenario sc;
  const Played played = sc.Play(
      "set メニュー画面!K24 \"\"\n"
      "call OpenNcProgramForm\n"
      "call OpenMachineConfigPage\n"
      "call UpdatePostConfig\n"
      "call PostNameExists 'サンプル OSP'\n"
      "set メニュー画面!K24 " + sc.DatabasePath() + ".missing\n"
      "call AddPostConfig\n");
  ASSERT_EQ(played.code, 0) << played.report;
  // The form's opener and the menu command have no handler: their entries report the failure;
  // the writer reports it itself, once.
  const std::string noPath = "データベースファイルが メニュー画面 の K24 に指定されていません。";
  const auto prompts = sc.Prompts();
  ASSERT_EQ(prompts.size(), 4u);
  EXPECT_EQ(prompts[0].rfind("OpenNcProgramForm", 0), 0u) << prompts[0];
  EXPECT_NE(prompts[0].find(noPath), std::string::npos) << prompts[0];
  EXPECT_EQ(prompts[1].rfind("OpenMachineConfigPage", 0), 0u) << prompts[1];
  EXPECT_EQ(prompts[2], noPath);
  EXPECT_FALSE(prompts[3].empty());
  EXPECT_EQ(prompts[3].find("AddPostConfig"), std::string::npos) << prompts[3];
  EXPECT_FALSE(std::filesystem::exists(sc.DatabasePath() + ".missing"));
  EXPECT_NE(played.report.find("#VALUE!"), std::string::npos) << played.report;
  EXPECT_FALSE(DbAccess().dbConnection);
  EXPECT_FALSE(DbAccess().dbRecordset);
}

}  // namespace
}  // namespace palvex::tooldb::testing
