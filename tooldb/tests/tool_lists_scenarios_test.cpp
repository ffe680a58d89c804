// The lists of the tool record forms and the model filter, played through the pickers and the
// filter lists on a real tool database.
#include <gtest/gtest.h>

#include <algorithm>

#include "tooldb/tests/tool_forms_scenario.h"

namespace palvex::tooldb::testing {
namespace {

using Strings = std::vector<std::string>;
using Sql = std::vector<std::pair<std::string, std::string>>;

Strings WithAll(Strings values) {
  values.insert(values.begin(), "全て");
  return values;
}

TEST(ToolListsScenario, FillOnEveryActiveSheetWithTheSlotsOfThatSheetAndNoDoublesOnARefill) {
  struct Case {
    const char* form;
    const char* picker;
    const char* sheet;
    Strings slots;
    int32_t chosenSlot;
  };
  const Case cases[] = {
      {kEndMillForm, "PickEndMill", "粗加工", {"粗_1", "粗_2", "粗_3", "粗_4", "粗_5", "粗_6"}, -1},
      {kEndMillForm, "PickEndMill", "ｴﾝﾄﾞﾐﾙ創成図", {"工具1", "工具2", "工具3", "工具4"}, -1},
      {kEndMillForm, "PickEndMill", "歯先面取り", {"工具"}, 0},
      {kEndMillForm, "PickEndMill", "ﾃﾞｨｽｸｶｯﾀｰ創成図", {}, -1},
      {kEndMillForm, "PickEndMill", "メニュー画面", {}, -1},
      {kDiskCutterForm, "PickDiskCutter", "粗加工", {"粗_1", "粗_2", "粗_3", "粗_4", "粗_5", "粗_6"}, -1},
      {kDiskCutterForm, "PickDiskCutter", "ﾃﾞｨｽｸｶｯﾀｰ創成図", {"工具1", "工具2", "工具3"}, -1},
      {kDiskCutterForm, "PickDiskCutter", "ｴﾝﾄﾞﾐﾙ創成図", {}, -1},
      {kDiskCutterForm, "PickDiskCutter", "歯先面取り", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " on " + c.sheet);
    ToolFormsScenario sc;
    const bool endMill = std::string(c.form) == kEndMillForm;
    const std::string table = endMill ? "ENDMIL" : "DISK";
    const std::string fourth = endMill ? "topland" : "cutDia";
    // The second pick refills the open form: every entry once.
    const Played played = sc.Play(std::string("select ") + c.sheet + "\ncall " + c.picker + "\ncall " + c.picker + "\n");
    ASSERT_EQ(played.code, 0) << played.report;
    EXPECT_TRUE(sc.Session().Forms().IsShown(c.form));
    EXPECT_EQ(sc.List(c.form, "ComboBox1"), sc.Column("SELECT model FROM " + table + ";", "model"));
    EXPECT_EQ(sc.List(c.form, "ComboBox4"), WithAll(sc.Column("SELECT DISTINCT type FROM " + table + ";", "type")));
    EXPECT_EQ(sc.List(c.form, "ComboBox5"), WithAll(sc.Column("SELECT DISTINCT maker FROM " + table + ";", "maker")));
    EXPECT_EQ(sc.List(c.form, "ComboBox6"),
              WithAll(sc.Column("SELECT DISTINCT noseR FROM " + table + " ORDER BY noseR;", "noseR")));
    EXPECT_EQ(sc.List(c.form, "ComboBox7"),
              WithAll(sc.Column("SELECT DISTINCT " + fourth + " FROM " + table + " ORDER BY " + fourth + ";", fourth)));
    for (const char* filter : {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox18"})
      EXPECT_EQ(sc.Control(c.form, filter).Style(), 2) << filter;
    for (const char* filter : {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"})
      EXPECT_EQ(sc.Control(c.form, filter).ListIndex(), 0) << filter;
    const Strings types = endMill ? Strings{"ラジアスエンドミル", "テーパーエンドミル", "ボールエンドミル", "スクエアエンドミル"}
                                  : Strings{"ディスクカッター", "総形カッター"};
    EXPECT_EQ(sc.List(c.form, "ComboBox2"), types);
    EXPECT_EQ(sc.List(c.form, "ComboBox3"), (Strings{"工具メーカーA", "工具メーカーB"}));
    EXPECT_EQ(sc.List(c.form, "ComboBox18"), c.slots);
    EXPECT_EQ(sc.Control(c.form, "ComboBox18").ListIndex(), c.chosenSlot);
    // The fill's own settings of the filter lists ran no filter and showed nothing.
    EXPECT_TRUE(sc.Prompts().empty()) << sc.Prompts().front();
  }
}

TEST(ToolListsScenario, TheSampleOffersEachFilterSomethingToFind) {
  ToolFormsScenario sc;
  ASSERT_EQ(sc.Play("select 粗加工\ncall PickEndMill\ncall PickDiskCutter\n").code, 0);
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox6"), (Strings{"全て", "0.3", "0.5", "1"}));
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox7"), (Strings{"全て", "0.8", "1.2", "1.5", "2", "2.5"}));
  EXPECT_EQ(sc.List(kDiskCutterForm, "ComboBox6"), (Strings{"全て", "0.5", "1", "1.5"}));
  EXPECT_EQ(sc.List(kDiskCutterForm, "ComboBox7"), (Strings{"全て", "63", "80", "100", "125"}));
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox5").size(), 3u);
  EXPECT_EQ(sc.List(kDiskCutterForm, "ComboBox4").size(), 3u);
}

// The user's choice in a filter list runs the filter; each case chooses in order and ends with
// the model list of all conditions so far, numbers compared as numbers.
TEST(ToolListsScenario, EveryFilterCombinationNarrowsTheModelList) {
  struct Case {
    const char* form;
    const char* steps;
    Strings models;
  };
  const Case cases[] = {
      {kEndMillForm, "form EndMillForm ComboBox4 ラジアスエンドミル\n", {"EM-R0.3-T1.2", "EM-R0.5-T1.2", "EM-R1.0-T2.0"}},
      {kEndMillForm, "form EndMillForm ComboBox5 工具メーカーB\n", {"EM-R0.5-T1.5", "EM-R1.0-T2.5", "EM-R0.3-T0.8"}},
      {kEndMillForm, "form EndMillForm ComboBox6 0.5\n", {"EM-R0.5-T1.5", "EM-R0.5-T1.2"}},
      {kEndMillForm, "form EndMillForm ComboBox7 1.2\n", {"EM-R0.3-T1.2", "EM-R0.5-T1.2"}},
      // The two numeric conditions together.
      {kEndMillForm, "form EndMillForm ComboBox6 0.5\nform EndMillForm ComboBox7 1.2\n", {"EM-R0.5-T1.2"}},
      {kEndMillForm, "form EndMillForm ComboBox4 テーパーエンドミル\nform EndMillForm ComboBox5 工具メーカーB\n"
                     "form EndMillForm ComboBox6 1\nform EndMillForm ComboBox7 2.5\n", {"EM-R1.0-T2.5"}},
      {kEndMillForm, "form EndMillForm ComboBox4 ボールエンドミル\nform EndMillForm ComboBox5 工具メーカーA\n", {}},
      // Back to "全て" drops that condition again.
      {kEndMillForm, "form EndMillForm ComboBox6 0.3\nform EndMillForm ComboBox6 全て\n",
       {"EM-R0.5-T1.5", "EM-R0.3-T1.2", "EM-R0.5-T1.2", "EM-R1.0-T2.0", "EM-R1.0-T2.5", "EM-R0.3-T0.8"}},
      {kDiskCutterForm, "form DiskCutterForm ComboBox7 63\n", {"DC-63-R1.0", "DC-63-R0.5"}},
      {kDiskCutterForm, "form DiskCutterForm ComboBox6 1\nform DiskCutterForm ComboBox7 63\n", {"DC-63-R1.0"}},
      {kDiskCutterForm, "form DiskCutterForm ComboBox4 総形カッター\nform DiskCutterForm ComboBox5 工具メーカーB\n",
       {"DC-100-R1.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    ToolFormsScenario sc;
    const std::string picker = std::string(c.form) == kEndMillForm ? "PickEndMill" : "PickDiskCutter";
    ASSERT_EQ(sc.Play("select 粗加工\ncall " + picker + "\n").code, 0);
    sc.Control(c.form, "ComboBox1").SetText("typed");
    const Played played = sc.PlayMore(c.steps);
    ASSERT_EQ(played.code, 0) << played.report;
    // The rows come in the database's own order, which depends on its query plan.
    Strings shown = sc.List(c.form, "ComboBox1"), expected = c.models;
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    // Only the entries changed: the typed model and the choices stay.
    EXPECT_EQ(sc.Shown(c.form, "ComboBox1"), "typed");
    EXPECT_TRUE(sc.Prompts().empty());
  }
}

TEST(ToolListsScenario, ANonNumericEntryOfANumericFilterIsReportedAndLeavesTheModelListEmpty) {
  // A nose radius stored as text that is no number (an empty box saved into the REAL column).
  ToolFormsScenario sc(Sql{{"odd.sql", "INSERT INTO ENDMIL (model, noseR, topland) VALUES ('EM-ODD', 'abc', 1);\n"}});
  ASSERT_EQ(sc.Play("select 粗加工\ncall PickEndMill\n", "odd.sql").code, 0);
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox6").back(), "abc");
  const Played played = sc.PlayMore("form EndMillForm ComboBox6 abc\n");
  ASSERT_EQ(played.code, 0) << played.report;
  const std::string description = "「abc」 は数値ではないため、noseR で絞り込めません。";
  EXPECT_EQ(sc.Prompts(), Strings{description});
  EXPECT_EQ(sc.Boxes().back().buttons, 0);
  EXPECT_FALSE(sc.Boxes().back().title.has_value());
  ASSERT_GE(sc.DebugLines().size(), 2u);
  EXPECT_EQ(sc.DebugLines()[sc.DebugLines().size() - 2], description);
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox1"), Strings{});
  // Nothing stays held: the next choice works on a fresh connection.
  ASSERT_EQ(sc.PlayMore("form EndMillForm ComboBox6 0.3\n").code, 0);
  EXPECT_EQ(sc.List(kEndMillForm, "ComboBox1").size(), 2u);
}

TEST(ToolListsScenario, AToolDatabaseThatCannotBeOpenedIsReportedAndLeavesTheListsEmpty) {
  ToolFormsScenario sc;
  const Played played = sc.Play("set メニュー画面!K24 missing.db\nselect 粗加工\ncall PickEndMill\n");
  ASSERT_EQ(played.code, 0) << played.report;
  ASSERT_EQ(sc.Prompts().size(), 1u);
  EXPECT_NE(sc.Prompts()[0], "");
  for (const char* list : {"ComboBox1", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox18"})
    EXPECT_TRUE(sc.List(kEndMillForm, list).empty()) << list;
  // The picker goes on and shows the form.
  EXPECT_TRUE(sc.Session().Forms().IsShown(kEndMillForm));
}

TEST(ToolListsScenario, AnEmptyTableGivesOnlyAllInEachFilterList) {
  ToolFormsScenario sc(Sql{{"empty.sql", "DELETE FROM DISK;\n"}});
  ASSERT_EQ(sc.Play("select 粗加工\ncall PickDiskCutter\nform DiskCutterForm ComboBox4 全て\n", "empty.sql").code, 0);
  EXPECT_TRUE(sc.List(kDiskCutterForm, "ComboBox1").empty());
  for (const char* list : {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"})
    EXPECT_EQ(sc.List(kDiskCutterForm, list), Strings{"全て"}) << list;
}

}  // namespace
}  // namespace palvex::tooldb::testing
