#pragma once
#include <cstdint>
#include <string>

#include "geometry/point_array.h"
#include "runtime/value.h"

namespace palvex {

// The tooth-thickness kinds the user can enter (the values of Gear::ThicknessKind).
namespace ThicknessInputKind {
inline constexpr const char* kNormalShift = "歯直転位係数";
inline constexpr const char* kTransverseShift = "軸直転位係数";
inline constexpr const char* kOverBall = "OBD";
inline constexpr const char* kSpan = "ﾏﾀｷﾞ歯厚";
inline constexpr const char* kPitchArcThickness = "ﾋﾟｯﾁ円上円弧歯厚";
}  // namespace ThicknessInputKind

// One involute helical gear (a spur gear has helix angle 0). It holds its seven inputs and
// nothing else: every derived member recomputes from the current inputs on each read, so a
// written input changes every derived value at once. Angles are stored in degrees; lengths
// come out in the unit of the normal module, angles in radians unless a name ends in Deg.
// Members raise RuntimeError to their caller (division by zero, root of a negative ...);
// an unknown thickness kind shows its message and ends the whole run (FatalStop).
class Gear : public HostObject {
 public:
  // Inputs, unchecked; a new gear has every number 0 and an empty kind.
  double TeethCount() const { return teethCount_; }
  void SetTeethCount(double v) { teethCount_ = v; }
  double NormalModule() const { return normalModule_; }
  void SetNormalModule(double v) { normalModule_ = v; }
  double NormalPressureAngle() const { return normalPressureAngle_; }
  void SetNormalPressureAngle(double v) { normalPressureAngle_ = v; }
  double HelixAngle() const { return helixAngle_; }
  void SetHelixAngle(double v) { helixAngle_ = v; }
  const std::string& ThicknessKind() const { return thicknessKind_; }
  void SetThicknessKind(std::string v) { thicknessKind_ = std::move(v); }
  double ThicknessValue() const { return thicknessValue_; }
  void SetThicknessValue(double v) { thicknessValue_ = v; }
  double MeasureParameter() const { return measureParameter_; }
  void SetMeasureParameter(double v) { measureParameter_ = v; }

  // Basic derived quantities.
  double NormalPressureAngleRad() const;
  double HelixAngleRad() const;
  double TransversePressureAngle() const;
  double TransversePressureAngleDeg() const;
  double TransverseModule() const;
  double PitchDiameter() const;
  double BaseDiameter() const;
  double BaseHelixAngle() const;
  double BaseHelixAngleDeg() const;
  double HelixLead() const;  // 0 for a spur gear

  double Involute(double x) const;
  double InverseInvolute(double v) const;  // bounded Newton iteration
  double ShiftToFlankOffset(double dx) const;
  double FlankOffsetToShift(double s) const;
  double TimesCosBaseHelix(double v) const;
  double OverCosBaseHelix(double v) const;

  // Profile shift from the thickness kind, and what is built on it.
  double NormalProfileShift() const;
  double TransverseProfileShift() const;
  double BaseSpaceAngle() const;
  double BaseSpaceAngleDeg() const;
  double ProfileShiftFromBaseSpaceAngle(double angleDeg) const;
  double ToothThicknessAtDiameter(double dx) const;
  double BaseSpaceAngleAlongHelix(double length) const;  // degrees
  double EquivalentHelixAngle(double cutterPressureAngleDeg) const;  // degrees
  double EquivalentNormalModule(double cutterPressureAngleDeg) const;

  // Measurements over balls and over k teeth.
  double OverBallDiameter(double dp) const;
  double DiametralOverBall(double dp) const;
  double BallContactDiameter(double dp) const;
  double SpanMeasurement(int16_t k) const;
  double SpanToothCount() const;  // with its fraction

  // Chart point lists.
  PointArray CirclePoints(double diameter) const;                    // direct, 271 rows
  PointArray PitchWedgePoints(double diameter) const;                // direct, 5 rows
  PointArray FlankPoints(double diameter, double angleDeg) const;    // turned, 2m + 1 rows
  PointArray BallCirclePoints(double dp) const;                      // direct, 121 rows
  PointArray BallCirclePointsHelical(double dp) const;               // direct, 121 rows

 private:
  bool HasEvenTeeth() const;
  double OddTeethFactor() const;  // Cos((pi / 2) / z)

  double teethCount_ = 0;
  double normalModule_ = 0;
  double normalPressureAngle_ = 0;
  double helixAngle_ = 0;
  std::string thicknessKind_;
  double thicknessValue_ = 0;
  double measureParameter_ = 0;
};

}  // namespace palvex
