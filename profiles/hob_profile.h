#pragma once
#include <cstdint>
#include <string>

#include "geometry/point_array.h"
#include "runtime/value.h"

namespace palvex {

// The hob's basic rack: the straight-sided rack tooth in the normal section that generates the
// gear's tooth spaces. It holds the thirteen inputs of the hob cells and nothing else; every
// derived member recomputes from the current inputs on each read. Depth runs on the hob tooth
// from its tip (0) towards its root (WholeDepth). Angles are stored in degrees.
//
// Members raise RuntimeError to their caller (division by zero, root of a negative ...).
// Only Validate shows messages; ToothOutline normalises the chamfer and protuberance inputs
// the way Validate does, without checking them.
class HobProfile : public HostObject {
 public:
  // What ChamferStartDiameter and ChamferDepthForDiameter answer when they find nothing.
  static constexpr double kNotFound = 999999;

  // Inputs, unchecked; a new rack has every number 0 and both flags empty.
  double Addendum() const { return addendum_; }
  void SetAddendum(double v) { addendum_ = v; }
  double WholeDepth() const { return wholeDepth_; }
  void SetWholeDepth(double v) { wholeDepth_ = v; }
  double PressureAngle() const { return pressureAngle_; }
  void SetPressureAngle(double v) { pressureAngle_ = v; }
  double ChamferAngle() const { return chamferAngle_; }
  void SetChamferAngle(double v) { chamferAngle_ = v; }
  double ChamferDepth() const { return chamferDepth_; }
  void SetChamferDepth(double v) { chamferDepth_ = v; }
  double NormalModule() const { return normalModule_; }
  void SetNormalModule(double v) { normalModule_ = v; }
  double TipRadius() const { return tipRadius_; }
  void SetTipRadius(double v) { tipRadius_ = v; }
  double ProtuberanceAmount() const { return protuberanceAmount_; }
  void SetProtuberanceAmount(double v) { protuberanceAmount_ = v; }
  double ProtuberanceAngle() const { return protuberanceAngle_; }
  void SetProtuberanceAngle(double v) { protuberanceAngle_ = v; }
  double ProtuberanceDepth() const { return protuberanceDepth_; }
  void SetProtuberanceDepth(double v) { protuberanceDepth_ = v; }
  const std::string& Protuberance() const { return protuberance_; }
  void SetProtuberance(std::string v) { protuberance_ = std::move(v); }
  const std::string& TipChamfer() const { return tipChamfer_; }
  void SetTipChamfer(std::string v) { tipChamfer_ = std::move(v); }
  double ToothThickness() const { return toothThickness_; }
  void SetToothThickness(double v) { toothThickness_ = v; }

  // The rack itself.
  double HalfPitch() const;
  double PressureAngleRad() const;
  double ChamferAngleRad() const;
  double ProtuberanceAngleRad() const;
  double DatumDepth() const;
  double TipWidth() const;
  double MaxTipRadius() const;
  double TipRadiusTangentDepth() const;
  double ProtuberanceRise() const;
  double BottomLandWidth() const;

  // Normalises the chamfer and protuberance inputs (kept, also on failure) and shows one
  // message per fault, then the closing line: 0 when every check passes, -1 otherwise.
  int16_t Validate();

  // What the rack generates on a gear of z teeth, helix angle beta (degrees) and normal
  // profile shift x, with the hob's own module and pressure angle.
  double GeneratedRootDiameter(double z, double beta, double x) const;
  std::string CheckUndercut(double z, double beta, double x) const;  // a PresenceFlag text
  double FormDiameter(double z, double beta, double x) const;
  double ChamferEdgePoint(double D, double phi, double Dbase, double d, double df, double W) const;
  double ChamferStartDiameter(double z, double beta, double x) const;  // kNotFound: no crossing
  // The chamfer depth that starts the chamfer at Dc; kNotFound when the halving reaches its
  // bound without meeting the tolerance. This rack is not changed.
  double ChamferDepthForDiameter(double z, double beta, double x, double Dc) const;
  double TipChamferSize(double z, double beta, double x, double D) const;

  // Point lists; each normalises the inputs first, as Validate does.
  PointArray ToothOutline(double step);
  PointArray TransverseToothOutline(double step, double beta, double x);
  PointArray RackPositions(double step, double z, double beta, double x, double f1, double f2);
  PointArray GeneratedTooth(double step, double z, double beta, double x, double f1, double f2);

 private:
  // Steps 1 and 2 of Validate without their checks.
  void NormaliseChamferAndProtuberance();

  double addendum_ = 0;
  double wholeDepth_ = 0;
  double pressureAngle_ = 0;
  double chamferAngle_ = 0;
  double chamferDepth_ = 0;
  double normalModule_ = 0;
  double tipRadius_ = 0;
  double protuberanceAmount_ = 0;
  double protuberanceAngle_ = 0;
  double protuberanceDepth_ = 0;
  std::string protuberance_;
  std::string tipChamfer_;
  double toothThickness_ = 0;
};

}  // namespace palvex
