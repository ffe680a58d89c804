// The gear's chart point lists: circles, the pitch wedge, the tooth-space flanks, the ball.
#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex {
using GearFormulas::detail::Squared;

namespace {
// Capacity of the flank working list: points 0 .. 100000, both flanks and the separator.
constexpr int32_t kFlankLastPoint = 100000;

// A circle of the given radius around (0, centreY): rows 0 .. lastStep, stepDeg degrees apart.
PointArray CircleRows(Real radius, Real centreY, int32_t lastStep, Real stepDeg, bool shifted) {
  const Real pi = Constants().pi;
  PointArray points = DirectPointArray(lastStep + 1, 2);
  for (int32_t i = 0; i <= lastStep; ++i) {
    Real a = i * stepDeg * pi / 180;
    points.At(i, 0) = Value((radius * Cos(a)).Value());
    Real y = radius * Sin(a);
    points.At(i, 1) = Value((shifted ? y + centreY : y).Value());
  }
  return points;
}
}  // namespace

PointArray Gear::CirclePoints(double diameter) const {
  return CircleRows(Real(diameter) / 2, 0, 270, 1, false);
}

PointArray Gear::PitchWedgePoints(double diameter) const {
  const Real pi = Constants().pi;
  Real r = Real(diameter) / 2;
  Real half = pi / TeethCount();
  double x = (r * Sin(half)).Value(), y = (r * Cos(half)).Value();
  PointArray points = DirectPointArray(5, 2);
  points.At(0, 0) = Value::Integer(0);
  points.At(0, 1) = Value::Integer(0);
  points.At(1, 0) = Value(x);
  points.At(1, 1) = Value(y);
  points.At(3, 0) = Value::Integer(0);
  points.At(3, 1) = Value::Integer(0);
  points.At(4, 0) = Value(-x);
  points.At(4, 1) = Value(y);
  return points;
}

PointArray Gear::FlankPoints(double diameter, double angleDeg) const {
  const Real pi = Constants().pi;
  Real h = Real(angleDeg) * pi / 180 / 2;
  const Real db = BaseDiameter();
  Real rb = db / 2;
  Real tEnd = Sqr(Squared(Real(diameter) / 2) - Squared(db / 2)) / rb;
  Real step = 0.2 * pi / 180;
  TurnedPointList work(2, kFlankLastPoint);
  int32_t n = 0;
  // Bounded by the working list: a point beyond its capacity is a subscript error.
  for (Real t = 0; t <= tEnd; t += step) {
    Real u = h + t;
    work.Set(n, 0, (rb * Sin(u) - rb * t * Cos(u)).Value());
    work.Set(n, 1, (rb * Cos(u) + rb * t * Sin(u)).Value());
    ++n;
  }
  int32_t last = n - 1;
  for (int32_t i = 0; i <= last; ++i) {
    work.Set(last + 2 + i, 0, (Real(work.Get(i, 0)) * -1).Value());
    work.Set(last + 2 + i, 1, work.Get(i, 1));
  }
  return work.CutAndTurn(2 * last + 2);
}

PointArray Gear::BallCirclePoints(double dp) const {
  Real m = DiametralOverBall(dp);
  return CircleRows(Real(dp) / 2, m / 2 - Real(dp) / 2, 120, 3, true);
}

PointArray Gear::BallCirclePointsHelical(double dp) const {
  Real m = DiametralOverBall(dp);
  return CircleRows(dp * Cos(BaseHelixAngle()) / 2, m / 2 - Real(dp) / 2, 120, 3, true);
}

}  // namespace palvex
