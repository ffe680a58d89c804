// Plane geometry of GeometryHelpers: roots, a line meeting a circle, two lines meeting.
#include "geometry/geometry_helpers.h"
#include "runtime/conversions.h"
#include "runtime/vb_math.h"

namespace palvex::GeometryHelpers {

Value QuadraticRoot(double a, double b, double c, const std::string& selector) {
  double sign;
  if (selector == "plus") sign = 1.0;
  else if (selector == "minus") sign = -1.0;
  else return Value();
  const double discriminant = vb::Sub(vb::Pow(b, 2), vb::Mul(vb::Mul(4, a), c));
  const double root = vb::Sqr(discriminant);
  const double numerator = sign > 0 ? vb::Add(-b, root) : vb::Sub(-b, root);
  return Value(vb::Div(numerator, vb::Mul(2, a)));
}

double LineCircleAngle(double r, const Value& x1, const Value& y1, const Value& x2, const Value& y2) {
  const double px1 = vb::CDbl(x1), py1 = vb::CDbl(y1), px2 = vb::CDbl(x2), py2 = vb::CDbl(y2);
  const double m = vb::Div(vb::Sub(py1, py2), vb::Sub(px1, px2));
  const double k = vb::Sub(py1, vb::Mul(m, px1));
  const double x = vb::CDbl(QuadraticRoot(vb::Add(1, vb::Pow(m, 2)), vb::Mul(vb::Mul(2, m), k),
                                          vb::Sub(vb::Pow(k, 2), vb::Pow(r, 2)), "minus"));
  const double y = vb::Add(vb::Mul(m, x), k);
  return vb::Atn(vb::Div(x, y));
}

namespace {
struct Line {
  double m;
  double k;
};
// The line y = m * x + k through two points of different abscissae.
Line LineThrough(double ya, double xa, double yb, double xb) {
  const double m = vb::Div(vb::Sub(yb, ya), vb::Sub(xb, xa));
  return {m, vb::Sub(ya, vb::Mul(m, xa))};
}
double Ordinate(const Line& line, double x) { return vb::Add(vb::Mul(line.m, x), line.k); }

// Orientation term of the segment test: on which side of the line through (ya, xa)-(yb, xb)
// the point (yp, xp) lies, as the sign of the product of two of them tells.
double Side(double ya, double xa, double yb, double xb, double yp, double xp) {
  return vb::Add(vb::Mul(vb::Sub(ya, yb), vb::Sub(xp, xa)), vb::Mul(vb::Sub(xa, xb), vb::Sub(ya, yp)));
}
}  // namespace

Value SegmentIntersection(double y1, double x1, double y2, double x2, double y3, double x3, double y4,
                          double x4, const std::string& selector) {
  double X = kNoIntersection;
  double Y = kNoIntersection;
  if (x1 != x2 && x3 != x4) {
    const Line first = LineThrough(y1, x1, y2, x2);
    const Line second = LineThrough(y3, x3, y4, x4);
    X = vb::Div(vb::Sub(second.k, first.k), vb::Sub(first.m, second.m));
    Y = Ordinate(first, X);
  } else if (x1 == x2 && x3 != x4) {
    X = x1;
    Y = Ordinate(LineThrough(y3, x3, y4, x4), X);
  } else if (x3 == x4 && x1 != x2) {
    X = x3;
    Y = Ordinate(LineThrough(y1, x1, y2, x2), X);
  }

  // Points 1 and 2 on either side of line 2, and points 3 and 4 on either side of line 1; a
  // touch at an end point (a zero term) counts as meeting.
  const double d1 = Side(y3, x3, y4, x4, y1, x1);
  const double d2 = Side(y3, x3, y4, x4, y2, x2);
  const double d3 = Side(y1, x1, y2, x2, y3, x3);
  const double d4 = Side(y1, x1, y2, x2, y4, x4);
  const bool meet = vb::Mul(d1, d2) <= 0 && vb::Mul(d3, d4) <= 0;
  const double onX = meet ? X : kNoIntersection;
  const double onY = meet ? Y : kNoIntersection;

  if (selector == "X") return Value(X);
  if (selector == "Y") return Value(Y);
  if (selector == "onX") return Value(onX);
  if (selector == "onY") return Value(onY);
  return Value();
}

}  // namespace palvex::GeometryHelpers
