// The gear's chart point lists: circles, the pitch wedge, the tooth-space flanks, the ball.
#include "geometry/formula_detail.h"
#include "geometry/gear.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex {
using GearFormulas::detail::Squared;
using namespace vb;

namespace {
// Capacity of the flank working list: points 0 .. 100000, both flanks and the separator.
constexpr int32_t kFlankLastPoint = 100000;

// A circle of the given radius around (0, centreY): rows 0 .. lastStep, stepDeg degrees apart.
PointArray CircleRows(double radius, double centreY, int32_t lastStep, double stepDeg, bool shifted) {
  const double pi = Constants().pi;
  PointArray points = DirectPointArray(lastStep + 1, 2);
  for (int32_t i = 0; i <= lastStep; ++i) {
    double a = Div(Mul(Mul(i, stepDeg), pi), 180);
    points.At(i, 0) = Value(Mul(radius, Cos(a)));
    double y = Mul(radius, Sin(a));
    points.At(i, 1) = Value(shifted ? Add(y, centreY) : y);
  }
  return points;
}
}  // namespace

PointArray Gear::CirclePoints(double diameter) const {
  return CircleRows(Div(diameter, 2), 0, 270, 1, false);
}

PointArray Gear::PitchWedgePoints(double diameter) const {
  const double pi = Constants().pi;
  double r = Div(diameter, 2);
  double half = Div(pi, TeethCount());
  double x = Mul(r, Sin(half)), y = Mul(r, Cos(half));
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
  const double pi = Constants().pi;
  double h = Div(Div(Mul(angleDeg, pi), 180), 2);
  const double db = BaseDiameter();
  double rb = Div(db, 2);
  double tEnd = Div(Sqr(Sub(Squared(Div(diameter, 2)), Squared(Div(db, 2)))), rb);
  double step = Div(Mul(0.2, pi), 180);
  TurnedPointList work(2, kFlankLastPoint);
  int32_t n = 0;
  // Bounded by the working list: a point beyond its capacity is a subscript error.
  for (double t = 0; t <= tEnd; t = Add(t, step)) {
    double u = Add(h, t);
    work.Set(n, 0, Sub(Mul(rb, Sin(u)), Mul(Mul(rb, t), Cos(u))));
    work.Set(n, 1, Add(Mul(rb, Cos(u)), Mul(Mul(rb, t), Sin(u))));
    ++n;
  }
  int32_t last = n - 1;
  for (int32_t i = 0; i <= last; ++i) {
    work.Set(last + 2 + i, 0, Mul(work.Get(i, 0), -1));
    work.Set(last + 2 + i, 1, work.Get(i, 1));
  }
  return work.CutAndTurn(2 * last + 2);
}

PointArray Gear::BallCirclePoints(double dp) const {
  double m = DiametralOverBall(dp);
  return CircleRows(Div(dp, 2), Sub(Div(m, 2), Div(dp, 2)), 120, 3, true);
}

PointArray Gear::BallCirclePointsHelical(double dp) const {
  double m = DiametralOverBall(dp);
  return CircleRows(Div(Mul(dp, Cos(BaseHelixAngle())), 2), Sub(Div(m, 2), Div(dp, 2)), 120, 3, true);
}

}  // namespace palvex
