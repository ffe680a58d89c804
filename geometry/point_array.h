#pragma once
#include <cstdint>
#include <vector>

#include "runtime/value.h"

namespace palvex {

// The point lists that the charts and the calculations exchange: a 2-D array of host values,
// one row a point, x, y (and z) in the columns. An element holds a Double, the whole number 0
// or nothing (a separator point, which the chart shows as a gap). Consumers read the bounds:
// "direct" lists are numbered from 0, "turned" and "derived" lists from 1.
using PointArray = ValueArray;

// A direct list: rows 0 .. points - 1, columns 0 .. coordinates - 1, every element empty.
PointArray DirectPointArray(int32_t points, int32_t coordinates);

// The working list of a turned point list: filled as (coordinate, point) up to a fixed
// capacity that is reserved once, then cut to the points used and turned so that working
// point k becomes row k + 1. A point beyond the capacity is a subscript error, as the
// fixed-size working array of the host would raise.
class TurnedPointList {
 public:
  TurnedPointList(int32_t coordinates, int32_t lastPoint);

  void Set(int32_t point, int32_t coordinate, double value);
  // The whole number 0, a real coordinate, not a separator.
  void SetWholeZero(int32_t point, int32_t coordinate);
  double Get(int32_t point, int32_t coordinate) const;  // an unassigned element reads as 0

  // Rows 1 .. lastPoint + 1, columns 1 .. coordinates; unassigned elements stay empty.
  PointArray CutAndTurn(int32_t lastPoint) const;

 private:
  enum class Slot : uint8_t { Empty, Number, WholeZero };
  size_t Index(int32_t point, int32_t coordinate) const;

  int32_t coordinates_;
  int32_t lastPoint_;
  std::vector<double> numbers_;
  std::vector<Slot> slots_;
};

}  // namespace palvex
