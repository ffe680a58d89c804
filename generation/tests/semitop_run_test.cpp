// The tip-chamfer command on the template workbook: the pass, its blocks and their extents, the
// checks and their messages in order, and the host's switches and protection on every way out.
#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include <ostream>

#include "generation/calc_commands.h"
#include "generation/semitop_generation.h"
#include "generation/tests/finishing_run_fixture.h"

namespace palvex::generation {
namespace {

using palvex::testing_support::FailedCommands;

constexpr int32_t kOutlinePoints = 76;
constexpr int32_t kCirclePoints = 271;
const Value kSentinel(777.0);

class SemitopRun : public ::testing::Test, public FinishingRunFixture {
 protected:
  void Press() {
    Tab(kSemitopGenerationTab).Select();
    App().Dialogs().ClearRecords();
    Call("RunSemitopTool");
  }
  void PutTool(int32_t row, const Value& v) { Put(kSemitopGenerationTab, row, 3, v); }
  Value Result(int32_t row, int32_t column) { return Get(kSemitopResultTab, row, column); }
  Value Coordinate(int32_t row, int32_t column) { return Get(kSemitopCoordinatesTab, row, column); }

  // Marks the rows a run must clear, at the top and far down the fixed clear ranges.
  void MarkBlocks() {
    for (int32_t c = 2; c <= 18; ++c) {
      Put(kSemitopResultTab, 7, c, kSentinel);
      Put(kSemitopResultTab, 9000, c, kSentinel);
    }
    for (int32_t c = 2; c <= 7; ++c) {
      Put(kSemitopCoordinatesTab, 8, c, kSentinel);
      Put(kSemitopCoordinatesTab, 9000, c, kSentinel);
    }
  }
  void ExpectBlocksEmpty() {
    for (int32_t c = 2; c <= 18; ++c) {
      EXPECT_TRUE(Result(7, c).IsEmpty()) << c;
      EXPECT_TRUE(Result(9000, c).IsEmpty()) << c;
    }
    for (int32_t c = 2; c <= 7; ++c) {
      EXPECT_TRUE(Coordinate(8, c).IsEmpty()) << c;
      EXPECT_TRUE(Coordinate(9000, c).IsEmpty()) << c;
    }
  }
  void ExpectRestored() {
    EXPECT_TRUE(Tab(kSemitopGenerationTab).ProtectContents());
    EXPECT_TRUE(Tab(kSemitopResultTab).ProtectContents());
    EXPECT_TRUE(Tab(kSemitopCoordinatesTab).ProtectContents());
    EXPECT_TRUE(App().ScreenUpdating());
    EXPECT_TRUE(App().EnableEvents());
    EXPECT_EQ(App().ActiveSheet().Name(), kSemitopGenerationTab);
  }
};

TEST_F(SemitopRun, WritesThePassAndItsBlocksWithTheirExtents) {
  MarkBlocks();
  Press();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const SemitopGenerationState& s = SemitopState();
  ASSERT_EQ(s.tables.passes.size(), 1u);

  // B8:G8: (theta1, a, b, -theta1, -a, b) with the lateral of the pass less the tool's half tip
  // width, turned into gear B's section; B5 the tilt 0, nothing below row 8.
  const CoordinateRow& c = s.tables.coordinates[0];
  EXPECT_EQ(c[0], s.tables.passes[0][0]);
  EXPECT_EQ(c[2], s.tables.passes[0][2]);
  EXPECT_GT(c[1], s.tables.passes[0][1]);
  const double expected[6] = {c[0], c[1], c[2], -c[0], -c[1], c[2]};
  for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(Coordinate(8, 2 + k), Value(expected[k])) << k;
  EXPECT_EQ(Coordinate(5, 2), Value(0.0));
  for (int32_t k = 0; k < 6; ++k) EXPECT_TRUE(Coordinate(9, 2 + k).IsEmpty());
  EXPECT_TRUE(Coordinate(9000, 2).IsEmpty());

  // B:N rows 7..82, the circle O:P rows 7..277 ending at 270 degrees, the flanks Q:R.
  for (int32_t col = 2; col <= 14; ++col) {
    EXPECT_TRUE(Result(7, col).IsNumber()) << col;
    EXPECT_TRUE(Result(6 + kOutlinePoints, col).IsNumber()) << col;
    EXPECT_TRUE(Result(7 + kOutlinePoints, col).IsEmpty()) << col;
  }
  EXPECT_TRUE(Result(6 + kCirclePoints, 15).IsNumber());
  EXPECT_TRUE(Result(7 + kCirclePoints, 15).IsEmpty());
  EXPECT_NEAR(Result(6 + kCirclePoints, 15).AsDouble(), 0, 1e-12);
  EXPECT_DOUBLE_EQ(Result(6 + kCirclePoints, 16).AsDouble(), -s.chamferStartDiameter / 2);
  const int32_t flankRows = s.gear->FlankPoints(s.outsideDiameter, s.gear->BaseSpaceAngleDeg()).Count(1);
  EXPECT_FALSE(Result(6 + flankRows, 17).IsEmpty());
  EXPECT_TRUE(Result(7 + flankRows, 17).IsEmpty());
  EXPECT_TRUE(Result(9000, 18).IsEmpty());

  // Per row: F the pass's C, G:H the rotated outline at (a, b), I:J its mirror (-x, y); the
  // generation polyline K:L turned by C about the gear axis and its mirror M:N.
  for (int32_t j = 1; j <= kOutlinePoints; ++j) {
    const int32_t row = 6 + j;
    const double ox = s.rotatedOutline.At(j, 1).AsDouble(), oy = s.rotatedOutline.At(j, 2).AsDouble();
    EXPECT_EQ(Result(row, 6), Value(c[0]));
    EXPECT_EQ(Result(row, 7), Value(ox + c[1]));
    EXPECT_EQ(Result(row, 8), Value(oy + c[2]));
    EXPECT_EQ(Result(row, 9), Value(-(ox + c[1])));
    EXPECT_EQ(Result(row, 10), Result(row, 8));
    EXPECT_EQ(Result(row, 13), Value(-Result(row, 11).AsDouble()));
    EXPECT_EQ(Result(row, 14), Result(row, 12));
    EXPECT_EQ(Result(row, 2).AsDouble(), s.plainOutline.At(j, 1).AsDouble());
    EXPECT_EQ(Result(row, 5).AsDouble(), s.noseCentreOutline.At(j, 2).AsDouble());
  }
  ExpectRestored();
  EXPECT_EQ(CalcCommands().toolColumn, 3);
  EXPECT_EQ(CalcCommands().headAngle, 0);
}

TEST_F(SemitopRun, TheStockThickensTheGearOfRow14) {
  PutTool(SemitopRow::kFlankStock, Value(0.0));
  Press();
  EXPECT_NEAR(SemitopState().gear->NormalProfileShift(), 0, 1e-12);
  PutTool(SemitopRow::kFlankStock, Value(0.05));
  Press();
  EXPECT_GT(SemitopState().gear->NormalProfileShift(), 0.05);
  EXPECT_EQ(SemitopState().gear->ThicknessKind(), "歯直転位係数");
}

struct Check {
  const char* name;
  double startDiameter;  // 0: the generated root diameter of the worked example
  double pressureAngle;
  const char* message;  // nullptr: passes
};
// Test names show the case's name, not the bytes of the struct.
inline void PrintTo(const Check& c, std::ostream* os) { *os << c.name; }

class SemitopChecks : public SemitopRun, public ::testing::WithParamInterface<Check> {};

TEST_P(SemitopChecks, ShowTheFirstFailingCheckOnlyAndLeaveTheBlocksEmpty) {
  Press();
  const double root = SemitopState().rootDiameter;
  MarkBlocks();
  PutTool(SemitopRow::kChamferStartDiameter, Value(GetParam().startDiameter == 0 ? root : GetParam().startDiameter));
  PutTool(SemitopRow::kChamferPressureAngle, Value(GetParam().pressureAngle));
  Press();
  if (!GetParam().message) {
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Coordinate(8, 2).IsNumber());
  } else {
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(GetParam().message) + "\r\n計算を中止します。"});
    ExpectBlocksEmpty();
    EXPECT_EQ(SemitopState().abortFlag, -1);
  }
  ExpectRestored();
}

// The worked example: outside diameter 66.117, normal pressure angle 20, base circle 58.127.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SemitopChecks,
    ::testing::Values(Check{"StartAboveOutside", 66.2, 30, "面取り発生径が外径より大きいです。"},
                      Check{"StartAtOutsidePasses", 66.117, 30, nullptr},
                      Check{"StartAtRoot", 0, 30, "面取り発生径が歯底径より小さいです。"},
                      Check{"AngleEqualToTheHob", 64.6, 20, "面取り圧力角がホブ圧力角より小さいです。"},
                      // All three fail: the outside diameter is named alone.
                      Check{"AllThreeFail", 70, 15, "面取り発生径が外径より大きいです。"},
                      Check{"RootAndAngleFail", 50, 15, "面取り発生径が歯底径より小さいです。"},
                      // Above the root but inside the base circle: no involute reaches it.
                      Check{"StartInsideTheBaseCircle", 57.5, 30, "面取り発生径が基礎円径より小さいです。"},
                      // A chamfer this steep meets the flank nowhere: the bounded search gives up.
                      Check{"NoChamferDepthFound", 64.6, 89, "面取り発生径に合う面取り深さが見つかりません。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SemitopRun, IncompleteToolRowsStopBeforeAnySheetIsTouched) {
  MarkBlocks();
  Tab(kSemitopResultTab).Unprotect();
  PutTool(27, Value());
  Press();
  EXPECT_EQ(Messages(), std::vector<std::string>{"工具諸元を全て入力してください。\r\n計算を中止します。"});
  EXPECT_EQ(Result(7, 2), kSentinel);
  EXPECT_FALSE(Tab(kSemitopResultTab).ProtectContents());
}

TEST_F(SemitopRun, AToolShapeFaultStopsAfterItsMessage) {
  MarkBlocks();
  PutTool(28, Value(0.0));  // no shoulder, and the shank does not continue the flanks
  Press();
  EXPECT_EQ(Messages(), std::vector<std::string>{"肩角（ash）が 0 のため形状が成立しません。\r\n描画を中止します。"});
  ExpectBlocksEmpty();
  ExpectRestored();
}

TEST_F(SemitopRun, AUseLengthBeyondTheCuttingLengthEndsTheRunButRestoresTheHost) {
  MarkBlocks();
  PutTool(SemitopRow::kUseLength, Value(6.0));
  Press();
  EXPECT_EQ(Messages(), std::vector<std::string>{"工具の使用長さが長すぎます\r\n歯先面取の描画を中止します。"});
  ExpectBlocksEmpty();
  ExpectRestored();
}

TEST_F(SemitopRun, AnOutlineFaultStopsBeforeThePositionsAndTheWriting) {
  MarkBlocks();
  PutTool(24, Value(3.0));  // a nose radius whose arc reaches beyond the cutting length
  PutTool(27, Value(1.0));
  PutTool(SemitopRow::kUseLength, Value(0.5));
  Press();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("工具の刃丈に不整合が有ります", 0), 0u) << Messages()[0];
  EXPECT_EQ(SemitopState().abortFlag, -1);
  ExpectBlocksEmpty();
  ExpectRestored();
}

TEST_F(SemitopRun, AShorterSecondRunLeavesNoRowsOfTheFirst) {
  Press();
  const int32_t firstFlankRows =
      SemitopState().gear->FlankPoints(SemitopState().outsideDiameter, SemitopState().gear->BaseSpaceAngleDeg()).Count(1);
  // A smaller outside diameter gives fewer flank points.
  Put(kHobGenerationTab, 13, 3, Value(65.0));
  PutTool(SemitopRow::kChamferStartDiameter, Value(63.0));
  Press();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const int32_t secondFlankRows =
      SemitopState().gear->FlankPoints(SemitopState().outsideDiameter, SemitopState().gear->BaseSpaceAngleDeg()).Count(1);
  ASSERT_LT(secondFlankRows, firstFlankRows);
  EXPECT_TRUE(Result(7 + secondFlankRows, 17).IsEmpty());
  EXPECT_TRUE(Result(6 + firstFlankRows, 18).IsEmpty());
}

TEST_F(SemitopRun, TheProgramWideResetClearsTheRunState) {
  Press();
  ASSERT_TRUE(SemitopState().gear);
  ResetRegistry::ResetAll();
  EXPECT_FALSE(SemitopState().gear);
  EXPECT_FALSE(SemitopState().tool);
  EXPECT_TRUE(SemitopState().tables.passes.empty());
  EXPECT_EQ(SemitopState().chamferStartDiameter, 0);
}

TEST_F(SemitopRun, ReversingTheSinglePassChangesNothing) {
  Press();
  const PassTables before = SemitopState().tables;
  Call("ReverseSemitopPasses");
  EXPECT_EQ(SemitopState().tables.passes, before.passes);
  EXPECT_EQ(SemitopState().tables.coordinates, before.coordinates);
}

TEST_F(SemitopRun, AStepEnteredBeforeAnyRunEndsWithItsErrorMessage) {
  int16_t headAngle = 0;
  void* args[] = {&headAngle};
  Call("ComputeChamferPass", args);
  Call("ComputeSemitopOutlines", args);
  EXPECT_EQ(FailedCommands(Messages()), (std::vector<std::string>{"ComputeChamferPass", "ComputeSemitopOutlines"}));
  EXPECT_TRUE(SemitopState().tables.passes.empty());
}

}  // namespace
}  // namespace palvex::generation
