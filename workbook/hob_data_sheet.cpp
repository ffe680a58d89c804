/*
 * Draws the tooth outline of the hob rack in D5 to D17, fits a chart to it and finds the chamfer
 * depth for a wanted diameter. RedrawHobProfile runs the chain: the cells become a HobProfile kept
 * in module state, its outline goes to the chart-data sheet, and the axis limits are worked out
 * from the points written there, so the steps depend on their order. The rack is a working copy
 * that ReflectHobData carries back to the hob generation sheet.
 */
#include "workbook/hob_data_sheet.h"

#include <memory>
#include <vector>

#include "charts/notice_footer.h"
#include "host/application.h"
#include "layout/cell_position.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "profiles/hob_profile.h"
#include "profiles/hob_rack_reads.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/reset_registry.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"
#include "workbook/event_switches.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

constexpr const char* kMsgReflect = "内容をホブ創成図へ反映して大丈夫ですか？";
constexpr const char* kTitleConfirm = "確認";
constexpr const char* kMsgNoChamferDepth =
    "指定の直径で面取りが始まる面取り深さが見つかりません。\n処理を中止します。";
constexpr double kOutlineStep = 5;
constexpr double kAspect = 1.4;  // the chart's width over its height

// The whole number of the chart-window fits: the fraction cut off, as the tooth-space windows of
// the charts cut it.
double ChartWindowWhole(double x) { return vb::Fix(x); }

// Keeps the hob between commands; it is empty until LoadHobFromSheet has run, which is why
// DrawHobToothOutline tests it.
std::shared_ptr<HobProfile>& SheetHob() { return ModuleVariables<std::shared_ptr<HobProfile>>(); }

host::Worksheet& DataSheet() { return layout::Sheet(SheetId::wsHobData); }
host::Worksheet& ChartData() { return layout::Sheet(SheetId::wsChartData); }
using layout::NumberInCell;
using layout::TextInCell;
namespace cells = layout::HobGenerationCells;

void ReturnToHobSheet() {
  charts::StampHobDataFooter();
  layout::SheetByTab(SheetId::wsHobGeneration).Select();
  DataSheet().SetVisible(host::kSheetHidden);
}

}  // namespace

// Clearing comes first because a shorter outline would leave the tail of the previous one below
// it. The guard covers the clear and the draw, neither of which lifts the protection of the
// chart-data sheet itself.
void RedrawHobProfile() {
  layout::SheetUnprotected chartData(ChartData());
  ClearHobOutlineData();
  LoadHobFromSheet();
  DrawHobToothOutline();
  FitHobProfileChart();
  charts::StampHobDataFooter();
}

void ClearHobOutlineData() { ChartData().Range(layout::ChartDataCells::kHobOutline)->ClearContents(); }

void LoadHobFromSheet() { SheetHob() = ReadHobRack(DataSheet(), kHobDataCells); }

void DrawHobToothOutline() {
  std::shared_ptr<HobProfile> hob = SheetHob();
  if (!hob) RaiseError(kErrObjectVariable);
  {
    const PointArray points = hob->ToothOutline(kOutlineStep);
    host::Worksheet& chartData = ChartData();
    const layout::CellPosition first = layout::PositionOf(layout::ChartDataCells::kHobOutline);
    // The last row is the first row plus the upper bound: from row 4, an upper bound of 40 fills
    // rows 4 to 44.
    chartData.Range(chartData.Cells(first.row, first.column), chartData.Cells(points.UBound(1) + first.row, first.column + 1))
        ->SetValue(Value(points));
  }
  const double mn = hob->NormalModule();
  // Two vertical lines, half a pitch either side of zero, each given by two end points. Module 2
  // gives x of about 3.14 and y of 20, so the left line runs from (-3.14, -20) to (-3.14, 20).
  const double x = vb::Div(vb::Mul(kPi15, mn), 2);
  const double y = vb::Mul(10, mn);
  host::Worksheet& s = DataSheet();
  layout::SheetUnprotected unprotected(s);
  s.Range("X5")->SetValue(Value(-x));
  s.Range("Y5")->SetValue(Value(-y));
  s.Range("X6")->SetValue(Value(-x));
  s.Range("Y6")->SetValue(Value(y));
  s.Range("X8")->SetValue(Value(x));
  s.Range("Y8")->SetValue(Value(-y));
  s.Range("X9")->SetValue(Value(x));
  s.Range("Y9")->SetValue(Value(y));
}

OutlineChartWindow HobOutlineWindow(double xMin, double xMax, double yMin, double yMax) {
  OutlineChartWindow w{};
  w.xLow = ChartWindowWhole(xMin);
  w.xHigh = vb::Add(ChartWindowWhole(xMax), 1);
  const double yLow = ChartWindowWhole(yMin);
  const double yHigh = vb::Add(ChartWindowWhole(yMax), 1);
  // Too narrow for the height, the window is widened evenly about zero; otherwise only yHigh
  // moves. With x from -8 to 8 and y from -20 to 20, xHigh is 9 and yHigh 21; 18 is less than 1.4
  // * 41 = 57.4, so k is Int(-28.7) = -29, x runs from -29 to 29 and yHigh becomes -20 + 58 / 1.4,
  // about 21.4. Int rounds down, so the widening never falls short.
  if (vb::Mul(2, w.xHigh) < vb::Mul(kAspect, vb::Sub(yHigh, yLow))) {
    const double k = vb::Int(vb::Mul(vb::Div(vb::Sub(yLow, yHigh), 2), kAspect));
    w.xLow = k;
    w.xHigh = -k;
  }
  w.yLow = yLow;
  w.yHigh = vb::Add(yLow, vb::Div(vb::Mul(2, w.xHigh), kAspect));
  return w;
}

// Reads the outline back from the chart-data sheet but scales chart 1 of the active sheet, so the
// sheet with the outline chart must be active.
void FitHobProfileChart() {
  host::Worksheet& chartData = ChartData();
  const Value xs = chartData.Range(layout::ChartDataCells::kHobOutlineX)->GetValue();
  const Value ys = chartData.Range(layout::ChartDataCells::kHobOutlineY)->GetValue();
  const OutlineChartWindow w = HobOutlineWindow(vb::WorksheetFunction::Min({xs}), vb::WorksheetFunction::Max({xs}), vb::WorksheetFunction::Min({ys}), vb::WorksheetFunction::Max({ys}));
  host::Worksheet& active = host::App().ActiveSheet();
  host::ChartPtr chart = active.ChartObject(1);
  {
    layout::SheetUnprotected unprotected(active);
    chart->Axes(host::kValueAxis)->SetMinimumScale(w.yLow);
    chart->Axes(host::kValueAxis)->SetMaximumScale(w.yHigh);
    chart->Axes(host::kCategoryAxis)->SetMinimumScale(w.xLow);
    chart->Axes(host::kCategoryAxis)->SetMaximumScale(w.xHigh);
  }
  active.Range("A1")->Select();
}

void ReflectHobData() {
  const int32_t answer =
      host::App().UserDialogs().MsgBox(kMsgReflect, host::kMsgYesNo + host::kMsgQuestion, std::string(kTitleConfirm));
  if (answer == host::kAnswerYes) {
    host::Worksheet& data = DataSheet();
    host::Worksheet& hob = layout::SheetByTab(SheetId::wsHobGeneration);
    // Each write would otherwise raise the change event of the hob generation sheet.
    EventsOffThenOn events;
    for (size_t i = 0; i < std::size(kHobDataCells); ++i)
      hob.Range(layout::kHobSheetRackCells[i])->SetValue(data.Range(kHobDataCells[i])->GetValue());
  }
  ReturnToHobSheet();
}

void CloseHobDataSheet() { ReturnToHobSheet(); }

void ComputeChamferDepth() {
  host::Worksheet& s = DataSheet();
  // The rack without the chamfer depth, which is sought, and without the protuberance.
  const HobRackCells& rack = kHobDataCells;
  // A local trial hob leaves the drawn one untouched. Its rack comes from this sheet, including
  // edits not yet reflected, while the gear values come from the hob generation sheet.
  HobProfile trial;
  trial.SetNormalModule(NumberInCell(s, rack[0]));
  trial.SetPressureAngle(NumberInCell(s, rack[1]));
  trial.SetAddendum(NumberInCell(s, rack[2]));
  trial.SetToothThickness(NumberInCell(s, rack[3]));
  trial.SetWholeDepth(NumberInCell(s, rack[4]));
  trial.SetTipRadius(NumberInCell(s, rack[5]));
  trial.SetTipChamfer(TextInCell(s, rack[6]));
  trial.SetChamferAngle(NumberInCell(s, rack[8]));
  host::Worksheet& hob = layout::SheetByTab(SheetId::wsHobGeneration);
  const double z = NumberInCell(hob, cells::kTeethCount);
  const double helixAngle = NumberInCell(hob, cells::kHelixAngle);
  const double shift = NumberInCell(hob, cells::kProfileShiftAtCutting);
  const double wanted = NumberInCell(s, "K11");
  const double depth = trial.ChamferDepthForDiameter(z, helixAngle, shift, wanted);
  // The search answers its sentinel when no depth starts the chamfer there; that number must
  // not pass for a depth.
  if (depth == HobProfile::kNotFound) {
    host::App().UserDialogs().MsgBox(kMsgNoChamferDepth);
    // K12 keeps its earlier content.
    return;
  }
  layout::SheetUnprotected active(host::App().ActiveSheet());
  s.Range("K12")->SetValue(Value(depth));
}

}  // namespace palvex::workbook
