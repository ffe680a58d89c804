/*
 * Holds a chart's series, axes and their settings in memory behind the host's object model. Each
 * setter first calls CheckDrawingsWritable, so on a protected sheet the error comes before
 * anything has changed. The chart creates its series and both axes up front and hands out shared
 * pointers to them, so a change made through one shows in later drawings.
 */
#include "headless/charts/headless_chart.h"

#include "runtime/runtime_error.h"

namespace palvex::headless {

void HeadlessSeries::SetName(const std::string& name) {
  sheet_.CheckDrawingsWritable();
  name_ = name;
}

void HeadlessSeries::SetXValues(const host::RangePtr& range) {
  sheet_.CheckDrawingsWritable();
  // Keeps the range and not its values, so a drawing reads the cells as they are at that time.
  x_ = range;
}

void HeadlessSeries::SetValues(const host::RangePtr& range) {
  sheet_.CheckDrawingsWritable();
  y_ = range;
}

void HeadlessSeries::SetIsFiltered(bool filtered) {
  sheet_.CheckDrawingsWritable();
  filtered_ = filtered;
}

// The host takes a minimum above the current maximum while both are being set; so do we.
void HeadlessAxis::SetMinimumScale(double v) {
  sheet_.CheckDrawingsWritable();
  min_ = v;
}

void HeadlessAxis::SetMaximumScale(double v) {
  sheet_.CheckDrawingsWritable();
  max_ = v;
}

void HeadlessAxis::SetMajorUnit(double v) {
  sheet_.CheckDrawingsWritable();
  // Written as a negated test so that NaN is refused too.
  if (!(v > 0)) RaiseError(kErrHost, "The major unit of an axis must be positive.");
  unit_ = v;
}

HeadlessChart::HeadlessChart(ChartSheet& sheet, std::string name, int32_t seriesCount)
    : sheet_(sheet), name_(std::move(name)) {
  for (int32_t i = 0; i < seriesCount; ++i) series_.push_back(std::make_shared<HeadlessSeries>(sheet));
  category_ = std::make_shared<HeadlessAxis>(sheet);
  value_ = std::make_shared<HeadlessAxis>(sheet);
}

std::shared_ptr<host::Series> HeadlessChart::FullSeries(int32_t index) {
  // Indexes count from 1: with three series, 3 returns series_[2], while 0 and 4 raise the error.
  if (index < 1 || index > SeriesCount())
    RaiseError(kErrSubscript, "Chart \"" + name_ + "\" has no series " + std::to_string(index) + ".");
  return series_[index - 1];
}

std::shared_ptr<host::Axis> HeadlessChart::Axes(int32_t type) {
  if (type == host::kCategoryAxis) return category_;
  if (type == host::kValueAxis) return value_;
  RaiseError(kErrHost, "Chart \"" + name_ + "\" has no axis of type " + std::to_string(type) + ".");
}

}  // namespace palvex::headless
