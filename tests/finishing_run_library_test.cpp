// The calculate buttons of the end-mill and disk-cutter sheets as the workbook presses them: the
// library of this word size loaded by path, its entries behind the template's buttons.
#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "headless/platform/library_loader.h"
#include "headless/workbook_template.h"

namespace palvex {
namespace {

TEST(FinishingRunThroughTheLibrary, EveryCalculateButtonWritesItsToolsCoordinates) {
  headless::LoadedLibrary lib;
  headless::HeadlessApplication app(headless::DefaultTemplateFolder());
  app.SetEntryResolver([&lib](const std::string& name) { return lib.Entry(name); });
  lib.Start(app);
  const struct {
    const char* generation;
    const char* coordinates;
  } sheets[] = {{"ｴﾝﾄﾞﾐﾙ創成図", "ｴﾝﾄﾞﾐﾙ加工座標"}, {"ﾃﾞｨｽｸｶｯﾀｰ創成図", "ﾃﾞｨｽｸｶｯﾀｰ加工座標"}};
  for (const auto& s : sheets) {
    for (int tool = 1; tool <= 3; ++tool) {
      app.Book().Sheet(s.generation).Select();
      app.PressButton(s.generation, "CommandButton_tool" + std::to_string(tool));
      const int32_t column = 6 * (tool - 1) + 2;
      EXPECT_TRUE(app.Book().Sheet(s.coordinates).Cells(8, column)->GetValue().IsNumber()) << s.generation << tool;
      EXPECT_TRUE(app.Book().Sheet(s.coordinates).ProtectContents());
    }
  }
  EXPECT_TRUE(app.Dialogs().Boxes().empty());
  EXPECT_TRUE(app.ScreenUpdating());
  EXPECT_TRUE(app.EnableEvents());
  lib.Stop();
}

}  // namespace
}  // namespace palvex
