#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The motion of a tool that imitates one tooth of a hob: the geometry of one pass to the next,
// the numbers of passes on the tip and root side of the flank, the pass table (C angle, lead
// position, radial position) and its machine coordinates for both flanks. Plain numbers in,
// plain tables out, so the arithmetic can be checked apart from the sheets.
namespace palvex::generation {

// What the pass table needs of the effective gear (angles in radians unless named Deg).
struct GearQuantities {
  double teethCount = 0;
  double normalModule = 0;
  double normalPressureAngleDeg = 0;
  double normalPressureAngle = 0;
  double helixAngleDeg = 0;
  double helixAngle = 0;
  double transversePressureAngle = 0;
  double pitchDiameter = 0;
  double baseDiameter = 0;
  double baseHelixAngle = 0;
};

// What it needs of the effective hob and the tool section.
struct HobAndToolQuantities {
  double generatedRootDiameter = 0;  // dr, generated on the effective gear
  double hobToothThickness = 0;
  double hobAddendum = 0;
  double taperAngleDeg = 0;
  double noseRadius = 0;
};

// The tool-column rows that steer the passes.
struct PassOptions {
  double flankAllowance = 0;
  int16_t starts = 0;
  int16_t flutes = 0;
  bool manualCounts = false;
  int16_t manualTipCount = 0;
  int16_t manualRootCount = 0;
  bool toolShift = false;
  double toolShiftAmount = 0;
  int16_t toolShiftPassCount = 0;
  bool extraTilt = false;
  double extraTiltAngleDeg = 0;  // 0 unless extraTilt
  double extraTiltAmount = 0;    // 0 unless extraTilt
};

struct PassGeometry {
  double generatedRootDiameter = 0;
  double indexAngle = 0;         // degrees of gear rotation between two passes
  double leadStep = 0;           // lead-direction travel between two passes
  double centreOffsetAngle = 0;  // degrees
  double toolTiltAngleDeg = 0;   // a'
  double toolTiltAngle = 0;      // a' in radians
  double tiltTransverseAngle = 0;
  double cutterTilt = 0;         // radians
};

struct PassCounts {
  double count1 = 0;  // computed tip-side passes (row 18)
  double count2 = 0;  // computed root-side passes (row 19)
  double nTip = 0;
  double nRoot = 0;
};

using PassRow = std::array<double, 3>;        // C angle (degrees), lead position, radial position
using CoordinateRow = std::array<double, 6>;  // flank L (C, a, b), flank R (C, a, b)

// Rows 0..n of both tables.
struct PassTables {
  std::vector<PassRow> passes;
  std::vector<CoordinateRow> coordinates;
};

// The frame that turns a pass into machine coordinates: the tilted tool's tip offset and the
// head angle less the transverse tilt. Kept with the run, so a later change of a pass row can
// recompute its coordinate row.
struct CoordinateFrame {
  double tipOffset1 = 0;
  double tipOffset2 = 0;
  double theta = 0;  // radians
  int16_t headAngle = 0;
};

// ArcSin as the formula library gives it (the cutter tilt uses it).
using ArcSinFunction = std::function<double(double)>;

PassGeometry ComputePassGeometry(const GearQuantities& gear, const HobAndToolQuantities& hobAndTool,
                                 const PassOptions& options, const ArcSinFunction& arcSin);

PassCounts CountTipPasses(const GearQuantities& gear, double tipDiameter, const PassGeometry& geometry,
                          const PassOptions& options);

// Extra tilt shift e of the lead position (0 without extra tilt).
double ExtraTiltShift(const GearQuantities& gear, double noseRadius, const PassOptions& options);

// theta of the coordinate frame: head angle less the transverse tilt angle.
double FrameTheta(int16_t headAngle, const PassGeometry& geometry);

// Fills both tables. onShiftCountLowered is called (once) when the tool-shift pass count exceeds
// nTip; the count is then lowered to nTip for the rest of the table. A shift count of 0 shifts
// nothing (its formula would divide 0 by 0).
PassTables BuildPassTable(const GearQuantities& gear, const PassGeometry& geometry, const PassCounts& counts,
                          const PassOptions& options, double extraTiltShift, const CoordinateFrame& frame,
                          const std::function<void()>& onShiftCountLowered);

CoordinateRow CoordinateRowOf(const PassRow& pass, const CoordinateFrame& frame);

// Tool 2 runs its passes in the opposite order.
void ReversePassTables(PassTables& tables);

// Number of passes less one: nTip + nRoot as a whole number. 32-bit: the row counts built on it
// pass 32767 long before the pass count does.
int32_t LastPassIndex(const PassCounts& counts);

}  // namespace palvex::generation
