// The six calculate commands on the template workbook: what each writes, clears and binds, and
// how the host's switches and the sheets' protection are left.
#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include "charts/chart_sheets.h"
#include "generation/calc_commands.h"
#include "generation/endmil_cutter_generation.h"
#include "generation/generation_worksheet_functions.h"
#include "generation/tests/finishing_run_fixture.h"
#include "host/guards.h"

namespace palvex::generation {
namespace {

using palvex::testing_support::FailedCommands;

// Sizes every row check below: one outline fills result rows 7 to 82, and two blank rows after it
// put the next pass at row 85, a stride of 78.
constexpr int32_t kOutlinePoints = 76;
// Marks cells before a run, so that a cell the command skipped (still 777) can be told from one it
// cleared (empty) or rewrote.
const Value kSentinel(777.0);

const ToolCommand kCommands[] = {
    {"RunEndMillTool1", &kEndMillSheets, 1}, {"RunEndMillTool2", &kEndMillSheets, 2},
    {"RunEndMillTool3", &kEndMillSheets, 3}, {"RunCutterTool1", &kCutterSheets, 1},
    {"RunCutterTool2", &kCutterSheets, 2},   {"RunCutterTool3", &kCutterSheets, 3},
};

// Runs each test once per entry of kCommands. The helpers derive sheets and columns from the
// command under test, so one body covers both tool kinds and all three column positions.
class EachCommand : public ::testing::TestWithParam<ToolCommand>, public FinishingRunFixture {
 protected:
  const ToolCommand& C() const { return GetParam(); }
  const char* Gen() const { return C().kind->generationTab; }
  const char* Res() const { return C().kind->resultTab; }
  const char* Crd() const { return C().kind->coordinatesTab; }

  // Marks every tool's blocks, and the own blocks far below their fixed clear ranges.
  void MarkBlocks() {
    // Tools sit side by side: result blocks are 13 columns wide and start at columns 2, 15 and 28,
    // coordinate blocks are 6 wide and start at 2, 8 and 14.
    for (int16_t t = 1; t <= 3; ++t) {
      Put(Res(), 7, 13 * (t - 1) + 2, kSentinel);
      Put(Crd(), 8, 6 * (t - 1) + 2, kSentinel);
    }
    Put(Res(), 20000, C().resultColumn() + 12, kSentinel);
    Put(Crd(), 40000, C().coordColumn() + 5, kSentinel);
    // The computed tip count doubles as a progress marker: a run that stops before writing its
    // counts leaves the sentinel here.
    Put(Gen(), ToolRow::kComputedTipCount, C().toolColumn(), kSentinel);
  }
  void ExpectRestored() {
    EXPECT_TRUE(Tab(Gen()).ProtectContents());
    EXPECT_TRUE(Tab(Res()).ProtectContents());
    EXPECT_TRUE(Tab(Crd()).ProtectContents());
    EXPECT_TRUE(Tab(kZoomTab).ProtectContents());
    EXPECT_TRUE(App().ScreenUpdating());
    EXPECT_TRUE(App().EnableEvents());
  }
  // Relies on MarkBlocks having run first. The command's own tool is skipped because its marks are
  // expected to be gone.
  void ExpectOtherToolsKept() {
    for (int16_t t = 1; t <= 3; ++t) {
      if (t == C().tool) continue;
      EXPECT_EQ(Get(Res(), 7, 13 * (t - 1) + 2), kSentinel) << "tool " << t;
      EXPECT_EQ(Get(Crd(), 8, 6 * (t - 1) + 2), kSentinel) << "tool " << t;
    }
  }
  // Looks at the first data row across the whole block and at the deep marks in each block's last
  // column, so clearing only the top of a block would not pass.
  void ExpectOwnBlocksEmpty() {
    for (int32_t c = 0; c < 13; ++c) EXPECT_TRUE(Get(Res(), 7, C().resultColumn() + c).IsEmpty()) << c;
    for (int32_t c = 0; c < 6; ++c) EXPECT_TRUE(Get(Crd(), 8, C().coordColumn() + c).IsEmpty()) << c;
    EXPECT_TRUE(Get(Res(), 20000, C().resultColumn() + 12).IsEmpty());
    EXPECT_TRUE(Get(Crd(), 40000, C().coordColumn() + 5).IsEmpty());
  }
  // Index of the last pass, not the number of passes: counting starts at 0, so counts of 3 and 2
  // give 5 and coordinate rows 8 to 13. Valid only after a run has written both counts.
  int32_t LastPass() {
    return static_cast<int32_t>(Number(Gen(), ToolRow::kComputedTipCount, C().toolColumn()) +
                                Number(Gen(), ToolRow::kComputedRootCount, C().toolColumn()));
  }
  // Column letters of result column + offset, as the chart addresses show them.
  std::string Letters(int32_t column) {
    // The search starts at index 1 to pass over the leading dollar sign. For "$K$1" it finds index
    // 2 and takes one character, "K"; a two-letter column works the same way.
    std::string address = Tab(Res()).Cells(1, column)->Address();  // "$K$1"
    return address.substr(1, address.find('$', 1) - 1);
  }
  std::string Rows(int32_t column, int32_t last) {
    const std::string l = Letters(column);
    return std::string(Res()) + "!$" + l + "$7:$" + l + "$" + std::to_string(last);
  }
};

TEST_P(EachCommand, WritesItsBlocksBindsItsSeriesAndRestoresTheHost) {
  MarkBlocks();
  Press(C());
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(Messages().empty()) << Messages().front();

  const int32_t n = LastPass();
  // Has to be fatal: the checks of row 85 below need at least a second pass.
  ASSERT_GT(n, 0);
  // Coordinates: rows 8 .. 8 + n, six numbers each, nothing below.
  for (int32_t i = 0; i <= n; ++i)
    for (int32_t c = 0; c < 6; ++c) EXPECT_TRUE(Get(Crd(), 8 + i, C().coordColumn() + c).IsNumber()) << i << "," << c;
  for (int32_t c = 0; c < 6; ++c) EXPECT_TRUE(Get(Crd(), 9 + n, C().coordColumn() + c).IsEmpty());
  // Row 5: 0 for an end mill, the cutter tilt for a disk cutter.
  const double tilt = Number(Crd(), 5, C().coordColumn());
  if (C().kind->endMill) {
    EXPECT_EQ(tilt, 0);
  } else {
    // Reads the state the run left behind and repeats the tilt calculation from it. The comparison
    // is exact, with the extra tilt added to the taper angle before the call.
    const EndmilCutterGenerationState& s = GenerationState();
    EXPECT_EQ(tilt, CutterTiltDeg(s.effectiveGear->NormalPressureAngle(), s.effectiveGear->HelixAngle(),
                                  s.toolSection->TaperAngle() + s.inputs.extraTiltAngle));
  }

  // Result block: the outlines on 76 rows, the pass tables on U rows in groups of m + 2.
  const int32_t u = n * (kOutlinePoints + 2) + kOutlinePoints;
  const int32_t rc = C().resultColumn();
  for (int32_t c = 0; c < 4; ++c) {
    EXPECT_TRUE(Get(Res(), 7, rc + c).IsNumber());
    EXPECT_TRUE(Get(Res(), 82, rc + c).IsNumber());
    EXPECT_TRUE(Get(Res(), 83, rc + c).IsEmpty());
  }
  // Rows 83 and 84 are the gap between the first two passes. The last pass ends at row u + 6,
  // since the data starts at row 7: with n = 5, u is 466 and the last filled row is 472.
  for (int32_t c = 4; c < 13; ++c) {
    EXPECT_TRUE(Get(Res(), 7, rc + c).IsNumber()) << c;
    EXPECT_TRUE(Get(Res(), 82, rc + c).IsNumber()) << c;
    EXPECT_TRUE(Get(Res(), 83, rc + c).IsEmpty()) << c;
    EXPECT_TRUE(Get(Res(), 84, rc + c).IsEmpty()) << c;
    EXPECT_TRUE(Get(Res(), 85, rc + c).IsNumber()) << c;
    EXPECT_TRUE(Get(Res(), u + 6, rc + c).IsNumber()) << c;
    EXPECT_TRUE(Get(Res(), u + 7, rc + c).IsEmpty()) << c;
  }
  ExpectOtherToolsKept();
  EXPECT_TRUE(Get(Res(), 20000, rc + 12).IsEmpty());
  EXPECT_TRUE(Get(Crd(), 40000, C().coordColumn() + 5).IsEmpty());

  // Series of both flanks to four rows past the data, on the generation and the overlay chart.
  const int32_t lastRow = u + 10;
  // Each flank has its own series, k and k + 1, fed by the X and Y column pairs at offsets 9, 10
  // and 11, 12.
  const int16_t k = C().firstSeries(), o = C().overlaySeries();
  EXPECT_EQ(SeriesX(Gen(), k), Rows(rc + 9, lastRow));
  EXPECT_EQ(SeriesY(Gen(), k), Rows(rc + 10, lastRow));
  EXPECT_EQ(SeriesX(Gen(), k + 1), Rows(rc + 11, lastRow));
  EXPECT_EQ(SeriesY(Gen(), k + 1), Rows(rc + 12, lastRow));
  EXPECT_EQ(SeriesX(kZoomTab, o), Rows(rc + 9, lastRow));
  EXPECT_EQ(SeriesY(kZoomTab, o + 1), Rows(rc + 12, lastRow));

  ExpectRestored();
  EXPECT_EQ(App().ActiveSheet().Name(), Gen());
}

TEST_P(EachCommand, FlutesZeroStopsWithOneMessageAndEmptyBlocks) {
  MarkBlocks();
  // Taken before the run, to show later that a stopped command leaves the chart bound to its
  // earlier range.
  const std::string seriesBefore = SeriesX(Gen(), C().firstSeries());
  Put(Gen(), ToolRow::kFlutes, C().toolColumn(), Value(0.0));
  Press(C());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "口数・溝数 を正しく設定してください\r\n計算を中止します。");
  ExpectOwnBlocksEmpty();
  ExpectOtherToolsKept();
  // With the blocks already empty, the surviving sentinel fixes the order: clearing comes first,
  // then the stop, before any count is written.
  EXPECT_EQ(Get(Gen(), ToolRow::kComputedTipCount, C().toolColumn()), kSentinel);
  EXPECT_EQ(SeriesX(Gen(), C().firstSeries()), seriesBefore);
  ExpectRestored();
}

TEST_P(EachCommand, AHostErrorInsideTheRunStillRestoresTheHost) {
  MarkBlocks();
  // Text in a numeric cell makes the run fail with an error instead of stopping at a check with
  // its own message. The blocks are still expected empty and the host restored.
  Put(Gen(), ToolRow::kFlankAllowance, C().toolColumn(), Value("abc"));
  Press(C());
  EXPECT_EQ(FailedCommands(Messages()), std::vector<std::string>{C().command});
  ExpectOwnBlocksEmpty();
  ExpectRestored();
}

TEST_P(EachCommand, IncompleteToolDataStopsBeforeAnySheetIsTouched) {
  MarkBlocks();
  Put(Gen(), 35, C().toolColumn(), Value());
  // Starting unprotected also exposes a command that protects the sheet on its way out, which a
  // protected start would hide.
  Tab(Res()).Unprotect();  // left as it was: the command touches nothing
  Press(C());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "工具諸元を全て入力してください。\r\n計算を中止します。");
  // Unlike the zero flutes case, the old results survive, so this check has to come before the
  // clearing.
  EXPECT_EQ(Get(Res(), 7, C().resultColumn()), kSentinel);
  EXPECT_FALSE(Tab(Res()).ProtectContents());
  EXPECT_EQ(CalcCommands().abortFlag, -1);
}

TEST_P(EachCommand, ManualCountsDriveThePassesWhileRows18And19ShowTheComputedOnes) {
  Press(C());
  // The first run supplies the reference counts, which the second run must show again although it
  // cuts by the manual ones.
  const double count1 = Number(Gen(), 18, C().toolColumn()), count2 = Number(Gen(), 19, C().toolColumn());
  Put(Gen(), ToolRow::kManualCountsFlag, C().toolColumn(), Value("あり"));
  Put(Gen(), ToolRow::kManualTipCount, C().toolColumn(), Value(3.0));
  Put(Gen(), ToolRow::kManualRootCount, C().toolColumn(), Value(2.0));
  Press(C());
  EXPECT_EQ(Number(Gen(), 18, C().toolColumn()), count1);
  EXPECT_EQ(Number(Gen(), 19, C().toolColumn()), count2);
  // Manual counts 3 + 2 make the last pass 5, so row 13 is the last one filled and row 14 must be
  // empty, even if the first run reached further down.
  EXPECT_TRUE(Get(Crd(), 13, C().coordColumn()).IsNumber());
  EXPECT_TRUE(Get(Crd(), 14, C().coordColumn()).IsEmpty());
  // Five strides of 78, the last outline of 76 and the 10 rows of offset and margin put the series
  // end at row 476.
  EXPECT_EQ(SeriesX(Gen(), C().firstSeries()), Rows(C().resultColumn() + 9, 5 * 78 + 76 + 10));
}

TEST_P(EachCommand, AToolShiftCountAboveTheTipPassesIsLoweredAfterOneMessage) {
  Put(Gen(), ToolRow::kToolShiftFlag, C().toolColumn(), Value("あり"));
  Put(Gen(), ToolRow::kToolShiftAmount, C().toolColumn(), Value(0.1));
  Put(Gen(), ToolRow::kToolShiftPassCount, C().toolColumn(), Value(99.0));
  Press(C());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "歯先加工時工具シフトの修正回数が歯先加工回数より多く設定されています。\r\n"
            "修正回数を歯先加工回数にして計算を行います。");
  // A number in the last pass's row shows that this message, unlike the stopping ones, let the
  // calculation run through.
  EXPECT_TRUE(Get(Crd(), 8 + LastPass(), C().coordColumn()).IsNumber());
}

// The command name becomes the test's suffix, so names in kCommands must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(SixCommands, EachCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.command); });

}  // namespace
}  // namespace palvex::generation
