#pragma once
#include <cstdint>
#include <string>

#include "runtime/value.h"

// The gear-geometry formula library: free functions of plain numbers, called directly by the
// rest of the system and, through their entries, from cell formulas. Angle arguments are in
// degrees unless a name says otherwise; results in radians unless the name ends in Deg.
// Every failure raises RuntimeError to the caller (a cell gets 2015 from the entry frame).
// A function whose result can be other than a Double (Empty, the whole number 0, a text)
// returns a host value.
namespace palvex::GearFormulas {

// Involute basics, transverse and base quantities.
double Involute(double x);          // radians both ways
double InverseInvolute(double v);   // bounded Newton iteration
double ArcCos(double x);            // angle of |x|, radians
double ArcSin(double x);            // angle of |x|, radians; fails at |x| = 1
double TransversePressureAngle(double an, double beta);
double BaseHelixAngle(double mn, double z, double an, double beta);
double BaseHelixAngleDeg(double an, double beta);
double BaseDiameter(double z, double mn, double an, double beta);
double BaseDiameterFromZm(double zm, double an, double beta);
double HelixLead(double mn, double z, double beta);
double BaseSpaceAngle(double z, double an, double beta, double xn);
double NormalToothThickness(double z, double mn, double an, double beta, double xn);
double ToothThicknessAtDiameter(double z, double mn, double an, double beta, double xn, double dx);
double ShiftToFlankOffset(double mn, double an, double beta, double dx);
double ShiftToNormalFlankOffset(double mn, double an, double dx);
double FlankOffsetToShift(double mn, double an, double beta, double offset);

// Tooth thickness and its measurements.
double SpanMeasurement(double z, double mn, double an, double beta, int16_t k, double xn);
double SpanToothCount(double z, double an, double beta, double xn);  // with its fraction
double ProfileShiftFromSpan(double z, double mn, double an, double beta, double w, double k);
double OverBallDiameter(double z, double mn, double an, double beta, double dp, double xn);
double ProfileShiftFromOverBall(double z, double mn, double an, double beta, double m, double dp);
double BallContactDiameter(double z, double mn, double an, double beta, double m, double dp);
double OverBallOddToEven(double z, double m, double dp);
double OverBallEvenToOdd(double z, double m, double dp);
double ProfileShiftFromNormalThickness(double z, double mn, double an, double beta, double sn);
// xn from a thickness of one of the four sheet kinds; Empty for any other kind.
Value ProfileShiftFromThicknessSpec(double z, double mn, double an, double beta, double value,
                                    double parameter, const std::string& kind);
// The gear a cutter of normal pressure angle aC sees: quantity "mn", "beta" (degrees) or "xn";
// Empty for any other selector.
Value EquivalentGearForCutter(double mn, double an, double beta, double aC,
                              const std::string& quantity, double xn, double z);
// Evaluates one fixed over-ball inversion and discards it.
void TestProfileShiftFromOverBall();

// Hob tooth and leads.
// h is a number or the text "N/A" (which is passed on); the result is a Double or "N/A".
Value MaxTipRadius(const std::string& flag, const Value& h, double s, double a, double pa);
Value MaxWholeDepth(const std::string& flag, double mn, double a, double h, double s, double hc,
                    double ac);  // Empty for an unknown flag
double ChamferDepthForWholeDepth(double mn, double a, double h, double s, double wholeDepth,
                                 double ac);
double TipRadiusTangentDepth(double a, double r);
double ProtuberanceRise(double a, double notRead, double pa, double ap);
double MinProtuberanceDepth(double a, double r, double pa, double ap);
Value LeadAngleHalfDifference(double l1, double l2, double b);  // the whole number 0 for no leads
Value CorrectedHelixLead(double z, double mn, double beta, double b, double f,
                         const std::string& hand);

// Shared by the formulas and Gear: even when z - 2 * Int(z / 2) is exactly 0.
bool IsEvenTeethCount(double z);

}  // namespace palvex::GearFormulas
