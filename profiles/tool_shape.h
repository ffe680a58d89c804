#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "geometry/point_array.h"
#include "runtime/value.h"

namespace palvex {

// The kinds of cutting tool a section describes (the values of ToolShape::ToolKind). Only
// the disk cutter changes the outline; every other text behaves like the end mill.
namespace ToolKindCode {
inline constexpr const char* kDisk = "disk";
inline constexpr const char* kDiskHob = "disk_hob";
inline constexpr const char* kEndmil = "endmil";
}  // namespace ToolKindCode

// A point of space, indexed 0..2 (x, y, z).
using SpacePoint = std::array<double, 3>;

// The axial section of one rotating cutting tool: x across the cutting profile (0 on its
// centre line), y the depth from the tip line. It holds its sixteen inputs; every derived
// member recomputes from them on each call.
//
// Fatal faults (a tip width below that of a fully rounded tip, a depth beyond the cutting
// length, a failed shape check of the edge-point lists) show their message and end the whole
// command with the program-wide reset (FatalStop). Arithmetic faults raise RuntimeError.
class ToolShape : public HostObject {
 public:
  // Inputs, unchecked; a new section has every number 0 and an empty kind.
  double TaperAngle() const { return taperAngle_; }
  void SetTaperAngle(double v) { taperAngle_ = v; }
  const std::string& ToolKind() const { return toolKind_; }
  void SetToolKind(std::string v) { toolKind_ = std::move(v); }
  double NoseRadius() const { return noseRadius_; }
  void SetNoseRadius(double v) { noseRadius_ = v; }
  double ToolRadius() const { return toolRadius_; }
  void SetToolRadius(double v) { toolRadius_ = v; }
  double BodyWidth() const { return bodyWidth_; }
  void SetBodyWidth(double v) { bodyWidth_ = v; }
  // Validates: a stored 0 reads as the width of a fully rounded tip; a width below that is fatal.
  double TipWidth() const;
  void SetTipWidth(double v) { tipWidth_ = v; }
  double LeftShoulderX() const { return leftShoulderX_; }
  void SetLeftShoulderX(double v) { leftShoulderX_ = v; }
  double RightShoulderX() const { return rightShoulderX_; }
  void SetRightShoulderX(double v) { rightShoulderX_ = v; }
  double LeftShankX() const { return leftShankX_; }
  void SetLeftShankX(double v) { leftShankX_ = v; }
  double RightShankX() const { return rightShankX_; }
  void SetRightShankX(double v) { rightShankX_ = v; }
  double LeftEndX() const { return leftEndX_; }
  void SetLeftEndX(double v) { leftEndX_ = v; }
  double RightEndX() const { return rightEndX_; }
  void SetRightEndX(double v) { rightEndX_ = v; }
  double CutLength() const { return cutLength_; }
  void SetCutLength(double v) { cutLength_ = v; }
  double ShoulderDepth() const { return shoulderDepth_; }
  void SetShoulderDepth(double v) { shoulderDepth_ = v; }
  double ShaftDepth() const { return shaftDepth_; }
  void SetShaftDepth(double v) { shaftDepth_ = v; }
  double ShankDepth() const { return shankDepth_; }
  void SetShankDepth(double v) { shankDepth_ = v; }

  // Widths and depths of the cutting profile.
  double TaperAngleRad() const;
  double NoseTangentDepth() const;
  double FullRoundTipWidth() const;
  double FlatTipWidth() const;
  double FlankRootHalfWidth() const;
  double MaxNoseRadius() const;
  double HalfWidthAtDepth(double depth) const;  // fatal beyond CutLength

  // The drawn outline with n segments on each nose arc: rows 1 .. 16 + 2n, columns x, y.
  // A failed shape check shows its message, sets err to -1 and returns the unturned
  // placeholder of 2 by 201 points with point 0 at (0, 0).
  PointArray Outline(double n, int16_t& err) const;
  // Copies of the outline for drawing the tool on the gear (same rows, numbered from 1).
  PointArray OutlineRotated(double n, int16_t angle, double helix) const;
  PointArray OutlineAboutNoseCentre(double n, int16_t angle, double tilt, double helix) const;
  PointArray OutlineAboutNoseHeight(double n, int16_t angle, double tilt, double helix) const;
  // Where OutlineAboutNoseCentre puts the tip centre: two doubles indexed 1 and 2.
  ValueArray TiltedTipOffset(double tilt, double helix) const;
  // The cutting edge as points of space, y from the cutter axis: 42 rows, or 41 without a flat
  // tip, columns x, y, z.
  PointArray EdgePoints() const;
  // Half chords cut by a plane parallel to an end mill's axis at the given distance.
  PointArray EdgePointsBySpacing(double spacing) const;
  // Rotations of a point by an angle in degrees: three doubles indexed 0..2.
  static SpacePoint RotateAboutZ(const SpacePoint& p, double angle);
  static SpacePoint RotateAboutY(const SpacePoint& p, double angle);
  static SpacePoint RotateAboutX(const SpacePoint& p, double angle);
  // The curve in which the plane z = height cuts the swept body of a disk cutter tilted by
  // angle degrees about the y axis: one row a point met, columns x, y + ToolRadius, z.
  PointArray SectionCurve(double height, double angle) const;

 private:
  // The three consistency checks, in order: the first that fails shows its message and the
  // answer is false.
  bool ShapeChecksPass() const;
  // The outline the derived copies start from: after a shape fault (its message shown) the
  // single point (0, 0) as row 1.
  PointArray OutlineForCopies(double n) const;

  double taperAngle_ = 0;
  std::string toolKind_;
  double noseRadius_ = 0;
  double toolRadius_ = 0;
  double bodyWidth_ = 0;
  double tipWidth_ = 0;
  double leftShoulderX_ = 0;
  double rightShoulderX_ = 0;
  double leftShankX_ = 0;
  double rightShankX_ = 0;
  double leftEndX_ = 0;
  double rightEndX_ = 0;
  double cutLength_ = 0;
  double shoulderDepth_ = 0;
  double shaftDepth_ = 0;
  double shankDepth_ = 0;
};

}  // namespace palvex
