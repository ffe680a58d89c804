#pragma once
#include <cstdint>
#include <optional>

#include "host/object_model.h"

// The scale an axis is drawn at: the minimum, maximum and major unit set on it, and for those
// left automatic a fit to the data with a round unit (1, 2 or 5 times a power of ten).
namespace palvex::headless {

struct AxisScale {
  double minimum;
  double maximum;
  double majorUnit;
  // The grid lines from the minimum in steps of the unit, at most kMaxGridLines of them.
  int32_t GridLineCount() const;
};

inline constexpr int32_t kMaxGridLines = 200;

struct DataExtent {
  std::optional<double> low, high;  // none without data
  void Add(double v) {
    if (!low || v < *low) low = v;
    if (!high || v > *high) high = v;
  }
};

AxisScale ResolveAxisScale(const host::Axis& axis, const DataExtent& data);

// True when the axis's scale follows from its settings alone (both bounds set, the minimum below
// the maximum): ResolveAxisScale then reads nothing of the data.
bool ScaleIgnoresData(const host::Axis& axis);

}  // namespace palvex::headless
