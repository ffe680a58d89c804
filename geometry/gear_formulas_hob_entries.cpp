// Worksheet-function entries of the hob-tooth and lead formulas.
#include "geometry/formula_entry.h"
#include "geometry/gear_formulas.h"

using palvex::TextArgument;
using palvex::Value;
namespace GF = palvex::GearFormulas;

// TextArgument turns flag into text, while h is passed on as a host Value and not as a number.
PALVEX_FORMULA_ENTRY(MaxTipRadius, (Value* result, Value* flag, Value* h, double* s, double* a, double* pa),
                     GF::MaxTipRadius(TextArgument(flag), *h, *s, *a, *pa));
// flag comes first here, but ChamferDepthForWholeDepth below has none, so the two argument lists
// do not line up.
PALVEX_FORMULA_ENTRY(MaxWholeDepth,
                     (Value* result, Value* flag, double* mn, double* a, double* h, double* s, double* hc,
                      double* ac),
                     GF::MaxWholeDepth(TextArgument(flag), *mn, *a, *h, *s, *hc, *ac));
// The whole depth stands where MaxWholeDepth takes hc; the other numbers keep the same order.
PALVEX_FORMULA_ENTRY(ChamferDepthForWholeDepth,
                     (Value* result, double* mn, double* a, double* h, double* s, double* wholeDepth, double* ac),
                     GF::ChamferDepthForWholeDepth(*mn, *a, *h, *s, *wholeDepth, *ac));
PALVEX_FORMULA_ENTRY(TipRadiusTangentDepth, (Value* result, double* a, double* r), GF::TipRadiusTangentDepth(*a, *r));
// notRead is dereferenced and forwarded like the rest, so a cell formula must still supply it to
// keep pa and ap in their places.
PALVEX_FORMULA_ENTRY(ProtuberanceRise, (Value* result, double* a, double* notRead, double* pa, double* ap),
                     GF::ProtuberanceRise(*a, *notRead, *pa, *ap));
PALVEX_FORMULA_ENTRY(MinProtuberanceDepth, (Value* result, double* a, double* r, double* pa, double* ap),
                     GF::MinProtuberanceDepth(*a, *r, *pa, *ap));
PALVEX_FORMULA_ENTRY(LeadAngleHalfDifference, (Value* result, double* l1, double* l2, double* b),
                     GF::LeadAngleHalfDifference(*l1, *l2, *b));
// hand is the one text argument and comes last; the five before it are plain numbers.
PALVEX_FORMULA_ENTRY(CorrectedHelixLead,
                     (Value* result, double* z, double* mn, double* beta, double* b, double* f, Value* hand),
                     GF::CorrectedHelixLead(*z, *mn, *beta, *b, *f, TextArgument(hand)));
