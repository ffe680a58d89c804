// The corrections inside a finishing run of the template workbook: row 30 chooses them, the
// target comes from columns AN:AO of the chart-data sheet, and a target that cannot be used
// leaves every pass as the uncorrected run has it.
#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include "generation/endmil_cutter_generation.h"
#include "generation/pass_corrections.h"
#include "generation/tests/finishing_run_fixture.h"

namespace palvex::generation {
namespace {

using palvex::testing_support::FailedCommands;

const ToolCommand kEndMill1{"RunEndMillTool1", &kEndMillSheets, 1};
const ToolCommand kCutter2{"RunCutterTool2", &kCutterSheets, 2};
constexpr const char* kEmptyTarget = "補正用の目標歯形がありません。\r\n補正せずに計算を続けます。";

class CorrectionRun : public ::testing::Test, public FinishingRunFixture {
 protected:
  // Rows 14..16 of AN:AO; L = 16 makes three entries, read from row 16 upwards.
  void PutTarget(const std::vector<std::pair<double, double>>& fromRow14) {
    host::Worksheet& data = App().Book().SheetByCodeName("wsHobChartData");
    data.Unprotect();
    int32_t row = 14;
    for (const auto& [x, y] : fromRow14) {
      data.Cells(row, kTargetXColumn)->SetValue(Value(x));
      data.Cells(row, kTargetYColumn)->SetValue(Value(y));
      ++row;
    }
    data.Protect();
  }
  std::vector<std::vector<Value>> RunWith(const ToolCommand& c, const char* direction) {
    Put(c.kind->generationTab, ToolRow::kCorrectionDirection, c.toolColumn(), Value(direction));
    App().Dialogs().ClearRecords();
    Press(c);
    return Coordinates(c);
  }
};

TEST_F(CorrectionRun, AnEmptyTargetLeavesThePassesUncorrectedAfterAMessage) {
  const auto plain = RunWith(kEndMill1, "なし");
  for (const char* direction : {kCorrectAlongAlpha, kCorrectAlongX, kCorrectAlongC}) {
    EXPECT_EQ(RunWith(kEndMill1, direction), plain) << direction;
    EXPECT_EQ(Messages(), std::vector<std::string>{kEmptyTarget}) << direction;
    EXPECT_TRUE(Tab(kEndMillSheets.generationTab).ProtectContents());
  }
}

TEST_F(CorrectionRun, ATargetAcrossTheRootLiftsThePassesThatCutBelowIt) {
  const auto plain = RunWith(kEndMill1, "なし");
  const double rootRadius = GenerationState().geometry.generatedRootDiameter / 2;
  PutTarget({{-5, rootRadius + 0.3}, {0, rootRadius + 0.3}, {5, rootRadius + 0.3}});
  for (const char* direction : {kCorrectAlongX, kCorrectAlongAlpha}) {
    const auto corrected = RunWith(kEndMill1, direction);
    EXPECT_TRUE(Messages().empty()) << direction;
    ASSERT_EQ(corrected.size(), plain.size());
    int moved = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(corrected[i][0], plain[i][0]) << direction << " pass " << i;  // C stays
      if (corrected[i][2] != plain[i][2]) ++moved;
    }
    EXPECT_GT(moved, 0) << direction;
  }
  // "あり" alone names no direction.
  EXPECT_EQ(RunWith(kEndMill1, "あり"), plain);
  EXPECT_TRUE(Messages().empty());
}

// After the tip chamfer and the rough stock profile, a target across the root of the first
// tool's tooth space moves passes along X and along C alike.
TEST_F(CorrectionRun, AfterTheTipChamferATargetAcrossTheRootMovesPassesAlongXAndC) {
  Tab(kSemitopGenerationTab).Select();
  Call("RunSemitopTool");
  Call("WriteRoughStockProfile");
  PutTarget({{-3, 29.4}, {0, 29.2}, {3, 29.0}});
  const ToolCommand endMill3{"RunEndMillTool3", &kEndMillSheets, 3};
  for (const auto& [c, direction] : {std::pair{kEndMill1, kCorrectAlongX}, std::pair{endMill3, kCorrectAlongC}}) {
    const auto plain = RunWith(c, "なし");
    EXPECT_NE(RunWith(c, direction), plain) << c.command;
    EXPECT_TRUE(Messages().empty()) << c.command;
  }
}

TEST_F(CorrectionRun, ACTargetWithNothingAboveItsFirstEntryIsEmpty) {
  const auto plain = RunWith(kCutter2, "なし");
  // Read from row 16 upwards: the first entry is the highest, so the filter keeps nothing.
  PutTarget({{-5, 20}, {0, 25}, {5, 30}});
  EXPECT_EQ(RunWith(kCutter2, kCorrectAlongC), plain);
  EXPECT_EQ(Messages(), std::vector<std::string>{kEmptyTarget});
}

TEST_F(CorrectionRun, ATargetTheCCorrectionCannotDivideByMovesNoPass) {
  const auto plain = RunWith(kEndMill1, "なし");
  const double rootRadius = GenerationState().geometry.generatedRootDiameter / 2;
  // Above the low reference entry of row 16, a segment at right angles to the x axis across the
  // tool's radii: its slope divides by zero.
  PutTarget({{-1, rootRadius + 3}, {-1, rootRadius + 0.1}, {-1, 1}});
  EXPECT_EQ(RunWith(kEndMill1, kCorrectAlongC), plain);
  EXPECT_EQ(Messages(), std::vector<std::string>{"目標歯形で補正できない点があります（0 で割ります）。\r\n補正せずに計算を続けます。"});
  EXPECT_TRUE(Tab(kEndMillSheets.coordinatesTab).ProtectContents());
}

TEST_F(CorrectionRun, EachCorrectionEnteredBeforeAnyRunEndsWithItsErrorMessage) {
  int16_t headAngle = 0;
  void* args[] = {&headAngle};
  PutTarget({{-5, 32}, {0, 31}, {5, 30}});
  for (const char* entry : {"CorrectPassesAlongAlpha", "CorrectPassesAlongX", "CorrectPassesAlongC"}) Call(entry, args);
  EXPECT_EQ(FailedCommands(Messages()), (std::vector<std::string>{"CorrectPassesAlongAlpha", "CorrectPassesAlongX", "CorrectPassesAlongC"}));
  EXPECT_TRUE(GenerationState().tables.passes.empty());
}

}  // namespace
}  // namespace palvex::generation
