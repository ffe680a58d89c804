// The hob generation sheet's commands, the hob data sheet and the equivalent-gear sheet on the
// template's worked gear.
#include <gtest/gtest.h>

#include <algorithm>

#include "charts/axis_windows.h"
#include "geometry/gear_formulas.h"
#include "workbook/hob_data_sheet.h"
#include "workbook/hob_generation_sheet.h"
#include "workbook/tests/workbook_host.h"

namespace palvex::workbook {
namespace {

constexpr double kPi = 3.14159265358979;

TEST(HobToothSpaceWindow, FitsTheExamplesOfTheSheet) {
  // The hob sheet's fit uses the generation charts' window.
  EXPECT_EQ(charts::GenerationChartWindow(20, 44, 35), (charts::AxisWindow{16, 24, -4, 4}));
  // h1 from 7.5 rounds to the even 8, h2 = 11 wins; d = 9 lowers the window by 3.
  EXPECT_EQ(charts::GenerationChartWindow(8, 50, 28), (charts::AxisWindow{10, 32, -11, 11}));
}

TEST(HobOutlineWindow, FitsTheExamplesOfTheSheet) {
  const OutlineChartWindow wide = HobOutlineWindow(-4, 4, -2, 3);
  EXPECT_EQ(wide.xLow, -4);
  EXPECT_EQ(wide.xHigh, 5);
  EXPECT_EQ(wide.yLow, -2);
  EXPECT_EQ(wide.yHigh, -2 + 10 / 1.4);
  EXPECT_NEAR(wide.yHigh, 5.142857142857143, 1e-15);
  const OutlineChartWindow tall = HobOutlineWindow(-2, 2, -9, 1);
  EXPECT_EQ(tall.xLow, -8);
  EXPECT_EQ(tall.xHigh, 8);
  EXPECT_EQ(tall.yLow, -9);
  EXPECT_NEAR(tall.yHigh, 2.428571428571429, 1e-15);
}

TEST(HobGenerationSheet, FitsItsChartToOneToothSpaceAndReadsTheGearAgain) {
  WorkbookHost wb;
  headless::HeadlessWorksheet& hob = wb.Sheet(kHob);
  hob.Select();
  wb.host.App().PressButton(kHob, "CommandButton_Reread");
  hob.Unprotect();
  hob.Range("S11")->SetValue(Value(35));
  hob.Range("C13")->SetValue(Value(44));
  hob.Range("C5")->SetValue(Value(20));
  wb.host.App().PressButton(kHob, "CommandButton_Fit");
  host::ChartPtr chart = hob.ChartObject("グラフ 1");
  EXPECT_EQ(chart->Axes(host::kValueAxis)->MinimumScale(), 16);
  EXPECT_EQ(chart->Axes(host::kValueAxis)->MaximumScale(), 24);
  EXPECT_EQ(chart->Axes(host::kCategoryAxis)->MinimumScale(), -4);
  EXPECT_EQ(chart->Axes(host::kCategoryAxis)->MaximumScale(), 4);
  EXPECT_TRUE(hob.ProtectContents());
  wb.host.App().PressButton(kHob, "CommandButton_Zoom");
  EXPECT_TRUE(wb.forms->IsShown("ChartZoomForm"));
  EXPECT_EQ(WorkbookHost::Control(wb.forms->Instance("ChartZoomForm"), "TextBox1").Text(), "1");
}

TEST(HobGenerationSheet, AdoptsTheSuggestedHobCutToFourDecimals) {
  WorkbookHost wb;
  // A module of 2.5 proposes another hob than the one the sheet holds, with chamfer and
  // protuberance on: every value the command writes differs from what stood there.
  wb.Type(kHob, "C6", Value(2.5));
  for (const char* cell : {"C19", "C20", "C21", "C22"}) wb.Type(kHob, cell, Value(1.0));
  wb.Type(kHob, "C23", Value("あり"));
  wb.Type(kHob, "C26", Value("あり"));
  wb.Press(kHob, "CommandButton_AdoptHob");
  EXPECT_EQ(wb.Number(kHob, "C19"), 1.25 * 2.5);
  EXPECT_EQ(wb.Number(kHob, "C20"), wb.Number(kHob, "F20"));  // the host's own pi
  EXPECT_NEAR(wb.Number(kHob, "C20"), kPi * 2.5 / 2, 1e-14);
  EXPECT_EQ(wb.Number(kHob, "C21"), 2.25 * 2.5);
  EXPECT_EQ(wb.Number(kHob, "C22"), 0.75);  // 0.38 mn is above 0.3 mn
  EXPECT_EQ(wb.Text(kHob, "C23"), "なし");
  EXPECT_EQ(wb.Text(kHob, "C26"), "なし");
  // A proposal below the limit is cut at the fourth decimal, never rounded up.
  wb.Sheet(kHob).Unprotect();
  wb.Sheet(kHob).Range("F22")->SetValue(Value(0.45678));
  wb.Press(kHob, "CommandButton_AdoptHob");
  EXPECT_EQ(wb.Number(kHob, "C22"), 0.4567);
  EXPECT_TRUE(wb.Sheet(kHob).ProtectContents());
  EXPECT_EQ(wb.Text(kHob, "B10"), " 歯直転位係数（歯切時）");
}

TEST(HobGenerationSheet, TheSheetsOwnFormulasFollowItsInputs) {
  WorkbookHost wb;
  EXPECT_EQ(wb.Number(kHob, "F10"), 0);
  EXPECT_EQ(wb.Number(kHob, "F21"), 4.5);
  wb.Type(kHob, "C10", Value(0.25));
  EXPECT_EQ(wb.Number(kHob, "F10"), 0.25);
  wb.Type(kHob, "C6", Value(3));
  EXPECT_EQ(wb.Number(kHob, "F19"), 3.75);
  // Manual calculation holds the results until the workbook is calculated.
  wb.host.App().SetCalculation(host::kCalculationManual);
  wb.Type(kHob, "C6", Value(4));
  EXPECT_EQ(wb.Number(kHob, "F19"), 3.75);
  wb.host.App().Calculate();
  EXPECT_EQ(wb.Number(kHob, "F19"), 5);
}

TEST(HobDataSheet, OpensWithTheHobDrawsFortyPointsAndReflectsOnYes) {
  WorkbookHost wb;
  wb.Press(kHob, "CommandButton_HobData");
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kHobData);
  EXPECT_EQ(wb.Number(kHobData, "D5"), 2);
  EXPECT_EQ(wb.Number(kHobData, "D9"), 4.5);
  EXPECT_EQ(wb.Text(kHobData, "D11"), "なし");

  wb.Press(kHobData, "CommandButton_Redraw");
  headless::HeadlessWorksheet& chartData = wb.host.SheetByCode("wsChartData");
  EXPECT_FALSE(chartData.Range("B43")->GetValue().IsEmpty());
  EXPECT_FALSE(chartData.Range("C43")->GetValue().IsEmpty());
  EXPECT_TRUE(chartData.Range("B44")->GetValue().IsEmpty());
  EXPECT_TRUE(chartData.ProtectContents());
  // The outline is symmetric: the last point mirrors the first.
  EXPECT_EQ(vb::CDbl(chartData.Range("B43")->GetValue()), -vb::CDbl(chartData.Range("B4")->GetValue()));
  EXPECT_EQ(wb.Number(kHobData, "X5"), -kPi * 2 / 2);
  EXPECT_EQ(wb.Number(kHobData, "X9"), kPi * 2 / 2);
  EXPECT_EQ(wb.Number(kHobData, "Y5"), -20);
  EXPECT_EQ(wb.Number(kHobData, "Y9"), 20);
  EXPECT_TRUE(wb.Sheet(kHobData).ProtectContents());
  host::ChartPtr chart = wb.Sheet(kHobData).ChartObject(1);
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (int row = 4; row <= 43; ++row) {
    const double x = vb::CDbl(chartData.Cells(row, 2)->GetValue()), y = vb::CDbl(chartData.Cells(row, 3)->GetValue());
    xMin = row == 4 ? x : std::min(xMin, x);
    xMax = row == 4 ? x : std::max(xMax, x);
    yMin = row == 4 ? y : std::min(yMin, y);
    yMax = row == 4 ? y : std::max(yMax, y);
  }
  const OutlineChartWindow w = HobOutlineWindow(xMin, xMax, yMin, yMax);
  EXPECT_EQ(chart->Axes(host::kCategoryAxis)->MinimumScale(), w.xLow);
  EXPECT_EQ(chart->Axes(host::kCategoryAxis)->MaximumScale(), w.xHigh);
  EXPECT_EQ(chart->Axes(host::kValueAxis)->MinimumScale(), w.yLow);
  EXPECT_EQ(chart->Axes(host::kValueAxis)->MaximumScale(), w.yHigh);

  wb.Type(kHobData, "D7", Value(2.4));
  wb.host.QueueAnswer(host::kAnswerNo);
  wb.Press(kHobData, "CommandButton_Reflect");
  EXPECT_EQ(wb.Number(kHob, "C19"), 2.5);
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kHob);
  EXPECT_EQ(wb.Sheet(kHobData).Visible(), host::kSheetHidden);
  EXPECT_FALSE(wb.Text(kHobData, "M27").empty());

  wb.host.QueueAnswer(host::kAnswerYes);
  wb.Press(kHobData, "CommandButton_Reflect");
  EXPECT_EQ(wb.host.Prompts().back(), "内容をホブ創成図へ反映して大丈夫ですか？");
  EXPECT_EQ(wb.host.Boxes().back().buttons, 36);
  EXPECT_EQ(wb.Number(kHob, "C19"), 2.4);
  EXPECT_EQ(wb.Sheet(kHobData).Visible(), host::kSheetHidden);
  EXPECT_TRUE(wb.host.App().EnableEvents());
}

TEST(HobDataSheet, ChamferDepthIsWrittenOrRefusedWithAMessage) {
  WorkbookHost wb;
  wb.Press(kHob, "CommandButton_HobData");
  wb.Type(kHobData, "D11", Value("あり"));
  wb.Type(kHobData, "D13", Value(30));
  wb.Type(kHobData, "K11", Value(64.6));
  wb.Press(kHobData, "CommandButton_ChamferDepth");
  const double depth = wb.Number(kHobData, "K12");
  EXPECT_GT(depth, 0);
  EXPECT_LT(depth, 4.5);
  // Whatever D12 and D14..D17 hold, the same depth.
  wb.Type(kHobData, "D12", Value(1.5));
  wb.Type(kHobData, "D15", Value(0.1));
  wb.Press(kHobData, "CommandButton_ChamferDepth");
  EXPECT_EQ(wb.Number(kHobData, "K12"), depth);
  EXPECT_TRUE(wb.host.Prompts().empty());
  // A diameter beyond the tooth: no depth, a message, K12 as it was.
  wb.Type(kHobData, "K11", Value(500));
  wb.Press(kHobData, "CommandButton_ChamferDepth");
  ASSERT_EQ(wb.host.Prompts().size(), 1u);
  EXPECT_EQ(wb.host.Prompts()[0], "指定の直径で面取りが始まる面取り深さが見つかりません。\n処理を中止します。");
  EXPECT_EQ(wb.Number(kHobData, "K12"), depth);
  EXPECT_TRUE(wb.Sheet(kHobData).ProtectContents());
}

TEST(EquivalentGearSheet, WritesTheGearThroughTheHobSheetsHandler) {
  WorkbookHost wb;
  wb.Press(kHob, "CommandButton_EquivalentGear");
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kEquivalent);
  wb.Type(kEquivalent, "C9", Value(25));
  const double module = GearFormulas::EquivalentGearForCutter(2, 20, 15, 25, "mn", 0, 30).AsDouble();
  const double helix = GearFormulas::EquivalentGearForCutter(2, 20, 15, 25, "beta", 0, 30).AsDouble();
  EXPECT_EQ(wb.Number(kEquivalent, "C13"), module);
  EXPECT_EQ(wb.Number(kEquivalent, "C14"), helix);
  // Left open by hand: the hob sheet's handler protects it again on the first write.
  wb.Sheet(kHob).Unprotect();
  wb.Press(kEquivalent, "CommandButton_Apply");
  EXPECT_EQ(wb.Number(kHob, "C6"), module);
  EXPECT_EQ(wb.Number(kHob, "C7"), 25);
  EXPECT_EQ(wb.Number(kHob, "C8"), helix);
  EXPECT_TRUE(wb.Sheet(kHob).ProtectContents());
  EXPECT_EQ(wb.Sheet(kEquivalent).Visible(), host::kSheetHidden);
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kHob);
  EXPECT_EQ(wb.host.App().ActiveCell()->Address(), "$A$1");
  EXPECT_TRUE(wb.Text(kEquivalent, "D18").empty());  // only leaving stamps the footer

  wb.Press(kHob, "CommandButton_EquivalentGear");
  wb.Press(kEquivalent, "CommandButton_Leave");
  EXPECT_FALSE(wb.Text(kEquivalent, "D18").empty());
  EXPECT_EQ(wb.Sheet(kEquivalent).Visible(), host::kSheetHidden);
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kHob);
}

}  // namespace
}  // namespace palvex::workbook
