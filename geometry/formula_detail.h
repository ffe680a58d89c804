#pragma once
#include "runtime/program_constants.h"
#include "runtime/real.h"

// Small pieces shared by the formula library and Gear.
namespace palvex::GearFormulas::detail {

// Degrees to radians as x * pi / 180, multiplying first: the digits depend on this order.
inline Real Rad(Real degrees) { return degrees * Constants().pi / 180; }

// The host's x ^ 2.
inline Real Squared(Real x) { return Pow(x, 2); }

// The involute tan(x) - x of an angle in radians.
inline Real InvoluteOf(Real x) { return Tan(x) - x; }

// tan(a) - a = v by Newton's method from a start just below pi / 2; both the library and
// Gear run it, each from its own start value. Stops after a fixed number of steps, well
// above the 40 that the involute of any angle from 0.001 to 89 degrees needs.
Real InverseInvoluteFrom(Real start, Real v);

// Gear's start: the literal 3.141592654, not the program's pi.
inline constexpr double kGearInverseInvoluteStart = 3.141592654 / 2.00001;

// The over-ball diameter with the inverse involute run from the given start.
Real OverBallDiameterFrom(Real start, Real z, Real mn, Real an, Real beta, Real dp, Real xn);

}  // namespace palvex::GearFormulas::detail
