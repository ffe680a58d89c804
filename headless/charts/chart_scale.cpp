#include "headless/charts/chart_scale.h"

#include <cmath>

namespace palvex::headless {
namespace {

// The round unit that divides a span into about five to ten parts.
double RoundUnit(double span) {
  if (!(span > 0) || !std::isfinite(span)) return 1;
  const double rough = span / 6;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (double step : {1.0, 2.0, 5.0})
    if (step * decade >= rough) return step * decade;
  return 10 * decade;
}

}  // namespace

int32_t AxisScale::GridLineCount() const {
  const double steps = std::floor((maximum - minimum) / majorUnit + 1e-9);
  if (!(steps >= 0)) return 1;
  return steps + 1 > kMaxGridLines ? kMaxGridLines : static_cast<int32_t>(steps) + 1;
}

bool ScaleIgnoresData(const host::Axis& axis) {
  return !axis.MinimumScaleIsAuto() && !axis.MaximumScaleIsAuto() && axis.MinimumScale() < axis.MaximumScale();
}

AxisScale ResolveAxisScale(const host::Axis& axis, const DataExtent& data) {
  std::optional<double> min, max, unit;
  if (!axis.MinimumScaleIsAuto()) min = axis.MinimumScale();
  if (!axis.MaximumScaleIsAuto()) max = axis.MaximumScale();
  if (!axis.MajorUnitIsAuto() && axis.MajorUnit() > 0) unit = axis.MajorUnit();
  // A minimum not below the maximum (left so between two settings) cannot be drawn: fit both.
  if (min && max && !(*min < *max)) min = max = std::nullopt;

  double low = data.low.value_or(0), high = data.high.value_or(1);
  if (min) low = *min;
  if (max) high = *max;
  if (!(high > low)) {
    // One value, or a set bound beyond the data: open a span of one round unit around it.
    const double pad = RoundUnit(std::fabs(high) > 0 ? std::fabs(high) : 1);
    if (!max) high = low + pad;
    else low = high - pad;
  }
  const double u = unit.value_or(RoundUnit(high - low));
  AxisScale s{min.value_or(std::floor(low / u) * u), max.value_or(std::ceil(high / u) * u), u};
  if (!(s.maximum > s.minimum)) s.maximum = s.minimum + u;
  // A set unit far too small for the span would draw a solid block of grid lines.
  if ((s.maximum - s.minimum) / s.majorUnit > kMaxGridLines) s.majorUnit = RoundUnit(s.maximum - s.minimum);
  return s;
}

}  // namespace palvex::headless
