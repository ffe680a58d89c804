// The menu's machine-configuration page through the built library of this word size: its
// exported entries behind the menu button and the form's events, on a real tool database.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "driver/scenario_runner.h"
#include "headless/host_session.h"
#include "headless/tests/scratch_folder.h"
#include "runtime/conversions.h"

namespace palvex {
namespace {

TEST(MachineConfigThroughTheLibrary, TheMenuPageLoadsAddsAndDeletesAConfiguration) {
  headless::testing::ScratchFolder out;
  headless::HostSessionOptions options;
  options.workbookFolder = out.Path();
  options.loadLibrary = true;
  headless::HostSession session(options);
  session.Start();
  const std::string steps =
      "open\n"
      "db tools.db tooldb-schema.sql tooldb-sample.sql\n"
      "select メニュー画面\n"
      "set メニュー画面!K24 " + out.Path() + "/tools.db\n"
      "set メニュー画面!AB24 サンプル OSP\n"
      "press メニュー画面 CommandButton_MachineConfig\n"
      "form NcProgramForm ComboBox_ConfigList 新しい設備\n"
      "click NcProgramForm CommandButton_ConfigAdd\n"
      "answer 6\n"
      "click NcProgramForm CommandButton_ConfigDelete\n"
      "answer 7\n"
      "close-form NcProgramForm\n";
  std::ostringstream report;
  driver::ScenarioRunner runner(session, driver::ParseScenario(steps),
                                {std::string(PALVEX_SOURCE_DIR) + "/examples", out.Path()}, report);
  ASSERT_EQ(runner.Run(), 0) << report.str();
  std::vector<std::string> prompts;
  for (const auto& b : session.App().Dialogs().Boxes()) prompts.push_back(b.prompt);
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         "データベースに 「新しい設備」 を追加しました。",
                         "データベース内の 「新しい設備」 のデータを\r\n本当に削除しても良いですか？",
                         "データベースから 「新しい設備」 を削除しました。",
                         "設備（設定）リスト が  「」　に変更されています。\r\n初期設定を更新しても良いですか？"}));
  // The added row held the OSP configuration that the menu loaded: statement 2 wrote its
  // coordinate programs.
  const auto& debug = session.App().DebugLines();
  ASSERT_FALSE(debug.empty());
  EXPECT_NE(debug.front().find("O2001, O2002"), std::string::npos) << debug.front();
  EXPECT_TRUE(session.Forms().UnresolvedEntries().empty());
  session.Stop();
}

}  // namespace
}  // namespace palvex
