#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "runtime/worksheet_functions.h"

namespace palvex::headless {
namespace {

namespace WF = vb::WorksheetFunction;

// The worksheet functions over the values of a sheet's block, as the library reads them.
TEST(WorksheetFunctionsOnSheets, AFormulaShowingAnEmptyTextCountsForCountAButNotForCount) {
  HeadlessApplication app;
  host::Worksheet& sheet = app.Book().AddSheet("S", "wsS");
  sheet.Range("B2")->SetValue(Value(1.5));
  sheet.Range("B3")->SetFormula("=\"\"");
  sheet.Range("B4")->SetValue(Value("12"));  // typed numeric text becomes a number
  sheet.Range("B5")->SetFormula("=\"7\"");   // a formula's text stays text
  sheet.Range("B6")->SetValue(Value("True"));
  const Value block = sheet.Range("B1:B8")->GetValue();
  EXPECT_EQ(WF::CountA({block}), 5);
  EXPECT_EQ(WF::Count({block}), 2);
  EXPECT_EQ(WF::Min({block}), 1.5);
  EXPECT_EQ(WF::Max({block}), 12);
  sheet.Range("B7")->SetFormula("=1/0");
  EXPECT_THROW(WF::Max({sheet.Range("B1:B8")->GetValue()}), RuntimeError);
}

}  // namespace
}  // namespace palvex::headless
