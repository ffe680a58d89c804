#pragma once
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

// Small pieces shared by the formula library and Gear.
namespace palvex::GearFormulas::detail {

// Degrees to radians as x * pi / 180, multiplying first: the digits depend on this order.
inline double Rad(double degrees) { return vb::Div(vb::Mul(degrees, Constants().pi), 180); }

// The host's x ^ 2.
inline double Squared(double x) { return vb::Pow(x, 2); }

// tan(a) - a = v by Newton's method from a start just below pi / 2; both the library and
// Gear run it, each from its own start value. Stops after a fixed number of steps, well
// above the 40 that the involute of any angle from 0.001 to 89 degrees needs.
double InverseInvoluteFrom(double start, double v);

// Gear's start: the literal 3.141592654, not the program's pi.
inline constexpr double kGearInverseInvoluteStart = 3.141592654 / 2.00001;

// The over-ball diameter with the inverse involute run from the given start.
double OverBallDiameterFrom(double start, double z, double mn, double an, double beta, double dp, double xn);

}  // namespace palvex::GearFormulas::detail
