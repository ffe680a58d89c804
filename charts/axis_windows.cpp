#include "charts/axis_windows.h"

#include <limits>

#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::charts {
namespace {

constexpr int16_t kMinimumHalfWidth = 15;

// 32-bit sums of the limits: leaving the range is the overflow error.
int32_t Plus(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
    RaiseError(kErrOverflow);
  return static_cast<int32_t>(sum);
}

// Int(d / 2) as a 32-bit whole number: the radius the windows start from.
int32_t WholeRadius(double diameter) { return CLng(Int(Real(diameter) / 2)); }

// E: the whole part of half the chord of the tip circle that touches the generated root circle.
int16_t HalfChord(double da, double dfg) {
  Real tip = da, root = dfg;
  Real squares = tip * tip - root * root;
  return CInt(Fix(Sqr(squares) / 2));
}

struct ToothSpaceHalfWidth {
  int16_t h;       // half the side of the square
  int32_t excess;  // E - 15 when positive, else 0
};

ToothSpaceHalfWidth HalfWidthOf(double da, double dfg) {
  const int16_t e = HalfChord(da, dfg);
  const int32_t excess = Plus(e, -kMinimumHalfWidth);
  return {e >= kMinimumHalfWidth ? e : kMinimumHalfWidth, excess > 0 ? excess : 0};
}

}  // namespace

int32_t MajorUnitForSpan(int32_t valueMin, int32_t valueMax) {
  const int32_t span = Plus(valueMax, -static_cast<int64_t>(valueMin));
  if (span < 5) return 1;
  if (span < 20) return 2;
  return 5;
}

AxisWindow UprightToothSpaceWindow(double tipDiameter, double generatedRootDiameter) {
  const ToothSpaceHalfWidth w = HalfWidthOf(tipDiameter, generatedRootDiameter);
  int32_t start = Plus(WholeRadius(generatedRootDiameter), -10);
  start = Plus(start, -static_cast<int64_t>(w.excess));
  const int32_t end = Plus(start, 2 * static_cast<int64_t>(w.h));
  return {start, end, -w.h, w.h};
}

AxisWindow SidewaysToothSpaceWindow(double tipDiameter, double generatedRootDiameter) {
  const ToothSpaceHalfWidth w = HalfWidthOf(tipDiameter, generatedRootDiameter);
  int32_t start = Plus(10, -static_cast<int64_t>(WholeRadius(generatedRootDiameter)));
  start = Plus(start, w.excess);
  return {-w.h, w.h, Plus(start, -2 * static_cast<int64_t>(w.h)), start};
}

AxisWindow GenerationChartWindow(int32_t teeth, double tipDiameter, double generatedRootDiameter) {
  const Real pi = Constants().pi, da = tipDiameter, dfg = generatedRootDiameter;
  // Halves of the depth go to the even neighbour here, as the assignment to a 16-bit integer does.
  const int16_t h1 = CInt(Int((da - dfg) / 2) / 2 + 2);
  const int16_t h2 = CInt(Fix(da / 2 * Tan(pi / Real(teeth))) + 1);
  const int16_t h = h1 >= h2 ? h1 : h2;
  int32_t lower = Plus(WholeRadius(generatedRootDiameter), -1);
  int32_t upper = Plus(lower, 2 * static_cast<int64_t>(h));
  const int32_t beyondTip = Plus(upper, -static_cast<int64_t>(Plus(WholeRadius(tipDiameter), 1)));
  if (beyondTip > 3) {
    // The excess is shared: the window moves down by a third of it.
    lower = Plus(lower, -static_cast<int64_t>(CLng(Fix(Real(beyondTip) / 3))));
    upper = Plus(lower, 2 * static_cast<int64_t>(h));
  }
  return {lower, upper, -h, h};
}

AxisWindow OverlayChartWindow(double tipDiameter, double rootDiameter) {
  const Real da = tipDiameter, df = rootDiameter;
  const int32_t lower = WholeRadius(rootDiameter);
  const int32_t quarterDepth = CLng(Int((da - df) / 4));
  const int32_t upper = Plus(Plus(lower, 2 * static_cast<int64_t>(quarterDepth)), 4);
  const int16_t h = CInt(Real(Plus(upper, -static_cast<int64_t>(lower))) / 2);
  return {lower, upper, -h, h};
}

}  // namespace palvex::charts
