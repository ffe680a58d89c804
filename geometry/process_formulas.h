#pragma once
#include <string>

// Worksheet functions on the data of one machining step: arc heights over chords, the change
// between two tooth thicknesses as a flank rotation or a radial shift, transverse angles of the
// gear and of the cutter, and the per-process tool data of the generation sheets. Angles are
// degrees in and out; kind, flag and process are the sheets' own texts, compared exactly.
namespace palvex::ProcessFormulas {

double ChordHeight(double r, double c);
double ArcRadiusForFlankOffset(double mn, double an, double beta, double offset, double chord);
double HalfSpaceAngleChangeDeg(double z, double mn, double an, double beta, const std::string& kind,
                               double value1, double value2, double parameter);
double RadialShiftChange(double z, double mn, double an, double beta, const std::string& kind, double value1,
                         double value2, double parameter, double aC, const std::string& flag);
// Equivalent-gear flag of the disk cutter that the process uses; "あり" for every other process.
std::string checkAlphaShift(const std::string& process);
double ToolTransversePressureAngleDeg(double mn, double an, double beta, double aC, const std::string& flag);
// Transverse angle of the normal angle a - c at helix angle b, in degrees.
double TransverseAngleDeg(double a, double b, double c);
double TransverseAngleDifferenceDeg(double a, double b, double c, const std::string& flag);
// Flank taper angle of the tool that the process uses; 0 for processes without one.
double ProcessTaperAngle(const std::string& process);
// Self-check: evaluates one fixed arc radius and discards it.
void TestArcRadiusForFlankOffset();

}  // namespace palvex::ProcessFormulas
