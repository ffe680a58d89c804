/*
 * Applies an axis window to one chart of the active sheet. The AxisWindow overload hands its four
 * limits to the other one, which does the work.
 */
#include "charts/chart_axes.h"

#include "host/application.h"
#include "layout/sheet_access.h"

namespace palvex::charts {

void SetChartAxes(int32_t chartIndex, int32_t valueMin, int32_t valueMax, int32_t categoryMin, int32_t categoryMax) {
  host::Worksheet& sheet = host::App().ActiveSheet();
  host::ChartPtr chart = sheet.ChartObject(chartIndex);
  const double unit = MajorUnitForSpan(valueMin, valueMax);
  std::shared_ptr<host::Axis> valueAxis = chart->Axes(host::kValueAxis);
  std::shared_ptr<host::Axis> categoryAxis = chart->Axes(host::kCategoryAxis);
  // The guard lasts to the end of the function, so all six settings fall within it. Chart and axes
  // are looked up first, so an error there comes before the protection is touched.
  layout::SheetUnprotected unprotected(sheet);
  valueAxis->SetMinimumScale(valueMin);
  valueAxis->SetMaximumScale(valueMax);
  valueAxis->SetMajorUnit(unit);
  categoryAxis->SetMinimumScale(categoryMin);
  categoryAxis->SetMaximumScale(categoryMax);
  categoryAxis->SetMajorUnit(unit);
}

void SetChartAxes(int32_t chartIndex, const AxisWindow& window) {
  SetChartAxes(chartIndex, window.valueMin, window.valueMax, window.categoryMin, window.categoryMax);
}

}  // namespace palvex::charts
