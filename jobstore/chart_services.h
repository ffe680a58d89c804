#pragma once
#include <cstdint>

// The services of the charts and result sheets that the job store calls: the result clears,
// the chart fits and the hob generation diagram, each working on the active sheet as its
// callers arrange. Every call of the job store into the charts goes through here.
namespace palvex::jobstore {

void ClearRoughResults();
void ClearEndMillResults();
void ClearCutterResults();
void ClearChamferResults();
void FitGenerationChart();
void RefreshHobGenerationDiagram();
void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax);

}  // namespace palvex::jobstore
