// The buttons of the tool record forms with every branch, question and answer, and the record
// operations behind them, played on a real tool database.
#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include "runtime/runtime_error.h"
#include "tooldb/db_access.h"
#include "tooldb/tests/tool_forms_scenario.h"
#include "tooldb/tool_record_forms.h"

namespace palvex::tooldb::testing {
namespace {

using Strings = std::vector<std::string>;
using Sql = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kAbsent = "データベースに、この「名称・型式」 は存在しません。\r\nリストから選択して下さい。";
constexpr const char* kPresent = "データベースに、この「名称・型式」 が存在します。\r\n名称を変更して下さい。";
constexpr const char* kConfirmClear = "データベースに、この「名称・型式」 は存在しません。\r\n入力値のみ消去しますか？";
constexpr const char* kClearing = "入力値のみ消去を行います。";
constexpr const char* kCancelled = "処理を中断します";
constexpr const char* kUpdated = "正常にデータ更新しました";

const char* kEndMillBoxes[] = {"ComboBox1", "ComboBox2", "ComboBox3", "TextBox1", "TextBox2", "TextBox3",
                               "TextBox4",  "TextBox5",  "TextBox6",  "TextBox7", "TextBox8"};

std::string Confirm(const std::string& model, const char* verb) {
  return "データベース内の 「" + model + "」 のデータを\r\n本当に" + verb + "しても良いですか？";
}

// The end-mill form opened on the roughing sheet.
Played OpenEndMillForm(ToolFormsScenario& sc) { return sc.Play("select 粗加工\ncall PickEndMill\n"); }

std::string TypeEndMill(const std::string& model, const Strings& values) {
  std::string steps = "form EndMillForm ComboBox1 " + model + "\n";
  for (size_t i = 0; i < values.size(); ++i) steps += std::string("form EndMillForm ") + kEndMillBoxes[i + 1] + " " + values[i] + "\n";
  return steps;
}

TEST(ToolRecordForms, AnEmptyModelBoxMakesEveryRecordButtonDoNothing) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  DbAccess().sqlText = "untouched";
  const Played played = sc.PlayMore(
      "click EndMillForm CommandButton1\nclick EndMillForm CommandButton2\n"
      "click EndMillForm CommandButton3\nclick EndMillForm CommandButton4\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_TRUE(sc.Prompts().empty());
  EXPECT_EQ(DbAccess().sqlText, "untouched");  // the database was not opened
  EXPECT_FALSE(RecordAbsent(EndMillTable()));
}

TEST(ToolRecordForms, LoadShowsTheStoredRowOrTellsThatTheModelIsAbsent) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  const Played played = sc.PlayMore(
      "form EndMillForm ComboBox1 EM-NONE\nclick EndMillForm CommandButton1\n"
      "form EndMillForm TextBox8 stale\nform EndMillForm ComboBox1 EM-R1.0-T2.5\nclick EndMillForm CommandButton1\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Prompts(), Strings{kAbsent});
  EXPECT_EQ(sc.Boxes()[0].buttons, 0);
  EXPECT_FALSE(sc.Boxes()[0].title.has_value());
  const Strings shown = {"EM-R1.0-T2.5", "テーパーエンドミル", "工具メーカーB", "1", "2.5", "15", "20", "85", "10", "5000", "300"};
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(sc.Shown(kEndMillForm, kEndMillBoxes[i]), shown[i]) << kEndMillBoxes[i];
  EXPECT_FALSE(RecordAbsent(EndMillTable()));  // the absent check of the first load was reset
}

TEST(ToolRecordForms, AddStoresANewModelAsTextAndRefusesAStoredOne) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  const Played played = sc.PlayMore(
      TypeEndMill("EM-R0.4-T1.0", {"ラジアスエンドミル", "工具メーカーA", "0.40", "1.0", "7", "9", "90", "6", "10000", "330"}) +
      "click EndMillForm CommandButton2\n"
      "form EndMillForm ComboBox1 EM-R1.0-T2.0\nclick EndMillForm CommandButton2\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Prompts(), (Strings{"データベースに 「EM-R0.4-T1.0」 を追加しました。", kPresent}));
  const auto rows = sc.Rows("SELECT * FROM ENDMIL WHERE model = ?;", {Value("EM-R0.4-T1.0")});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("type"), "ラジアスエンドミル");
  EXPECT_EQ(rows[0].at("taperAng"), "7");
  EXPECT_EQ(rows[0].at("feed"), "330");
  EXPECT_EQ(sc.Rows("SELECT * FROM ENDMIL;").size(), 7u);
  // The refill lists the new model; the refused add kept the boxes.
  const Strings models = sc.List(kEndMillForm, "ComboBox1");
  EXPECT_EQ(std::count(models.begin(), models.end(), "EM-R0.4-T1.0"), 1);
  EXPECT_EQ(sc.Shown(kEndMillForm, "TextBox8"), "330");
  EXPECT_EQ(sc.Rows("SELECT * FROM ENDMIL WHERE model = 'EM-R1.0-T2.0';")[0].at("feed"), "350");
}

TEST(ToolRecordForms, UpdateAsksAndWritesEveryColumnOnlyOnYes) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  const auto before = sc.Rows("SELECT * FROM ENDMIL WHERE model = 'EM-R0.3-T0.8';");
  const Played played = sc.PlayMore(
      "form EndMillForm ComboBox1 EM-NONE\nclick EndMillForm CommandButton3\n"
      "form EndMillForm ComboBox1 EM-R0.3-T0.8\nclick EndMillForm CommandButton1\n"
      "form EndMillForm TextBox8 260\nanswer 7\nclick EndMillForm CommandButton3\n"
      "answer 6\nclick EndMillForm CommandButton3\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Prompts(), (Strings{kAbsent, Confirm("EM-R0.3-T0.8", "更新"), kCancelled, Confirm("EM-R0.3-T0.8", "更新"), kUpdated}));
  EXPECT_EQ(sc.Boxes()[1].buttons, 36);
  EXPECT_EQ(sc.Boxes()[1].title, std::optional<std::string>("確認"));
  auto after = sc.Rows("SELECT * FROM ENDMIL WHERE model = 'EM-R0.3-T0.8';");
  EXPECT_EQ(after[0].at("feed"), "260");
  after[0]["feed"] = before[0].at("feed");
  EXPECT_EQ(after, before);  // every other column written back unchanged
}

// The update refills the form's lists, so that a changed value is offered by its filter at once.
TEST(ToolRecordForms, AnUpdatedValueIsOfferedByItsFilterList) {
  struct Case {
    const char* sheet;
    const char* picker;
    const char* form;
    const char* model;
    const char* box;
    const char* filter;
    const char* query;  // the filter's values as the database holds them after the update
    const char* changed;
  };
  const Case cases[] = {
      {"粗加工", "PickEndMill", kEndMillForm, "EM-R0.3-T0.8", "TextBox1", "ComboBox6",
       "SELECT DISTINCT noseR AS v FROM ENDMIL ORDER BY noseR;", "0.75"},
      {"粗加工", "PickEndMill", kEndMillForm, "EM-R0.3-T0.8", "TextBox2", "ComboBox7",
       "SELECT DISTINCT topland AS v FROM ENDMIL ORDER BY topland;", "3.25"},
      {"ﾃﾞｨｽｸｶｯﾀｰ創成図", "PickDiskCutter", kDiskCutterForm, "DC-63-R0.5", "TextBox_d5", "ComboBox7",
       "SELECT DISTINCT cutDia AS v FROM DISK ORDER BY cutDia;", "71"},
      {"ﾃﾞｨｽｸｶｯﾀｰ創成図", "PickDiskCutter", kDiskCutterForm, "DC-63-R0.5", "TextBox_d1", "ComboBox6",
       "SELECT DISTINCT noseR AS v FROM DISK ORDER BY noseR;", "0.8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.box + " " + c.changed);
    ToolFormsScenario sc;
    const std::string form = c.form;
    ASSERT_EQ(sc.Play(std::string("select ") + c.sheet + "\ncall " + c.picker + "\nform " + form + " ComboBox1 " +
                      c.model + "\nclick " + form + " CommandButton1\n")
                  .code,
              0);
    const Strings before = sc.List(c.form, c.filter);
    ASSERT_EQ(std::count(before.begin(), before.end(), c.changed), 0);
    const Played played =
        sc.PlayMore("form " + form + " " + c.box + " " + c.changed + "\nanswer 6\nclick " + form + " CommandButton3\n");
    ASSERT_EQ(played.code, 0) << played.report;
    EXPECT_EQ(sc.Prompts().back(), kUpdated);
    Strings offered = {"全て"};
    for (const std::string& v : sc.Column(c.query, "v")) offered.push_back(v);
    EXPECT_EQ(sc.List(c.form, c.filter), offered);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), c.changed), 1);
    EXPECT_EQ(sc.Shown(c.form, c.filter), "全て");
    EXPECT_EQ(sc.Shown(c.form, "ComboBox1"), c.model);  // the refill keeps the boxes' text
  }
}

TEST(ToolRecordForms, DeleteOfAnAbsentModelOffersToClearTheInputsOnly) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  const Played played = sc.PlayMore(
      TypeEndMill("EM-NONE", {"ボールエンドミル", "工具メーカーA", "0.2"}) +
      "answer 7\nclick EndMillForm CommandButton4\n"
      "answer 6\nclick EndMillForm CommandButton4\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Prompts(), (Strings{kConfirmClear, kCancelled, kConfirmClear, kClearing}));
  for (const char* box : kEndMillBoxes) EXPECT_EQ(sc.Shown(kEndMillForm, box), "") << box;
  EXPECT_EQ(sc.Rows("SELECT * FROM ENDMIL;").size(), 6u);
}

TEST(ToolRecordForms, DeleteOfAStoredModelWhileFilteredRemovesItsRowAndShowsAllAgain) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  const Played played = sc.PlayMore(
      "form EndMillForm ComboBox5 工具メーカーB\nform EndMillForm ComboBox6 1\n"
      "form EndMillForm ComboBox1 EM-R1.0-T2.5\nclick EndMillForm CommandButton1\n"
      "answer 7\nclick EndMillForm CommandButton4\n"
      "answer 6\nclick EndMillForm CommandButton4\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Prompts(), (Strings{Confirm("EM-R1.0-T2.5", "削除"), kCancelled, Confirm("EM-R1.0-T2.5", "削除"),
                                   "データベースから 「EM-R1.0-T2.5」 を削除しました。"}));
  EXPECT_TRUE(sc.Rows("SELECT * FROM ENDMIL WHERE model = 'EM-R1.0-T2.5';").empty());
  EXPECT_EQ(sc.Rows("SELECT * FROM ENDMIL;").size(), 5u);
  for (const char* filter : {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"})
    EXPECT_EQ(sc.Shown(kEndMillForm, filter), "全て") << filter;
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox1"), sc.Column("SELECT model FROM ENDMIL;", "model"));
  for (const char* box : kEndMillBoxes) EXPECT_EQ(sc.Shown(kEndMillForm, box), "") << box;
}

TEST(ToolRecordForms, AModelWithAnApostropheIsAddedShownUpdatedAndDeletedLikeAnyOther) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select 粗加工\ncall PickDiskCutter\n").code, 0);
  const std::string model = "DC-O'Brien's 80";
  const Played played = sc.PlayMore(
      "form DiskCutterForm ComboBox1 " + model + "\nform DiskCutterForm TextBox_d5 80\nform DiskCutterForm TextBox_d11 170\n"
      "click DiskCutterForm CommandButton2\n"
      "form DiskCutterForm TextBox_d11 \"\"\nclick DiskCutterForm CommandButton1\n"
      "form DiskCutterForm TextBox_d11 160\nanswer 6\nclick DiskCutterForm CommandButton3\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Shown(kDiskCutterForm, "TextBox_d5"), "80");
  EXPECT_EQ(sc.Rows("SELECT feed FROM DISK WHERE model = ?;", {Value(model)}).at(0).at("feed"), "160");
  ASSERT_EQ(sc.PlayMore("answer 6\nclick DiskCutterForm CommandButton4\n").code, 0);
  EXPECT_TRUE(sc.Rows("SELECT * FROM DISK WHERE model = ?;", {Value(model)}).empty());
  EXPECT_EQ(sc.Prompts().back(), "データベースから 「" + model + "」 を削除しました。");
  EXPECT_EQ(sc.Rows("SELECT * FROM DISK;").size(), 5u);
}

TEST(ToolRecordForms, AnAddWhoseUpdateFailsLeavesNoRowAndReportsTheFailedStatement) {
  const Sql refuse = {{"refuse.sql",
                       "CREATE TRIGGER refuse_feed BEFORE UPDATE ON ENDMIL WHEN NEW.feed = 'refused' "
                       "BEGIN SELECT RAISE(ABORT, 'feed refused'); END;\n"}};
  ToolFormsScenario sc(refuse);
  ASSERT_EQ(sc.Play("select 粗加工\ncall PickEndMill\n", "refuse.sql").code, 0);
  const Played played = sc.PlayMore(TypeEndMill("EM-NEW", {"ラジアスエンドミル", "工具メーカーA", "0.5", "1", "10", "12",
                                                            "90", "6", "8000", "refused"}) +
                                    "click EndMillForm CommandButton2\n");
  ASSERT_EQ(played.code, 0) << played.report;
  ASSERT_EQ(sc.Prompts().size(), 1u);
  EXPECT_NE(sc.Prompts()[0].find("feed refused"), std::string::npos) << sc.Prompts()[0];
  EXPECT_TRUE(sc.Rows("SELECT * FROM ENDMIL WHERE model = 'EM-NEW';").empty());
  ASSERT_GE(sc.DebugLines().size(), 2u);
  EXPECT_EQ(sc.DebugLines().back().rfind("UPDATE ENDMIL SET type = ?, maker = ?, noseR = ?", 0), 0u) << sc.DebugLines().back();
  EXPECT_FALSE(RecordAbsent(EndMillTable()));
  EXPECT_FALSE(DbAccess().dbConnection);  // nothing held after the failure
}

TEST(ToolRecordForms, ADuplicateAddIsRolledBackWithTheDatabasesMessage) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  const auto before = sc.Rows("SELECT * FROM ENDMIL;");
  // The form's own check refuses a stored model; the add operation called directly meets the key.
  const Played played = sc.PlayMore("form EndMillForm ComboBox1 EM-R0.5-T1.2\nform EndMillForm TextBox8 1\ncall AddEndMill\n");
  ASSERT_EQ(played.code, 0) << played.report;
  ASSERT_EQ(sc.Prompts().size(), 1u);
  EXPECT_NE(sc.Prompts()[0].find("UNIQUE"), std::string::npos) << sc.Prompts()[0];
  EXPECT_EQ(sc.DebugLines().back(), "INSERT INTO ENDMIL (model) VALUES (?);");
  EXPECT_EQ(sc.Rows("SELECT * FROM ENDMIL;"), before);
}

TEST(ToolRecordForms, TheRecordCheckTakesOnlyTheSystemsTableAndColumnNames) {
  ToolFormsScenario sc;
  ASSERT_EQ(OpenEndMillForm(sc).code, 0);
  for (const auto& [table, field] : std::vector<std::pair<std::string, std::string>>{
           {"POST_PROGRAM", "POST_NAME"}, {"ENDMIL", "type"}, {"ENDMIL WHERE 1=1 --", "model"}, {"endmil", "model"}, {"DISK", "model;"}}) {
    SCOPED_TRACE(table + "." + field);
    try {
      CheckRecordAbsent(EndMillTable(), table, field, "x");
      ADD_FAILURE() << "accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrInvalidCall);
    }
    EXPECT_FALSE(RecordAbsent(EndMillTable()));
  }
  // Through its entry: the refusal ends the call with the frame's message naming it.
  ASSERT_EQ(sc.PlayMore("call EndMillForm_CheckRecordAbsent POST_PROGRAM POST_NAME x\n").code, 0);
  EXPECT_EQ(palvex::testing_support::FailedCommands(sc.Prompts()),
            std::vector<std::string>{"EndMillForm_CheckRecordAbsent"});
  const size_t shownBefore = sc.Prompts().size();
  CheckRecordAbsent(EndMillTable(), "DISK", "model", "EM-R0.5-T1.2");  // an end mill is no disk cutter
  EXPECT_TRUE(RecordAbsent(EndMillTable()));
  EXPECT_FALSE(RecordAbsent(DiskCutterTable()));
  // The flag belongs to the form: a new form starts with False and loads a stored model.
  ASSERT_EQ(sc.PlayMore("close-form EndMillForm\ncall PickEndMill\nform EndMillForm ComboBox1 EM-R0.5-T1.2\n"
                        "click EndMillForm CommandButton1\n").code, 0);
  EXPECT_TRUE(sc.PromptsSince(shownBefore).empty());
  EXPECT_EQ(sc.Shown(kEndMillForm, "TextBox8"), "400");
}

TEST(ToolRecordForms, TheDiskCutterFormShowsAndClearsAllFourteenBoxes) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select ﾃﾞｨｽｸｶｯﾀｰ創成図\ncall PickDiskCutter\n"
                    "form DiskCutterForm ComboBox1 DC-125-R1.5\nclick DiskCutterForm CommandButton1\n").code, 0);
  const Strings shown = {"ディスクカッター", "工具メーカーB", "1.5", "3", "25", "12", "125", "40", "55", "90", "40", "700", "120"};
  const char* boxes[] = {"ComboBox2", "ComboBox3", "TextBox_d1", "TextBox_d2", "TextBox_d3", "TextBox_d4", "TextBox_d5",
                         "TextBox_d6", "TextBox_d7", "TextBox_d8", "TextBox_d9", "TextBox_d10", "TextBox_d11"};
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(sc.Shown(kDiskCutterForm, boxes[i]), shown[i]) << boxes[i];
  sc.Control(kDiskCutterForm, "ComboBox7").SetListIndex(1);  // a filter choice that the clear keeps
  const Played played = sc.PlayMore("call ClearDiskCutterInputs\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Shown(kDiskCutterForm, "ComboBox1"), "");
  for (const char* box : boxes) EXPECT_EQ(sc.Shown(kDiskCutterForm, box), "") << box;
  EXPECT_EQ(sc.Shown(kDiskCutterForm, "ComboBox7"), "63");
  EXPECT_EQ(sc.List(kDiskCutterForm, "ComboBox18").size(), 3u);
}

}  // namespace
}  // namespace palvex::tooldb::testing
