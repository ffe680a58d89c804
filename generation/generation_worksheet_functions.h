#pragma once

// The two worksheet functions of the finishing run, in degrees: the tilt of a disk cutter and
// the transverse angle of a normal angle.
namespace palvex::generation {

// ArcSin(Cos((p - r) deg) * Sin(q deg)) in degrees: with p the normal pressure angle, q the helix
// angle and r the taper angle (plus extra tilt), the cutter tilt of a disk-cutter block.
double CutterTiltDeg(double p, double q, double r);
// The transverse angle of p - r at helix angle q, in degrees, is the process formulas'
// ProcessFormulas::TransverseAngleDeg, which the process functions share.

}  // namespace palvex::generation
