/*
 * Holds the state behind the host's chart interfaces. A chart keeps its series and its two axes
 * through shared pointers, and AllSeries, CategoryAxis and ValueAxis expose those same objects, so
 * a change made to one of them shows in the chart. Chart, series and axis each refer to a
 * ChartSheet that they do not own.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless/charts/chart_sheet.h"
#include "host/object_model.h"

// Chart objects of a sheet: the series keep their ranges as live references read when the
// chart is drawn or saved; the axes keep the scales set last (auto until set).
namespace palvex::headless {


class HeadlessSeries : public host::Series {
 public:
  explicit HeadlessSeries(ChartSheet& sheet) : sheet_(sheet) {}
  std::string Name() const override { return name_; }
  void SetName(const std::string& name) override;
  void SetXValues(const host::RangePtr& range) override;
  void SetValues(const host::RangePtr& range) override;
  host::RangePtr XValues() const override { return x_; }
  host::RangePtr Values() const override { return y_; }
  bool IsFiltered() const override { return filtered_; }
  void SetIsFiltered(bool filtered) override;

 private:
  // A plain reference: the sheet must outlive the series, even one that a caller still holds
  // through a shared pointer after the chart is gone.
  ChartSheet& sheet_;
  std::string name_;
  host::RangePtr x_, y_;
  bool filtered_ = false;
};

class HeadlessAxis : public host::Axis {
 public:
  explicit HeadlessAxis(ChartSheet& sheet) : sheet_(sheet) {}
  // An unset minimum reads as 0.0, just like a stored zero; MinimumScaleIsAuto tells the two
  // apart. The maximum and the major unit work alike.
  double MinimumScale() const override { return min_.value_or(0.0); }
  void SetMinimumScale(double v) override;
  double MaximumScale() const override { return max_.value_or(0.0); }
  void SetMaximumScale(double v) override;
  double MajorUnit() const override { return unit_.value_or(0.0); }
  void SetMajorUnit(double v) override;
  // Unset scales are the host's automatic ones.
  const std::optional<double>& Minimum() const { return min_; }
  const std::optional<double>& Maximum() const { return max_; }
  const std::optional<double>& Unit() const { return unit_; }
  bool MinimumScaleIsAuto() const override { return !min_; }
  bool MaximumScaleIsAuto() const override { return !max_; }
  bool MajorUnitIsAuto() const override { return !unit_; }

 private:
  ChartSheet& sheet_;
  // Each is unset on its own: with min_ at 5 and max_ empty, MinimumScale gives 5, MaximumScale
  // gives 0 and MaximumScaleIsAuto is true.
  std::optional<double> min_, max_, unit_;
};

class HeadlessChart : public host::Chart {
 public:
  HeadlessChart(ChartSheet& sheet, std::string name, int32_t seriesCount);
  std::string Name() const override { return name_; }
  // Counts the entries of series_ without asking IsFiltered, so a filtered series still counts.
  int32_t SeriesCount() const override { return static_cast<int32_t>(series_.size()); }
  std::shared_ptr<host::Series> FullSeries(int32_t index) override;
  std::shared_ptr<host::Axis> Axes(int32_t type) override;

  ChartSheet& Sheet() const { return sheet_; }
  const std::vector<std::shared_ptr<HeadlessSeries>>& AllSeries() const { return series_; }
  const std::shared_ptr<HeadlessAxis>& CategoryAxis() const { return category_; }
  const std::shared_ptr<HeadlessAxis>& ValueAxis() const { return value_; }

 private:
  ChartSheet& sheet_;
  std::string name_;
  std::vector<std::shared_ptr<HeadlessSeries>> series_;
  std::shared_ptr<HeadlessAxis> category_, value_;
};

}  // namespace palvex::headless
