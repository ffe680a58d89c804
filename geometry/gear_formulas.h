#pragma once

// The gear-geometry formula library: free functions of plain numbers, called directly by the
// rest of the system and, through their entries, from cell formulas. Angle arguments are in
// degrees unless a name says otherwise; results in radians unless the name ends in Deg.
namespace palvex::GearFormulas {

double Involute(double x);
double InverseInvolute(double v);

}  // namespace palvex::GearFormulas
