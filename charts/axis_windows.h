#pragma once
#include <cstdint>

// The axis windows of the charts around one tooth space, computed from the gear's diameters
// alone. The radius runs along one axis, the sideways extent along the other, symmetric about 0.
// Every limit is a whole number; the roundings are the host language's, each where it falls:
// Int rounds down, the whole part truncates, a 16-bit conversion rounds a half to even.
// Impossible inputs raise RuntimeError (a tip below the root 5, z = 0 11, a limit out of range 6).
namespace palvex::charts {

struct AxisWindow {
  int32_t valueMin = 0;
  int32_t valueMax = 0;
  int32_t categoryMin = 0;
  int32_t categoryMax = 0;
  bool operator==(const AxisWindow&) const = default;
};

// The major unit of both axes, from the span of the value axis alone.
int32_t MajorUnitForSpan(int32_t valueMin, int32_t valueMax);

// Square windows of side 2h about the radius Int(dfg / 2) + 5, h = 15 at least. The upright one
// runs the radius up the value axis, the sideways one along the negative category axis.
AxisWindow UprightToothSpaceWindow(double tipDiameter, double generatedRootDiameter);
AxisWindow SidewaysToothSpaceWindow(double tipDiameter, double generatedRootDiameter);

// The generation charts: sized to the tooth depth and to the pitch at the tip.
AxisWindow GenerationChartWindow(int32_t teeth, double tipDiameter, double generatedRootDiameter);

// The overlay chart of the zoom-check sheet: from the tip and root diameters.
AxisWindow OverlayChartWindow(double tipDiameter, double rootDiameter);

}  // namespace palvex::charts
