/*
 * Builds point tables as host arrays, either directly or through a working list. A caller fills
 * TurnedPointList by zero-based index, then CutAndTurn copies the used part into a one-based
 * array. Each slot remembers whether it was set, so gaps such as the separator between two flanks
 * stay empty.
 */
#include "geometry/point_array.h"

#include "runtime/runtime_error.h"

namespace palvex {

// Bounds start at 0: 5 points of 2 coordinates give rows 0 to 4 and columns 0 to 1.
PointArray DirectPointArray(int32_t points, int32_t coordinates) {
  return ValueArray::TwoD(0, points - 1, 0, coordinates - 1);
}

// lastPoint is an index, not a count, hence the + 1. slots_ takes its size from numbers_, so
// numbers_ must be declared first in the class.
TurnedPointList::TurnedPointList(int32_t coordinates, int32_t lastPoint)
    : coordinates_(coordinates),
      lastPoint_(lastPoint),
      numbers_(static_cast<size_t>(coordinates) * (lastPoint + 1), 0.0),
      slots_(numbers_.size(), Slot::Empty) {}

size_t TurnedPointList::Index(int32_t point, int32_t coordinate) const {
  if (point < 0 || point > lastPoint_ || coordinate < 0 || coordinate >= coordinates_) RaiseError(kErrSubscript);
  return static_cast<size_t>(point) * coordinates_ + coordinate;
}

void TurnedPointList::Set(int32_t point, int32_t coordinate, double value) {
  size_t i = Index(point, coordinate);
  numbers_[i] = value;
  slots_[i] = Slot::Number;
}

// Comes out as an integer 0, whereas Set with 0.0 comes out as a double.
void TurnedPointList::SetWholeZero(int32_t point, int32_t coordinate) {
  size_t i = Index(point, coordinate);
  numbers_[i] = 0.0;
  slots_[i] = Slot::WholeZero;
}

// A slot never set reads as 0.0, the same as a stored zero.
double TurnedPointList::Get(int32_t point, int32_t coordinate) const { return numbers_[Index(point, coordinate)]; }

PointArray TurnedPointList::CutAndTurn(int32_t lastPoint) const {
  // The loop below indexes the vectors directly, so this check is its only upper bound.
  if (lastPoint > lastPoint_) RaiseError(kErrSubscript);
  PointArray out = ValueArray::TwoD(1, lastPoint + 1, 1, coordinates_);
  for (int32_t p = 0; p <= lastPoint; ++p) {
    for (int32_t c = 0; c < coordinates_; ++c) {
      size_t i = static_cast<size_t>(p) * coordinates_ + c;
      if (slots_[i] == Slot::Number) out.At(p + 1, c + 1) = Value(numbers_[i]);
      else if (slots_[i] == Slot::WholeZero) out.At(p + 1, c + 1) = Value::Integer(0);
    }
  }
  return out;
}

}  // namespace palvex
