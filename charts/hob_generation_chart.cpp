#include "charts/hob_generation_chart.h"

#include <cmath>
#include <memory>
#include <string>

#include "charts/notice_footer.h"
#include "charts/series_binding.h"
#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "geometry/hob_sheet_gear.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/hob_sheet_gear.h"
#include "layout/shared_cells.h"
#include "layout/sheet_buttons.h"
#include "layout/sheet_access.h"
#include "profiles/hob_profile.h"
#include "profiles/hob_rack_reads.h"
#include "profiles/profile_messages.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"
#include "runtime/reset_registry.h"

namespace palvex::charts {
namespace {

// The column pairs of the tables, x in the first column and y in the second.
namespace Table {
constexpr int32_t kHobOutline = 2;           // B:C
constexpr int32_t kTransverseOutline = 4;    // D:E
constexpr int32_t kRackPositions = 6;        // F:G
constexpr int32_t kTipCircle = 8;            // H:I
constexpr int32_t kPitchCircle = 10;         // J:K
constexpr int32_t kBaseCircle = 12;          // L:M
constexpr int32_t kRootCircle = 14;          // N:O
constexpr int32_t kFormCircle = 16;          // P:Q
constexpr int32_t kOptionalCircle1 = 18;     // R:S
constexpr int32_t kOptionalCircle2 = 20;     // T:U
constexpr int32_t kGeneratedTooth = 22;      // V:W
constexpr int32_t kFinishedFlanks = 24;      // X:Y
constexpr int32_t kPitchWedge = 26;          // Z:AA
constexpr int32_t kBall = 28;                // AB:AC
constexpr int32_t kBallHelical = 30;         // AD:AE
constexpr int32_t kBallContactCircle = 32;   // AF:AG
constexpr int32_t kFlanksAlongHelix = 34;    // AH:AI
constexpr int32_t kFirstRow = 4;
}  // namespace Table

// The series that the program points at the tables of varying length, and how far past the
// table's last row each reaches.
constexpr int32_t kRackPositionsSeries = 1;
constexpr int32_t kGeneratedToothSeries = 2;
constexpr int32_t kFinishedFlanksSeries = 7;
constexpr int32_t kRackPositionsMargin = 6;
constexpr int32_t kCurveMargin = 7;
// Where the three series point after a failed hob check: a few empty rows.
constexpr int32_t kFailedCheckLastRow = 10;

// A normal profile-shift coefficient beyond this is no gear's: the tables it asks for grow with
// it (a shift of 1e5 kept the refresh busy for seconds before a table overran its rows), so the
// diagram is refused before any of them is built.
constexpr double kMostProfileShift = 10;
constexpr const char* kProfileShiftOutOfRange = "転位係数が大きすぎます（-10～10）。";

constexpr double kOutlineStep = 5;  // degrees of the tip-radius arc
constexpr double kShownCircleWidth = 8.22;

struct HobChartState {
  std::shared_ptr<Gear> gear;
  std::shared_ptr<HobProfile> hob;
  double finishedThickness = 0;  // C11
  double tipDiameter = 0;        // C13
  double circleDiameter1 = 0;    // S17
  double circleDiameter2 = 0;    // S18
  double hobStarts = 0;          // C17
  double hobFlutes = 0;          // C18
};

HobChartState& State() { return ModuleVariables<HobChartState>(); }

// The six numbers go back to 0 when the library is unloaded.
const ModuleRegistrar kLifecycle(25, [] {}, [] { State() = HobChartState{}; });

host::Worksheet& HobSheet() { return layout::Sheet(layout::SheetId::wsHobGeneration); }
host::Worksheet& ChartData() { return layout::Sheet(layout::SheetId::wsChartData); }

using layout::NumberInCell;
using layout::TextInCell;
namespace cells = layout::HobGenerationCells;

Gear& CurrentGear() {
  if (!State().gear) RaiseError(kErrObjectVariable);
  return *State().gear;
}
HobProfile& CurrentHob() {
  if (!State().hob) RaiseError(kErrObjectVariable);
  return *State().hob;
}

// The whole list in one assignment, rows 4 to n + 3; answers the table's last row.
int32_t WriteTable(int32_t column, const PointArray& points) {
  host::Worksheet& data = ChartData();
  const int32_t lastRow = Table::kFirstRow + points.Count(1) - 1;
  if (lastRow < Table::kFirstRow) return lastRow;
  data.Range(data.Cells(Table::kFirstRow, column), data.Cells(lastRow, column + 1))->SetValue(Value(points));
  return lastRow;
}

void BindTable(host::Chart& chart, int32_t series, int32_t column, int32_t lastRow) {
  BindSeriesToColumns(chart, series, ChartData(), Table::kFirstRow, column, lastRow);
}

// The finished gear is the gear with the finished thickness of the same kind, converted as the
// gear converts that kind (the arc thickness on the pitch circle included).
double FinishedSpaceAngleDeg(const Gear& gear) {
  Gear finished = gear;
  finished.SetThicknessValue(State().finishedThickness);
  const double xf = finished.NormalProfileShift();
  const Real angle = GearFormulas::BaseSpaceAngle(gear.TeethCount(), gear.NormalPressureAngle(), gear.HelixAngle(), xf);
  return (angle * 180 / Constants().pi).Value();
}

void WriteOverBallTables(const Gear& gear) {
  const double dp = gear.MeasureParameter();
  const double dt = State().tipDiameter;
  WriteTable(Table::kBall, gear.BallCirclePoints(dp));
  WriteTable(Table::kBallHelical, gear.BallCirclePointsHelical(dp));
  WriteTable(Table::kBallContactCircle, gear.CirclePoints(gear.BallContactDiameter(dp)));
  WriteTable(Table::kFlanksAlongHelix, gear.FlankPoints(dt, gear.BaseSpaceAngleAlongHelix(dp)));
}

void WriteResultCells(Gear& gear, HobProfile& hob) {
  const double z = gear.TeethCount(), beta = gear.HelixAngle(), dt = State().tipDiameter;
  double chamferStart = dt;
  double tipThickness = 0;
  if (hob.TipChamfer() == PresenceFlag::kPresent) {
    chamferStart = hob.ChamferStartDiameter(z, beta, gear.NormalProfileShift());
    tipThickness = hob.TipChamferSize(z, beta, gear.NormalProfileShift(), dt);
  } else {
    tipThickness = gear.ToothThicknessAtDiameter(dt);
  }
  host::Worksheet& sheet = HobSheet();
  sheet.Range("S5")->SetValue(Value(chamferStart));
  sheet.Range("S6")->SetValue(Value(tipThickness));
  sheet.Range("S7")->SetValue(Value(((Real(dt) - chamferStart) / 2).Value()));
  sheet.Range("S8")->SetValue(Value(((Real(gear.ToothThicknessAtDiameter(dt)) - tipThickness) / 2).Value()));
  sheet.Range("S9")->SetValue(Value(hob.CheckUndercut(z, beta, gear.NormalProfileShift())));
  sheet.Range("S10")->SetValue(Value(hob.FormDiameter(z, beta, gear.NormalProfileShift())));
  sheet.Range(cells::kGeneratedRootDiameter)
      ->SetValue(Value(hob.GeneratedRootDiameter(z, beta, gear.NormalProfileShift())));
}

void ShowOptionalCircle(double diameter, const char* widthRange, int32_t column) {
  host::Worksheet& data = ChartData();
  if (diameter == 0) {
    // The old table stays, hidden with its columns.
    data.Range(widthRange)->SetFormat("ColumnWidth", Value(0.0));
    return;
  }
  data.Range(widthRange)->SetFormat("ColumnWidth", Value(kShownCircleWidth));
  WriteTable(column, CurrentGear().CirclePoints(diameter));
}

}  // namespace

void ReadGearInputs() {
  host::Worksheet& sheet = HobSheet();
  auto gear = std::make_shared<Gear>();
  SetHobSheetGear(*gear, layout::ReadHobSheetGear(sheet));
  gear->SetThicknessKind(TextInCell(sheet, cells::kThicknessKind));
  gear->SetThicknessValue(NumberInCell(sheet, cells::kThicknessAtCutting));
  gear->SetMeasureParameter(NumberInCell(sheet, cells::kMeasureParameter));
  State().gear = std::move(gear);
  State().finishedThickness = NumberInCell(sheet, cells::kFinishedThickness);
  State().tipDiameter = NumberInCell(sheet, cells::kTipDiameter);
  State().circleDiameter1 = NumberInCell(sheet, cells::kOptionalCircleDiameter1);
  State().circleDiameter2 = NumberInCell(sheet, cells::kOptionalCircleDiameter2);
}

void ReadHobInputs() {
  host::Worksheet& sheet = HobSheet();
  State().hob = ReadHobRack(sheet, layout::kHobSheetRackCells);
  State().hobStarts = NumberInCell(sheet, cells::kHobStarts);
  State().hobFlutes = NumberInCell(sheet, cells::kHobFlutes);
}

void ClearChartData() { ChartData().Range(layout::ChartDataCells::kHobDiagramTables)->ClearContents(); }

void FillHobGenerationChart() {
  host::ChartPtr chart = HobSheet().ChartObject(layout::kChartName);
  Gear& gear = CurrentGear();
  HobProfile& hob = CurrentHob();
  auto bindEmpty = [&] {
    BindTable(*chart, kRackPositionsSeries, Table::kRackPositions, kFailedCheckLastRow);
    BindTable(*chart, kGeneratedToothSeries, Table::kGeneratedTooth, kFailedCheckLastRow);
    BindTable(*chart, kFinishedFlanksSeries, Table::kFinishedFlanks, kFailedCheckLastRow);
  };
  if (hob.Validate() == -1) {
    bindEmpty();
    return;
  }
  const HobChartState& s = State();
  // The profile shift is asked of the gear at every use: the outline before it is already
  // written when an unknown thickness kind stops the run there.
  const double z = gear.TeethCount(), beta = gear.HelixAngle(), dt = s.tipDiameter;
  WriteTable(Table::kHobOutline, hob.ToothOutline(kOutlineStep));
  if (!(std::fabs(gear.NormalProfileShift()) <= kMostProfileShift)) {
    host::App().UserDialogs().MsgBox(
        ProfileMessages::Compose(kProfileShiftOutOfRange, ProfileMessages::kDrawingAbandoned));
    bindEmpty();
    return;
  }
  WriteTable(Table::kTransverseOutline, hob.TransverseToothOutline(kOutlineStep, beta, gear.NormalProfileShift()));
  const int32_t positionsEnd = WriteTable(
      Table::kRackPositions,
      hob.RackPositions(kOutlineStep, z, beta, gear.NormalProfileShift(), s.hobStarts, s.hobFlutes));
  BindTable(*chart, kRackPositionsSeries, Table::kRackPositions, positionsEnd + kRackPositionsMargin);

  WriteTable(Table::kTipCircle, gear.CirclePoints(dt));
  WriteTable(Table::kPitchCircle, gear.CirclePoints(gear.PitchDiameter()));
  WriteTable(Table::kBaseCircle, gear.CirclePoints(gear.BaseDiameter()));
  WriteTable(Table::kRootCircle, gear.CirclePoints(hob.GeneratedRootDiameter(z, beta, gear.NormalProfileShift())));
  WriteTable(Table::kFormCircle, gear.CirclePoints(hob.FormDiameter(z, beta, gear.NormalProfileShift())));

  const int32_t toothEnd = WriteTable(
      Table::kGeneratedTooth,
      hob.GeneratedTooth(kOutlineStep, z, beta, gear.NormalProfileShift(), s.hobStarts, s.hobFlutes));
  BindTable(*chart, kGeneratedToothSeries, Table::kGeneratedTooth, toothEnd + kCurveMargin);

  const int32_t flanksEnd = WriteTable(Table::kFinishedFlanks, gear.FlankPoints(dt, FinishedSpaceAngleDeg(gear)));
  BindTable(*chart, kFinishedFlanksSeries, Table::kFinishedFlanks, flanksEnd + kCurveMargin);

  WriteTable(Table::kPitchWedge, gear.PitchWedgePoints(dt));

  const bool overBall = gear.ThicknessKind() == ThicknessInputKind::kOverBall;
  if (overBall) WriteOverBallTables(gear);
  HobSheet().Button(layout::kOverBallButton.name)->SetVisible(overBall);

  WriteResultCells(gear, hob);
  ShowOptionalCircles();
}

void ShowOptionalCircles() {
  ShowOptionalCircle(State().circleDiameter1, "R3:S3", Table::kOptionalCircle1);
  ShowOptionalCircle(State().circleDiameter2, "T3:U3", Table::kOptionalCircle2);
}

void RefreshHobGenerationDiagram() {
  {
    host::ScreenUpdatingOff screen;
    layout::SheetUnprotected hobOpen(HobSheet());
    layout::SheetUnprotected dataOpen(ChartData());
    host::EventsOff events;
    ReadGearInputs();
    ReadHobInputs();
    ClearChartData();
    FillHobGenerationChart();
  }
  // Events come back on whatever a stopped run left them at, before the footer, whose writes the
  // sheet's change handler is meant to see.
  host::App().SetEnableEvents(true);
  // Hidden, not very hidden: the user may unhide it.
  ChartData().SetVisible(host::kSheetHidden);
  StampHobGenerationFooter();
  host::App().SetEnableEvents(true);
}

void ReloadGearInputs() {
  host::ScreenUpdatingOff screen;
  layout::SheetUnprotected hobOpen(HobSheet());
  layout::SheetUnprotected dataOpen(ChartData());
  ReadGearInputs();
  ShowOptionalCircles();
}

}  // namespace palvex::charts
