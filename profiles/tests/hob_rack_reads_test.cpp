// A hob's rack read from thirteen cells: each cell feeds its own input, in the profile's order.
#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "headless/workbook_template.h"
#include "profiles/hob_rack_reads.h"

namespace palvex {
namespace {

// Gives each cell a value of its own and reads the rack back, so an input taken from the wrong
// cell fails its own expectation.
TEST(HobRackReads, EachCellFeedsItsInputAndTheFlagsAreReadAsText) {
  headless::HeadlessApplication app(headless::DefaultTemplateFolder());
  host::Worksheet& sheet = app.Book().SheetByCodeName("wsAuxSheetA");
  sheet.Unprotect();
  static constexpr HobRackCells kCells = {"E2", "E3", "E4", "E5", "E6", "E7", "E8",
                                          "E9", "E10", "E11", "E12", "E13", "E14"};
  // Cell i holds 1.5 + i, from 1.5 in E2 to 13.5 in E14. Halves are exact in a double, so the
  // expectations can compare with EXPECT_EQ.
  for (int i = 0; i < 13; ++i) sheet.Range(kCells[i])->SetValue(Value(1.5 + i));
  // Indices 6 and 9 are E8 and E11, whose 7.5 and 10.5 are replaced. The two texts differ, so
  // swapped flags would show.
  sheet.Range(kCells[6])->SetValue(Value("あり"));
  sheet.Range(kCells[9])->SetValue(Value("なし"));

  const std::shared_ptr<HobProfile> hob = ReadHobRack(sheet, kCells);
  EXPECT_EQ(hob->NormalModule(), 1.5);
  EXPECT_EQ(hob->PressureAngle(), 2.5);
  // The addendum (E4) precedes the tooth thickness (E5).
  EXPECT_EQ(hob->Addendum(), 3.5);
  EXPECT_EQ(hob->ToothThickness(), 4.5);
  EXPECT_EQ(hob->WholeDepth(), 5.5);
  EXPECT_EQ(hob->TipRadius(), 6.5);
  EXPECT_EQ(hob->TipChamfer(), "あり");
  EXPECT_EQ(hob->ChamferDepth(), 8.5);
  EXPECT_EQ(hob->ChamferAngle(), 9.5);
  EXPECT_EQ(hob->Protuberance(), "なし");
  EXPECT_EQ(hob->ProtuberanceAmount(), 11.5);
  EXPECT_EQ(hob->ProtuberanceAngle(), 12.5);
  EXPECT_EQ(hob->ProtuberanceDepth(), 13.5);
}

}  // namespace
}  // namespace palvex
