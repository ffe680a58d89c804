#pragma once
#include <cstdint>
#include <string>

#include "runtime/real.h"
#include "runtime/value.h"

// The gear-geometry formula library: free functions of plain numbers, called directly by the
// rest of the system and, through their entries, from cell formulas. Angle arguments are in
// degrees unless a name says otherwise; results in radians unless the name ends in Deg.
// Every failure raises RuntimeError to the caller (a cell gets 2015 from the entry frame).
// A function whose result can be other than a Double (Empty, the whole number 0, a text)
// returns a host value.
namespace palvex::GearFormulas {

// Involute basics, transverse and base quantities.
double Involute(Real x);          // radians both ways
double InverseInvolute(Real v);   // bounded Newton iteration
double ArcCos(Real x);            // angle of |x|, radians
double ArcSin(Real x);            // angle of |x|, radians; fails at |x| = 1
double TransversePressureAngle(Real an, Real beta);
double BaseHelixAngle(Real mn, Real z, Real an, Real beta);
double BaseHelixAngleDeg(Real an, Real beta);
double BaseDiameter(Real z, Real mn, Real an, Real beta);
double BaseDiameterFromZm(Real zm, Real an, Real beta);
double HelixLead(Real mn, Real z, Real beta);
double BaseSpaceAngle(Real z, Real an, Real beta, Real xn);
double NormalToothThickness(Real z, Real mn, Real an, Real beta, Real xn);
double ToothThicknessAtDiameter(Real z, Real mn, Real an, Real beta, Real xn, Real dx);
double ShiftToFlankOffset(Real mn, Real an, Real beta, Real dx);
double ShiftToNormalFlankOffset(Real mn, Real an, Real dx);
double FlankOffsetToShift(Real mn, Real an, Real beta, Real offset);

// Tooth thickness and its measurements.
double SpanMeasurement(Real z, Real mn, Real an, Real beta, int16_t k, Real xn);
double SpanToothCount(Real z, Real an, Real beta, Real xn);  // with its fraction
double ProfileShiftFromSpan(Real z, Real mn, Real an, Real beta, Real w, Real k);
double OverBallDiameter(Real z, Real mn, Real an, Real beta, Real dp, Real xn);
double ProfileShiftFromOverBall(Real z, Real mn, Real an, Real beta, Real m, Real dp);
double BallContactDiameter(Real z, Real mn, Real an, Real beta, Real m, Real dp);
double OverBallOddToEven(Real z, Real m, Real dp);
double OverBallEvenToOdd(Real z, Real m, Real dp);
double ProfileShiftFromNormalThickness(Real z, Real mn, Real an, Real beta, Real sn);
// xn from a thickness of one of the four sheet kinds; Empty for any other kind.
Value ProfileShiftFromThicknessSpec(Real z, Real mn, Real an, Real beta, Real value,
                                    Real parameter, const std::string& kind);
// The gear a cutter of normal pressure angle aC sees: quantity "mn", "beta" (degrees) or "xn";
// Empty for any other selector.
Value EquivalentGearForCutter(Real mn, Real an, Real beta, Real aC,
                              const std::string& quantity, Real xn, Real z);
// Evaluates one fixed over-ball inversion and discards it.
void TestProfileShiftFromOverBall();

// Hob tooth and leads.
// h is a number or the text "N/A" (which is passed on); the result is a Double or "N/A".
Value MaxTipRadius(const std::string& flag, const Value& h, Real s, Real a, Real pa);
Value MaxWholeDepth(const std::string& flag, Real mn, Real a, Real h, Real s, Real hc,
                    Real ac);  // Empty for an unknown flag
double ChamferDepthForWholeDepth(Real mn, Real a, Real h, Real s, Real wholeDepth,
                                 Real ac);
double TipRadiusTangentDepth(Real a, Real r);
double ProtuberanceRise(Real a, Real notRead, Real pa, Real ap);
double MinProtuberanceDepth(Real a, Real r, Real pa, Real ap);
Value LeadAngleHalfDifference(Real l1, Real l2, Real b);  // the whole number 0 for no leads
Value CorrectedHelixLead(Real z, Real mn, Real beta, Real b, Real f,
                         const std::string& hand);

// Shared by the formulas and Gear: even when z - 2 * Int(z / 2) is exactly 0.
bool IsEvenTeethCount(Real z);

}  // namespace palvex::GearFormulas
