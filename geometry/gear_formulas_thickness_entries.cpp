// Worksheet-function entries of the thickness and measurement formulas.
#include "geometry/formula_entry.h"
#include "geometry/gear_formulas.h"

using palvex::TextArgument;
using palvex::Value;
namespace GF = palvex::GearFormulas;

// k is a 16-bit whole number here, whereas ProfileShiftFromSpan below takes its k as a double.
PALVEX_FORMULA_ENTRY(SpanMeasurement,
                     (Value* result, double* z, double* mn, double* an, double* beta, int16_t* k, double* xn),
                     GF::SpanMeasurement(*z, *mn, *an, *beta, *k, *xn));
// There is no module argument because the count depends only on z, the angles and the shift. The
// result is a fraction, to be rounded before it serves as k above.
PALVEX_FORMULA_ENTRY(SpanToothCount, (Value* result, double* z, double* an, double* beta, double* xn),
                     GF::SpanToothCount(*z, *an, *beta, *xn));
// The measured span w comes before the tooth count k.
PALVEX_FORMULA_ENTRY(ProfileShiftFromSpan,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* w, double* k),
                     GF::ProfileShiftFromSpan(*z, *mn, *an, *beta, *w, *k));
// Ends with dp, xn, while the reverse formula below ends with m, dp: the ball diameter changes its
// place between the two.
PALVEX_FORMULA_ENTRY(OverBallDiameter,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* dp, double* xn),
                     GF::OverBallDiameter(*z, *mn, *an, *beta, *dp, *xn));
PALVEX_FORMULA_ENTRY(ProfileShiftFromOverBall,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* m, double* dp),
                     GF::ProfileShiftFromOverBall(*z, *mn, *an, *beta, *m, *dp));
// m is the reading as measured, also for an odd z; the formula converts it to the diametral value
// itself.
PALVEX_FORMULA_ENTRY(BallContactDiameter,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* m, double* dp),
                     GF::BallContactDiameter(*z, *mn, *an, *beta, *m, *dp));
// For an even z both conversions return m unchanged, so a sheet can apply them without testing the
// count.
PALVEX_FORMULA_ENTRY(OverBallOddToEven, (Value* result, double* z, double* m, double* dp),
                     GF::OverBallOddToEven(*z, *m, *dp));
PALVEX_FORMULA_ENTRY(OverBallEvenToOdd, (Value* result, double* z, double* m, double* dp),
                     GF::OverBallEvenToOdd(*z, *m, *dp));
PALVEX_FORMULA_ENTRY(ProfileShiftFromNormalThickness,
                     (Value* result, double* z, double* mn, double* an, double* beta, double* sn),
                     GF::ProfileShiftFromNormalThickness(*z, *mn, *an, *beta, *sn));
// an and beta arrive by value, unlike the pointers around them, so they are passed on without a
// star. What value and parameter mean depends on the text in kind.
PALVEX_FORMULA_ENTRY(ProfileShiftFromThicknessSpec,
                     (Value* result, double* z, double* mn, double an, double beta, double* value,
                      double* parameter, Value* kind),
                     GF::ProfileShiftFromThicknessSpec(*z, *mn, an, beta, *value, *parameter, TextArgument(kind)));
// xn and z are dereferenced for every quantity, so the cell formula must supply them even when it
// asks for "mn" or "beta".
PALVEX_FORMULA_ENTRY(EquivalentGearForCutter,
                     (Value* result, double* mn, double* an, double* beta, double* aC, Value* quantity,
                      double* xn, double* z),
                     GF::EquivalentGearForCutter(*mn, *an, *beta, *aC, TextArgument(quantity), *xn, *z));

PALVEX_EXPORT void TestProfileShiftFromOverBall() {
  palvex::RunCommandFrame([] { GF::TestProfileShiftFromOverBall(); });
}
PALVEX_REGISTER_COMMAND(TestProfileShiftFromOverBall);
