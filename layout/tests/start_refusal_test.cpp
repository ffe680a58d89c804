// The library's start holds the handed workbook against the catalogue: a workbook that lacks a
// catalogued sheet or cell is refused with its name.
#include <gtest/gtest.h>

#include "headless/host_session.h"
#include "layout/tests/trimmed_template.h"
#include "runtime/runtime_error.h"

namespace palvex::layout {
namespace {

headless::HostSessionOptions WithLibrary(const std::string& templateFolder) {
  headless::HostSessionOptions options;
  options.loadLibrary = true;
  options.templateFolder = templateFolder;
  return options;
}

TEST(LibraryStart, TakesTheTemplateWorkbook) {
  headless::HostSession session(WithLibrary(headless::DefaultTemplateFolder()));
  EXPECT_NO_THROW(session.Start());
  session.Stop();
}

// The start raises, and its message names the refused workbook and what it lacks.
void ExpectRefusalNaming(headless::HostSession& session, const std::string& lacking) {
  try {
    session.Start();
    ADD_FAILURE() << "the library took a workbook without " << lacking;
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.Description().find("refused the workbook"), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find(lacking), std::string::npos) << e.Description();
  }
}

TEST(LibraryStart, RefusesAWorkbookWithoutACataloguedSheet) {
  TrimmedTemplate trimmed("workbook.txt", "sheet wsZoom.sheet");
  headless::HostSession session(WithLibrary(trimmed.Folder()));
  ExpectRefusalNaming(session, "sheet wsZoom (tab \"拡大確認\")");
  // A refused start is no start: asking again gives the same answer.
  EXPECT_THROW(session.Start(), RuntimeError);
}

TEST(LibraryStart, RefusesAWorkbookWithoutTheLabelOfACataloguedCell) {
  // Without its label nothing shows that C13 still holds the tip diameter the runs read.
  TrimmedTemplate trimmed("sheets/wsHobGeneration.sheet", "text B13 ");
  headless::HostSession session(WithLibrary(trimmed.Folder()));
  ExpectRefusalNaming(session, "HobGenerationCells::kTipDiameter");
}

}  // namespace
}  // namespace palvex::layout
