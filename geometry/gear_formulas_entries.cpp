// Worksheet-function entries of the involute basics.
#include "geometry/formula_entry.h"
#include "geometry/gear_formulas.h"

using palvex::Value;
namespace GF = palvex::GearFormulas;

// The pointers are read inside the expression, so reading and computing both happen within the
// entry frame.
PALVEX_FORMULA_ENTRY(Involute, (Value* result, double* x), GF::Involute(*x));
PALVEX_FORMULA_ENTRY(InverseInvolute, (Value* result, double* v), GF::InverseInvolute(*v));
// The angle reaches the cell in radians: 0.5 gives about 1.0472.
PALVEX_FORMULA_ENTRY(ArcCos, (Value* result, double* x), GF::ArcCos(*x));
PALVEX_FORMULA_ENTRY(ArcSin, (Value* result, double* x), GF::ArcSin(*x));
PALVEX_FORMULA_ENTRY(TransversePressureAngle, (Value* result, double* an, double* beta),
                     GF::TransversePressureAngle(*an, *beta));
PALVEX_FORMULA_ENTRY(BaseHelixAngle, (Value* result, double* mn, double* z, double* an, double* beta),
                     GF::BaseHelixAngle(*mn, *z, *an, *beta));
PALVEX_FORMULA_ENTRY(BaseHelixAngleDeg, (Value* result, double* an, double* beta),
                     GF::BaseHelixAngleDeg(*an, *beta));
// Teeth come before the module here, while BaseHelixAngle and HelixLead take the module first;
// cell formulas depend on each order.
PALVEX_FORMULA_ENTRY(BaseDiameter, (Value* result, double* z, double* mn, double* an, double* beta),
                     GF::BaseDiameter(*z, *mn, *an, *beta));
// For callers holding teeth times module as one number: 20 teeth of module 2 pass 40.
PALVEX_FORMULA_ENTRY(BaseDiameterFromZm, (Value* result, double* zm, double* an, double* beta),
                     GF::BaseDiameterFromZm(*zm, *an, *beta));
// Helix angle 0 gives the cell an error, not 0, because its sine is the divisor.
PALVEX_FORMULA_ENTRY(HelixLead, (Value* result, double* mn, double* z, double* beta),
                     GF::HelixLead(*mn, *z, *beta));
// Here an and beta arrive by value, unlike the pointer arguments of the other entries; the
// parameter list must keep matching what the host passes.
PALVEX_FORMULA_ENTRY(BaseSpaceAngle, (Value* result, double* z, double an, double beta, double* xn),
                     GF::BaseSpaceAngle(*z, an, beta, *xn));
PALVEX_FORMULA_ENTRY(NormalToothThickness,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* xn),
                     GF::NormalToothThickness(*z, *mn, *an, *beta, *xn));
PALVEX_FORMULA_ENTRY(ToothThicknessAtDiameter,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* xn, double* dx),
                     GF::ToothThicknessAtDiameter(*z, *mn, *an, *beta, *xn, *dx));
// Works with the transverse pressure angle and therefore needs beta; the next entry uses the
// normal angle. At beta 0 both give the same offset.
PALVEX_FORMULA_ENTRY(ShiftToFlankOffset, (Value* result, double* mn, double* an, double* beta, double* dx),
                     GF::ShiftToFlankOffset(*mn, *an, *beta, *dx));
PALVEX_FORMULA_ENTRY(ShiftToNormalFlankOffset, (Value* result, double* mn, double* an, double* dx),
                     GF::ShiftToNormalFlankOffset(*mn, *an, *dx));
PALVEX_FORMULA_ENTRY(FlankOffsetToShift, (Value* result, double* mn, double* an, double* beta, double* offset),
                     GF::FlankOffsetToShift(*mn, *an, *beta, *offset));
