// Plane geometry of GeometryHelpers: roots, a line meeting a circle, two lines meeting.
#include "geometry/geometry_helpers.h"
#include "runtime/conversions.h"
#include "runtime/real.h"

namespace palvex::GeometryHelpers {

Value QuadraticRoot(double aIn, double bIn, double c, const std::string& selector) {
  const Real a = aIn, b = bIn;
  double sign;
  if (selector == "plus") sign = 1.0;
  else if (selector == "minus") sign = -1.0;
  else return Value();
  const Real discriminant = Pow(b, 2) - 4 * a * c;
  const Real root = Sqr(discriminant);
  const Real numerator = sign > 0 ? -b + root : -b - root;
  return Value((numerator / (2 * a)).Value());
}

double LineCircleAngle(double r, const Value& x1, const Value& y1, const Value& x2, const Value& y2) {
  const Real px1 = vb::CDbl(x1), py1 = vb::CDbl(y1), px2 = vb::CDbl(x2), py2 = vb::CDbl(y2);
  const Real m = (py1 - py2) / (px1 - px2);
  const Real k = py1 - m * px1;
  const Real a = 1 + Pow(m, 2);
  const Real b = 2 * m * k;
  const Real c = Pow(k, 2) - Pow(r, 2);
  const Real x = vb::CDbl(QuadraticRoot(a.Value(), b.Value(), c.Value(), "minus"));
  const Real y = m * x + k;
  return Atn(x / y).Value();
}

namespace {
struct Line {
  Real m;
  Real k;
};
// The line y = m * x + k through two points of different abscissae.
Line LineThrough(Real ya, Real xa, Real yb, Real xb) {
  const Real m = (yb - ya) / (xb - xa);
  return {m, ya - m * xa};
}
double Ordinate(const Line& line, Real x) { return (line.m * x + line.k).Value(); }

// Orientation term of the segment test: on which side of the line through (ya, xa)-(yb, xb)
// the point (yp, xp) lies, as the sign of the product of two of them tells.
Real Side(Real ya, Real xa, Real yb, Real xb, Real yp, Real xp) {
  return (ya - yb) * (xp - xa) + (xa - xb) * (ya - yp);
}
}  // namespace

Value SegmentIntersection(double y1, double x1, double y2, double x2, double y3, double x3, double y4,
                          double x4, const std::string& selector) {
  double X = kNoIntersection;
  double Y = kNoIntersection;
  if (x1 != x2 && x3 != x4) {
    const Line first = LineThrough(y1, x1, y2, x2);
    const Line second = LineThrough(y3, x3, y4, x4);
    X = ((second.k - first.k) / (first.m - second.m)).Value();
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
  const Real d1 = Side(y3, x3, y4, x4, y1, x1);
  const Real d2 = Side(y3, x3, y4, x4, y2, x2);
  const Real d3 = Side(y1, x1, y2, x2, y3, x3);
  const Real d4 = Side(y1, x1, y2, x2, y4, x4);
  const bool meet = d1 * d2 <= 0 && d3 * d4 <= 0;
  const double onX = meet ? X : kNoIntersection;
  const double onY = meet ? Y : kNoIntersection;

  if (selector == "X") return Value(X);
  if (selector == "Y") return Value(Y);
  if (selector == "onX") return Value(onX);
  if (selector == "onY") return Value(onY);
  return Value();
}

}  // namespace palvex::GeometryHelpers
