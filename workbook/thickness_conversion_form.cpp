/*
 * Converts a stock per flank into the thickness value at cutting, and back, for the gear of the
 * hob sheet. InitializeThicknessForm copies that gear into shared module values, and the button
 * handlers then read a box, calculate on those values and show the result. Both directions pass
 * through the normal profile-shift coefficient, where stock is simply a difference between the cut
 * and the finished gear. Initialisation has to come first, and later edits of the sheet do not
 * reach the form until it runs again.
 */
#include "workbook/thickness_conversion_form.h"

#include <string>

#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "geometry/hob_sheet_gear.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/form_controls.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex::workbook {
namespace {

namespace TK = ThicknessInputKind;
namespace GF = GearFormulas;
namespace TC = layout::ThicknessConversionControls;

constexpr const char* kMsgNoStock = "取り代の値を入力してください";
constexpr const char* kMsgKindNotConverted =
    "この歯厚の種類は取り代から換算できません。\n処理を中止します。";
// Only the display is rounded. CalculateStock reads the cutting value from its box, though, so
// after a calculation it starts from the four-decimal text: 3.14159 comes back as 3.1416.
constexpr const char* kShown = "0.0000";

struct ThicknessFormValues {
  Gear formGear;
  double normalStock = 0;
  double transverseStock = 0;
  double cuttingValue = 0;
};
// One instance shared by the functions here, so a reference taken before ConvertThickness sees its
// results afterwards.
ThicknessFormValues& Values() { return ModuleVariables<ThicknessFormValues>(); }

host::Control& Control(const char* name) {
  return host::App().UserForms().Get(TC::kFormName).Controls(name);
}
void ShowNumber(const char* control, double x) { Control(control).SetCaption(vb::Format(x, kShown)); }
void ShowText(const char* control, double x) { Control(control).SetText(vb::Format(x, kShown)); }

struct KindCaptions {
  const char* kind;
  const char* cutting;
  const char* finished;
};
// ASCII parentheses, an ASCII blank, a full-width colon and an ASCII blank; three blanks before
// the colon of the finished captions line the colons up.
constexpr KindCaptions kCaptions[] = {
    {TK::kNormalShift, "歯直転位係数(歯切時) ： ", "歯直転位係数(完成)   ： "},
    {TK::kTransverseShift, "軸直転位係数(歯切時) ： ", "軸直転位係数(完成)   ： "},
    {TK::kOverBall, "OBD(歯切時) ： ", "OBD(完成)   ： "},
    {TK::kSpan, "ﾏﾀｷﾞ歯厚(歯切時) ： ", "ﾏﾀｷﾞ歯厚(完成)   ： "},
};

// The caption table doubles as the list of convertible kinds. A kind added to it also needs a
// branch in ConvertThickness and in CalculateStock, as neither has a final else.
bool FormConverts(const std::string& kind) {
  for (const KindCaptions& c : kCaptions)
    if (kind == c.kind) return true;
  return false;
}

// The form converts only the kinds it has captions for: the arc thickness on the pitch circle
// would otherwise leave a stale cutting value, so it is refused before anything is shown.
bool RefusedKind() {
  const Gear& g = Values().formGear;
  if (FormConverts(g.ThicknessKind())) return false;
  // A kind that is none of the five ends the run with the gear's own message first.
  g.NormalProfileShift();
  host::App().UserDialogs().MsgBox(kMsgKindNotConverted);
  return true;
}

// Blank rather than 0.0000, so that a missing result cannot be read as a stock of zero.
void EmptyStocks() {
  Control(TC::kNormalStock).SetCaption("");
  Control(TC::kTransverseStock).SetCaption("");
}

}  // namespace

void InitializeThicknessForm() {
  ThicknessFormValues& v = Values();
  // Clears the results of an earlier instance, so the stocks and cutting value read as 0 until the
  // first calculation.
  v = ThicknessFormValues{};
  host::Worksheet& hob = layout::Sheet(layout::SheetId::wsHobGeneration);
  namespace cells = layout::HobGenerationCells;
  SetHobSheetGear(v.formGear, layout::ReadHobSheetGear(hob));
  v.formGear.SetThicknessKind(layout::TextInCell(hob, cells::kThicknessKind));
  // The finished value is the reference the stock is measured from; the value at cutting on the
  // sheet is not read.
  v.formGear.SetThicknessValue(layout::NumberInCell(hob, cells::kFinishedThickness));
  v.formGear.SetMeasureParameter(layout::NumberInCell(hob, cells::kMeasureParameter));
  // The option buttons carry their group "GroupA" from the form's design.
  for (const KindCaptions& c : kCaptions) {
    // A kind without captions leaves the labels as designed; the refusal comes only when a
    // calculation is asked for.
    if (v.formGear.ThicknessKind() != c.kind) continue;
    Control(TC::kCuttingCaption).SetCaption(c.cutting);
    Control(TC::kFinishedCaption).SetCaption(c.finished);
  }
  ShowNumber(TC::kFinishedValue, v.formGear.ThicknessValue());
  EmptyStocks();
}

ThicknessFormStocks ThicknessFormResults() {
  const ThicknessFormValues& v = Values();
  return {v.normalStock, v.transverseStock, v.cuttingValue};
}

void TerminateThicknessForm() { Values() = ThicknessFormValues{}; }

void ConvertThickness(double stock) {
  ThicknessFormValues& v = Values();
  const Gear& g = v.formGear;
  double normal = 0, transverse = 0;
  // With a base-helix cosine of 0.9, a stock of 0.09 normal to the flank becomes 0.1 transverse;
  // entered as transverse, 0.1 gives 0.09 normal.
  if (Control(TC::kStockOnFlank).GetValue() == Value(true)) {
    normal = stock;
    transverse = g.OverCosBaseHelix(stock);
  } else {
    normal = g.TimesCosBaseHelix(stock);
    transverse = stock;
  }
  v.normalStock = normal;
  v.transverseStock = transverse;
  const double xnFinished = g.NormalProfileShift();
  // Only the transverse stock enters the shift, whichever way it was typed. A finished coefficient
  // of 0.2 and a stock worth 0.05 give 0.25 at cutting.
  const double xnCut = vb::Add(xnFinished, g.FlankOffsetToShift(v.transverseStock));
  const std::string& kind = g.ThicknessKind();
  // The kind is not checked here, so callers run RefusedKind first. The transverse coefficient is
  // the normal one times the cosine of the helix angle: 0.5 with a cosine of 0.8 gives 0.4.
  if (kind == TK::kNormalShift) v.cuttingValue = xnCut;
  else if (kind == TK::kTransverseShift) v.cuttingValue = vb::Mul(xnCut, vb::Cos(g.HelixAngleRad()));
  else if (kind == TK::kOverBall)
    v.cuttingValue = GF::OverBallDiameter(g.TeethCount(), g.NormalModule(), g.NormalPressureAngle(),
                                          g.HelixAngle(), g.MeasureParameter(), xnCut);
  else if (kind == TK::kSpan)
    v.cuttingValue = GF::SpanMeasurement(g.TeethCount(), g.NormalModule(), g.NormalPressureAngle(),
                                         g.HelixAngle(), vb::CInt(g.MeasureParameter()), xnCut);
}

void CalculateCuttingValue() {
  const Value stock = Control(TC::kStock).GetValue();
  // The number is tested first, so text that is not numeric just blanks the results, and the
  // message about the kind appears only for a usable stock.
  if (!vb::IsNumeric(stock) || RefusedKind()) {
    Control(TC::kCuttingValue).SetText("");
    EmptyStocks();
    return;
  }
  ConvertThickness(vb::CDbl(stock));
  const ThicknessFormValues& v = Values();
  ShowText(TC::kCuttingValue, v.cuttingValue);
  ShowNumber(TC::kNormalStock, v.normalStock);
  ShowNumber(TC::kTransverseStock, v.transverseStock);
}

void ApplyCuttingValue() {
  const Value stock = Control(TC::kStock).GetValue();
  if (!vb::IsNumeric(stock)) {
    host::App().UserDialogs().MsgBox(kMsgNoStock);
    return;
  }
  if (RefusedKind()) return;
  // Calculated afresh from the stock box, so OK works without a previous Calculate and the sheet
  // gets the full precision instead of the displayed text.
  ConvertThickness(vb::CDbl(stock));
  host::Worksheet& hob = layout::Sheet(layout::SheetId::wsHobGeneration);
  hob.Range(layout::HobGenerationCells::kThicknessAtCutting)->SetValue(Value(Values().cuttingValue));
}

void CalculateStock() {
  const Value typed = Control(TC::kCuttingValue).GetValue();
  // The cutting-value box is the input here, so what the user typed stays and only the stocks are
  // blanked.
  if (!vb::IsNumeric(typed) || RefusedKind()) {
    EmptyStocks();
    return;
  }
  ThicknessFormValues& v = Values();
  const Gear& g = v.formGear;
  v.cuttingValue = vb::CDbl(typed);
  const std::string& kind = g.ThicknessKind();
  double xnCut = 0;
  // Each branch undoes its counterpart in ConvertThickness: a transverse coefficient of 0.4 with a
  // cosine of 0.8 returns to 0.5.
  if (kind == TK::kNormalShift) xnCut = v.cuttingValue;
  else if (kind == TK::kTransverseShift) xnCut = vb::Div(v.cuttingValue, vb::Cos(g.HelixAngleRad()));
  else if (kind == TK::kOverBall)
    xnCut = GF::ProfileShiftFromOverBall(g.TeethCount(), g.NormalModule(), g.NormalPressureAngle(), g.HelixAngle(),
                                         v.cuttingValue, g.MeasureParameter());
  else if (kind == TK::kSpan)
    xnCut = GF::ProfileShiftFromSpan(g.TeethCount(), g.NormalModule(), g.NormalPressureAngle(), g.HelixAngle(),
                                     v.cuttingValue, g.MeasureParameter());
  // The difference is signed: a cut coefficient of 0.25 against a finished 0.2 leaves 0.05 to
  // convert, while one below the finished value gives a negative difference. The transverse stock
  // comes first because the normal one is derived from it.
  v.transverseStock = g.ShiftToFlankOffset(vb::Sub(xnCut, g.NormalProfileShift()));
  v.normalStock = g.TimesCosBaseHelix(v.transverseStock);
  ShowNumber(TC::kNormalStock, v.normalStock);
  ShowNumber(TC::kTransverseStock, v.transverseStock);
}

}  // namespace palvex::workbook
