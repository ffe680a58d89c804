// The tip-chamfer blocks, the rough stock profile and a corrected finishing run of the worked
// example folded into one digest: both libraries must give the same bits.
#include <gtest/gtest.h>

#include "generation/pass_corrections.h"
#include "generation/semitop_generation.h"
#include "generation/tests/block_digest.h"
#include "generation/tests/finishing_run_fixture.h"

namespace palvex::generation {
namespace {

TEST(SemitopWordSizes, BothBuildsGiveTheSameBits) {
  FinishingRunFixture wb;
  wb.Tab(kSemitopGenerationTab).Select();
  wb.Call("RunSemitopTool");
  wb.Call("WriteRoughStockProfile");
  // A target across the root of the first end mill's tooth space, corrected along X and C.
  host::Worksheet& data = wb.App().Book().SheetByCodeName("wsHobChartData");
  data.Unprotect();
  const double target[3][2] = {{-3, 29.4}, {0, 29.2}, {3, 29.0}};
  for (int32_t k = 0; k < 3; ++k) {
    data.Cells(14 + k, kTargetXColumn)->SetValue(Value(target[k][0]));
    data.Cells(14 + k, kTargetYColumn)->SetValue(Value(target[k][1]));
  }
  const ToolCommand tools[] = {{"RunEndMillTool1", &kEndMillSheets, 1}, {"RunEndMillTool3", &kEndMillSheets, 3}};
  std::vector<std::vector<std::vector<Value>>> uncorrected;
  for (const ToolCommand& c : tools) {
    wb.Press(c);
    uncorrected.push_back(wb.Coordinates(c));
  }
  wb.Put(kEndMillSheets.generationTab, ToolRow::kCorrectionDirection, 3, Value(kCorrectAlongX));
  wb.Put(kEndMillSheets.generationTab, ToolRow::kCorrectionDirection, 5, Value(kCorrectAlongC));
  for (size_t t = 0; t < 2; ++t) {
    wb.Press(tools[t]);
    EXPECT_NE(wb.Coordinates(tools[t]), uncorrected[t]) << tools[t].command;  // the target moved passes
  }
  ASSERT_TRUE(wb.Messages().empty()) << wb.Messages().front();

  palvex::testing::BlockDigest digest;
  digest.Fold(wb.Tab(kSemitopCoordinatesTab).Range("B5:G8")->GetValue());
  digest.Fold(wb.Tab(kSemitopResultTab).Range("B7:R400")->GetValue());
  digest.Fold(wb.Tab(kRoughResultTab).Range("AM4:AN400")->GetValue());
  digest.Fold(wb.Tab(kEndMillSheets.coordinatesTab).Range("B8:S40")->GetValue());
  EXPECT_GT(digest.Numbers(), 2000);
  EXPECT_EQ(digest.Digest(), 0x08d373bde173470dull) << std::hex << digest.Digest() << " over " << std::dec << digest.Numbers() << " numbers";
}

}  // namespace
}  // namespace palvex::generation
