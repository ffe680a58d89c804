// Worksheet-function entries of the process formulas.
#include "geometry/formula_entry.h"
#include "geometry/process_formulas.h"

using palvex::TextArgument;
using palvex::Value;
namespace PF = palvex::ProcessFormulas;

// The entries list the result pointer first, then the arguments by reference in the order the host
// must pass them. The last macro argument is the call that computes the answer.
PALVEX_FORMULA_ENTRY(ChordHeight, (Value* result, double* r, double* c), PF::ChordHeight(*r, *c));
PALVEX_FORMULA_ENTRY(ArcRadiusForFlankOffset,
                     (Value* result, double* mn, double* an, double* beta, double* offset, double* chord),
                     PF::ArcRadiusForFlankOffset(*mn, *an, *beta, *offset, *chord));
// The kind arrives as a host value and TextArgument makes it a string before the exact comparison.
PALVEX_FORMULA_ENTRY(HalfSpaceAngleChangeDeg,
                     (Value* result, double* z, double* mn, double* an, double* beta, Value* kind, double* value1,
                      double* value2, double* parameter),
                     PF::HalfSpaceAngleChangeDeg(*z, *mn, *an, *beta, TextArgument(kind), *value1, *value2,
                                                 *parameter));
// The host must pass aC even when the flag is not "あり", although it then has no effect on the
// answer.
PALVEX_FORMULA_ENTRY(RadialShiftChange,
                     (Value* result, double* z, double* mn, double* an, double* beta, Value* kind, double* value1,
                      double* value2, double* parameter, double* aC, Value* flag),
                     PF::RadialShiftChange(*z, *mn, *an, *beta, TextArgument(kind), *value1, *value2, *parameter,
                                           *aC, TextArgument(flag)));
// The answer also depends on a cell in the tool's generation sheet, which is not among the
// arguments.
PALVEX_FORMULA_ENTRY(checkAlphaShift, (Value* result, Value* process), PF::checkAlphaShift(TextArgument(process)));
PALVEX_FORMULA_ENTRY(ToolTransversePressureAngleDeg,
                     (Value* result, double* mn, double* an, double* beta, double* aC, Value* flag),
                     PF::ToolTransversePressureAngleDeg(*mn, *an, *beta, *aC, TextArgument(flag)));
PALVEX_FORMULA_ENTRY(TransverseAngleDifferenceDeg, (Value* result, double* a, double* b, double* c, Value* flag),
                     PF::TransverseAngleDifferenceDeg(*a, *b, *c, TextArgument(flag)));
// Reads the tool sheet in the same way, so the process name alone does not determine the angle.
PALVEX_FORMULA_ENTRY(ProcessTaperAngle, (Value* result, Value* process),
                     PF::ProcessTaperAngle(TextArgument(process)));

// Takes and returns nothing, so the work is handed to the command frame as a lambda.
PALVEX_EXPORT void TestArcRadiusForFlankOffset() {
  palvex::RunCommandFrame([] { PF::TestArcRadiusForFlankOffset(); });
}
PALVEX_REGISTER_COMMAND(TestArcRadiusForFlankOffset);
