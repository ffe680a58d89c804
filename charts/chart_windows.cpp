/*
 * Fits chart axes to a gear: each entry reads the diameters from the hob generation sheet, lets a
 * window function turn them into limits and hands those to SetChartAxes. The numbers come from
 * that one sheet, while the chart is looked up on whichever sheet is active.
 */
#include "charts/chart_windows.h"

#include "charts/axis_windows.h"
#include "charts/chart_axes.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::charts {
namespace {

struct GearDiameters {
  int32_t teeth;
  double tip;
  double generatedRoot;
};

using layout::NumberInCell;
namespace cells = layout::HobGenerationCells;

GearDiameters ReadGearDiameters() {
  host::Worksheet& hob = layout::Sheet(layout::SheetId::wsHobGeneration);
  const int32_t teeth = vb::CLng(hob.Range(cells::kTeethCount)->GetValue());
  return {teeth, NumberInCell(hob, cells::kTipDiameter), NumberInCell(hob, cells::kGeneratedRootDiameter)};
}

// ReadGearDiameters also converts the teeth count, though of the windows here just the generation
// chart's uses it.
void FitUpright(int32_t chartIndex) {
  const GearDiameters gear = ReadGearDiameters();
  SetChartAxes(chartIndex, UprightToothSpaceWindow(gear.tip, gear.generatedRoot));
}

void FitSideways(int32_t chartIndex) {
  const GearDiameters gear = ReadGearDiameters();
  SetChartAxes(chartIndex, SidewaysToothSpaceWindow(gear.tip, gear.generatedRoot));
}

}  // namespace

void FitGenerationChart() {
  const GearDiameters gear = ReadGearDiameters();
  SetChartAxes(1, GenerationChartWindow(gear.teeth, gear.tip, gear.generatedRoot));
}

// Uses the root diameter cell C14 in place of the generated one, so this fit, unlike the others,
// does not need S11 filled by the hob diagram first.
void FitOverlayChart() {
  // This one goes by the tab name, through the workbook's worksheets.
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  const double tip = NumberInCell(hob, cells::kTipDiameter);
  const double root = NumberInCell(hob, cells::kRootDiameter);
  SetChartAxes(1, OverlayChartWindow(tip, root));
}

void FitUprightWindow1() { FitUpright(1); }
void FitUprightWindow1Alt() { FitUpright(1); }
void FitUprightWindow2() { FitUpright(2); }
void FitSidewaysWindow1() { FitSideways(1); }
void FitSidewaysWindow2() { FitSideways(2); }

}  // namespace palvex::charts
