#include "jobstore/chart_services.h"

#include "charts/chart_axes.h"
#include "charts/chart_windows.h"
#include "charts/hob_generation_chart.h"
#include "charts/result_clear.h"

namespace palvex::jobstore {

void ClearRoughResults() { charts::RunClearCommand(charts::ClearCommand::ClearRoughResults); }
void ClearEndMillResults() { charts::RunClearCommand(charts::ClearCommand::ClearEndMillResults); }
void ClearCutterResults() { charts::RunClearCommand(charts::ClearCommand::ClearCutterResults); }
void ClearChamferResults() { charts::RunClearCommand(charts::ClearCommand::ClearChamferResults); }
void FitGenerationChart() { charts::FitGenerationChart(); }
void RefreshHobGenerationDiagram() { charts::RefreshHobGenerationDiagram(); }

void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax) {
  charts::SetChartAxes(chartIndex, valueMin, valueMax, categoryMin, categoryMax);
}

}  // namespace palvex::jobstore
