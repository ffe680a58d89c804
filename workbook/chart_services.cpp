// The chart services are built by the charts subsystem, which has not reached this branch yet:
// they are declared weak here, so that the workbook links without them and a call before they
// exist fails as a call of a missing library function does (error 453). Once they are built,
// this file includes their header instead and forwards directly.
#include "workbook/chart_services.h"

#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex::charts {
[[gnu::weak]] void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin,
                                int32_t categoryMax);
[[gnu::weak]] void ReloadGearInputs();
[[gnu::weak]] void ShowChartZoom(const Value& chart);
}  // namespace palvex::charts

namespace palvex::workbook {
namespace {
constexpr int32_t kErrFunctionNotFound = 453;

template <typename F>
void RequireBuilt(F* service, const char* name) {
  if (!service) RaiseError(kErrFunctionNotFound, std::string("the chart service ") + name + " is not built");
}
}  // namespace

void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax) {
  RequireBuilt(&charts::SetChartAxes, "SetChartAxes");
  charts::SetChartAxes(chartIndex, valueMin, valueMax, categoryMin, categoryMax);
}

void ReloadGearInputs() {
  RequireBuilt(&charts::ReloadGearInputs, "ReloadGearInputs");
  charts::ReloadGearInputs();
}

void ShowChartZoom(const Value& chart) {
  RequireBuilt(&charts::ShowChartZoom, "ShowChartZoom");
  charts::ShowChartZoom(chart);
}

int32_t ChartWindowWhole(double x) { return vb::CLng(x); }

}  // namespace palvex::workbook
