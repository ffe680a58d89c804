// The drawn outline of the tool section, its transformed copies, the tip offset of a tilted
// tool and the rotations of a point in space.
#include "profiles/tool_shape.h"

#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
namespace {

// The working list holds points 0 .. 200, so a nose arc has at most 92 segments.
constexpr int32_t kLastOutlinePoint = 200;

// Multiplies by pi before dividing by 180. The RotateAbout functions below use piOver180 instead,
// which can differ in the last bit, so exchanging the two can change results slightly.
Real Radians(Real degrees) { return degrees * Constants().pi / 180; }

struct PlanePoint {
  Real x, y;
};

// Turns counter-clockwise by u radians: a right angle takes (x, y) to (-y, x).
PlanePoint Rotate(PlanePoint p, Real u) {
  const Real c = Cos(u), s = Sin(u);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A derived copy of an outline: row by row through a transform, same numbering.
template <class Transform>
PointArray TransformRows(const PointArray& outline, Transform&& transform) {
  // The row bounds come from the source, so a one-row origin works as well as a full outline. The
  // source must have the coordinates in columns 1 and 2.
  PointArray copy = ValueArray::TwoD(outline.LBound(1), outline.UBound(1), 1, 2);
  for (int32_t i = outline.LBound(1); i <= outline.UBound(1); ++i) {
    const PlanePoint p = transform(PlanePoint{outline.At(i, 1).AsDouble(), outline.At(i, 2).AsDouble()});
    copy.At(i, 1) = Value(p.x.Value());
    copy.At(i, 2) = Value(p.y.Value());
  }
  return copy;
}

}  // namespace

// Goes from the right end down the flank, round the nose, across the tip and up the left side,
// with n segments per nose arc. The points are numbered 0 to 15 + 2n. On success err is left
// untouched, so the caller must clear it first.
PointArray ToolShape::Outline(double n, int16_t& err) const {
  if (!ShapeChecksPass()) {
    err = -1;
    // Laid out the other way round from a real outline: coordinate first, point second, both from
    // 0. Callers must look at err before reading rows.
    PointArray placeholder = ValueArray::TwoD(0, 1, 0, kLastOutlinePoint);
    placeholder.At(0, 0) = Value::Integer(0);
    placeholder.At(1, 0) = Value::Integer(0);
    return placeholder;
  }
  const Real pi = Constants().pi;
  const Real a = TaperAngleRad();
  const Real r = noseRadius_;
  const Real h = Real(FlatTipWidth()) / 2;
  // Each arc spans a right angle less the taper: for taper 10 and n = 30 that is 80 / 30, about
  // 2.67 degrees per segment. An n of 0 fails here.
  const Real step = (pi / 2 - a) / n;
  // Starts from half the virtual tip width, not half the flat part, because the straight flank is
  // extended past the nose to the tip line.
  const Real flankRoot = Real(TipWidth()) / 2 + cutLength_ * Tan(a);
  const Real halfBody = Real(bodyWidth_) / 2;
  const bool disk = toolKind_ == ToolKindCode::kDisk;

  TurnedPointList work(2, kLastOutlinePoint);
  auto set = [&work](int32_t point, Real x, Real y) {
    work.Set(point, 0, x.Value());
    work.Set(point, 1, y.Value());
  };
  // Point numbers that involve n are rounded as the host rounds an index.
  auto at = [n](Real offset, Real nTimes) { return CLng(offset + nTimes * n); };

  set(0, rightEndX_, shankDepth_);
  set(1, rightShankX_, shankDepth_);
  set(2, rightShoulderX_, shaftDepth_);
  set(3, halfBody, shaftDepth_);
  set(4, halfBody, shoulderDepth_);
  set(5, flankRoot, cutLength_);
  // Both ends are included, so the arc has n + 1 points. It starts where the nose touches the
  // flank and ends at the bottom, at the edge of the flat tip.
  for (int32_t k = 0; k <= n; ++k) {
    const Real u = a + k * step;
    set(6 + k, h + r * Cos(u), r - r * Sin(u));
  }
  // The flat's right end and the tip centre are stored directly, free of the arc's rounding. For n
  // = 30 they are points 37 and 38.
  work.Set(at(7, 1), 0, h.Value());
  work.SetWholeZero(at(7, 1), 1);
  work.SetWholeZero(at(8, 1), 0);
  work.SetWholeZero(at(8, 1), 1);
  // The left arc runs the other way, from the bottom at u = 0 up to the flank, so sine and cosine
  // change places compared with the right arc.
  for (int32_t k = 0; k <= n; ++k) {
    const Real u = k * step;
    set(at(9, 1) + k, -h - r * Sin(u), r - r * Cos(u));
  }
  set(at(10, 2), -flankRoot, cutLength_);
  set(at(11, 2), -halfBody, shoulderDepth_);
  set(at(12, 2), -halfBody, shaftDepth_);
  // A disk cutter's outline descends to the cutter axis on its left end.
  set(at(13, 2), leftShoulderX_, disk ? toolRadius_ : shaftDepth_);
  set(at(14, 2), leftShankX_, disk ? toolRadius_ : shankDepth_);
  set(at(15, 2), leftEndX_, disk ? toolRadius_ : shankDepth_);
  // The list is cut after the last point used, giving 16 + 2n rows numbered from 1.
  return work.CutAndTurn(at(15, 2));
}

// After a shape fault, whose message Outline has already caused, this swaps the placeholder for a
// single origin row in the layout TransformRows reads. The copies therefore need no error path of
// their own.
PointArray ToolShape::OutlineForCopies(double n) const {
  int16_t discarded = 0;
  PointArray outline = Outline(n, discarded);
  if (discarded == 0) return outline;
  PointArray origin = ValueArray::TwoD(1, 1, 1, 2);
  origin.At(1, 1) = Value(0.0);
  origin.At(1, 2) = Value(0.0);
  return origin;
}

// Scales x by the helix cosine first and then turns; the reverse order would scale a mixture of
// both coordinates.
PointArray ToolShape::OutlineRotated(double n, int16_t angle, double helix) const {
  const Real cosHelix = Cos(Radians(helix));
  const Real u = Radians(angle);
  return TransformRows(OutlineForCopies(n), [&](PlanePoint p) { return Rotate({p.x * cosHelix, p.y}, u); });
}

// Tilts about the left nose centre, stretches x for the helix, places the tilted virtual corner on
// the origin and finally turns about that origin.
PointArray ToolShape::OutlineAboutNoseCentre(double n, int16_t angle, double tilt, double helix) const {
  const PointArray outline = OutlineForCopies(n);
  const Real a = TaperAngleRad();
  const Real r = noseRadius_;
  const Real h = Real(FlatTipWidth()) / 2;
  const Real t = Radians(tilt);
  const Real cosHelix = Cos(Radians(helix));
  const Real u = Radians(angle);
  // Distance from the virtual corner to the nose centre along x. Taper and tilt add up: 10 and 12
  // degrees with radius 1 and no helix give tan(34 degrees), about 0.675.
  const Real tangent = r * Tan((Real(Constants().pi) / 2 - (a + t)) / 2) / cosHelix;
  return TransformRows(outline, [&](PlanePoint p) {
    // The left nose centre lies at (-h, r), so this shift brings it to the origin for the tilt.
    const PlanePoint p2 = Rotate({p.x + h, p.y - r}, t);
    return Rotate({p2.x / cosHelix + tangent, p2.y + r}, u);
  });
}

// Tilts about the point at nose height on the section's centre line, (0, r), and adds no sideways
// shift, so without tilt the centre line stays where it is.
PointArray ToolShape::OutlineAboutNoseHeight(double n, int16_t angle, double tilt, double helix) const {
  const Real r = noseRadius_;
  const Real t = Radians(tilt);
  const Real cosHelix = Cos(Radians(helix));
  const Real u = Radians(angle);
  return TransformRows(OutlineForCopies(n), [&](PlanePoint p) {
    const PlanePoint p2 = Rotate({p.x, p.y - r}, t);
    return Rotate({p2.x / cosHelix, p2.y + r}, u);
  });
}

// Gives the place to which OutlineAboutNoseCentre moves the tip centre (0, 0) when its angle is 0.
// The formulas are that transform written out for one point, so both must change together.
ValueArray ToolShape::TiltedTipOffset(double tilt, double helix) const {
  const Real a = TaperAngleRad();
  const Real r = noseRadius_;
  const Real h = Real(FlatTipWidth()) / 2;
  const Real t = Radians(tilt);
  const Real cosB = Cos(Radians(helix));
  const Real along = (h * Cos(t) + r * Sin(t)) / cosB;
  const Real tangent = r * Tan((Real(Constants().pi) / 2 - (a + t)) / 2) / cosB;
  ValueArray offset = ValueArray::OneD(1, 2);
  offset.At(1) = Value((along + tangent).Value());
  offset.At(2) = Value((h * Sin(t) - r * Cos(t) + r).Value());
  return offset;
}

// Turns by degrees in the opposite sense to Rotate above, as if the axes turned and the point
// stood still: 90 degrees take (1, 2, 3) to (2, -1, 3).
SpacePoint ToolShape::RotateAboutZ(const SpacePoint& p, double angle) {
  const Real t = Real(angle) * Constants().piOver180;
  const Real c = Cos(t), s = Sin(t);
  const Real x = p[0], y = p[1];
  return {(x * c + y * s).Value(), (-x * s + y * c).Value(), p[2]};
}

// The sine signs are placed differently from the other two so that the sense stays the same about
// y: 90 degrees take (1, 2, 3) to (-3, 2, 1).
SpacePoint ToolShape::RotateAboutY(const SpacePoint& p, double angle) {
  const Real t = Real(angle) * Constants().piOver180;
  const Real c = Cos(t), s = Sin(t);
  const Real x = p[0], z = p[2];
  return {(x * c - z * s).Value(), p[1], (x * s + z * c).Value()};
}

// Same sense about x: 90 degrees take (1, 2, 3) to (1, 3, -2).
SpacePoint ToolShape::RotateAboutX(const SpacePoint& p, double angle) {
  const Real t = Real(angle) * Constants().piOver180;
  const Real c = Cos(t), s = Sin(t);
  const Real y = p[1], z = p[2];
  return {p[0], (y * c + z * s).Value(), (-y * s + z * c).Value()};
}

}  // namespace palvex
