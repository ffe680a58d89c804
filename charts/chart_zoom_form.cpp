/*
 * Zooms and pans a chart by shifting the limits of its axes. A button press reads the key box,
 * ChartByKey finds the chart on the active sheet, and Zoom or Pan reads the step and the old
 * limits, works out the new ones and sets them through SetOnActiveSheet. The key and both steps
 * live in the form's controls.
 */
#include "charts/chart_zoom_form.h"

#include <string>

#include "host/application.h"
#include "layout/form_controls.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/real.h"

namespace palvex::charts {
namespace {

namespace CZ = layout::ChartZoomControls;

constexpr const char* kZoomRefused = "これ以上拡大出来ません。\r\n拡大を中止します。";
// A zoom in must leave more than this of an axis.
constexpr double kLeastWidth = 0.00001;
// kStepOne is the zero-based place of 1 in this order, so a step put in front of it must move that
// index too.
constexpr double kSteps[] = {0.01, 0.1, 1, 10};
constexpr int32_t kStepOne = 2;  // the list index of the step 1

host::Form& Form() { return host::App().UserForms().Get(CZ::kFormName); }

bool IsWholeNumberText(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

host::ChartPtr ChartByKey(const Value& key) {
  host::Worksheet& sheet = host::App().ActiveSheet();
  if (key.IsNumber()) return sheet.ChartObject(vb::CLng(key));
  const std::string text = vb::CStr(key);
  // Text such as "2" counts as a position, so a chart object whose name is all digits cannot be
  // reached by that name.
  if (IsWholeNumberText(text)) return sheet.ChartObject(vb::CLng(Value(text)));
  return sheet.ChartObject(text);
}

double StepOf(const char* comboBox) { return vb::CDbl(Value(Form().Controls(comboBox).Text())); }

struct Limits {
  Real minimum, maximum;
};

Limits Read(host::Axis& axis) { return {axis.MinimumScale(), axis.MaximumScale()}; }

// The axes of a chart with the sheet they are set on: unprotected for the sets, protected again
// and A1 selected after them.
void SetOnActiveSheet(const auto& set) {
  host::Worksheet& sheet = host::App().ActiveSheet();
  {
    // The inner block ends the guard before A1 is selected; if a set fails, the sheet is still
    // protected but the selection is skipped.
    layout::SheetUnprotected unprotected(sheet);
    set();
  }
  sheet.Range("A1")->Select();
}

// Sign 1 narrows and -1 widens. Each end moves by the step, so the width changes by twice that: 0
// to 10 with step 1 becomes 1 to 9, or -1 to 11.
void Zoom(const Value& key, double sign) {
  host::ChartPtr chart = ChartByKey(key);
  const Real d = StepOf(CZ::kZoomStep);
  auto valueAxis = chart->Axes(host::kValueAxis);
  auto categoryAxis = chart->Axes(host::kCategoryAxis);
  const Real valueMax = valueAxis->MaximumScale();
  const Real categoryMax = categoryAxis->MaximumScale();
  const Real valueMin = valueAxis->MinimumScale();
  const Real categoryMin = categoryAxis->MinimumScale();
  const Real newValueMax = valueMax - sign * d, newCategoryMax = categoryMax - sign * d;
  const Real newValueMin = valueMin + sign * d, newCategoryMin = categoryMin + sign * d;
  // Both axes are tested: a value axis narrower than twice the step would turn over.
  if (sign > 0 && (newCategoryMax <= newCategoryMin + kLeastWidth || newValueMax <= newValueMin + kLeastWidth)) {
    // An axis from -1 to 1 with step 1 would end as 0 to 0 and is refused here, before the sheet
    // is unprotected.
    host::App().UserDialogs().MsgBox(kZoomRefused);
    return;
  }
  SetOnActiveSheet([&] {
    // When a positive step zooms in, the new maximum lies above the new minimum and so above the
    // old one, and setting it first does not turn the axis over.
    valueAxis->SetMaximumScale(newValueMax.Value());
    categoryAxis->SetMaximumScale(newCategoryMax.Value());
    valueAxis->SetMinimumScale(newValueMin.Value());
    categoryAxis->SetMinimumScale(newCategoryMin.Value());
  });
}

void Pan(const Value& key, int32_t axisType, double sign) {
  host::ChartPtr chart = ChartByKey(key);
  const Real p = StepOf(CZ::kPanStep);
  auto axis = chart->Axes(axisType);
  const Limits before = Read(*axis);
  // Both ends shift by the same amount, so the width stays: 0 to 10 with step 1 becomes 1 to 11,
  // or -1 to 9.
  const Real newMin = before.minimum + sign * p;
  const Real newMax = before.maximum + sign * p;
  // The minimum goes first in both directions.
  SetOnActiveSheet([&] {
    axis->SetMinimumScale(newMin.Value());
    axis->SetMaximumScale(newMax.Value());
  });
}

void FillSteps(host::Control& list) {
  for (double step : kSteps) list.AddItem(Value(step));
  list.SetListIndex(kStepOne);
}

}  // namespace

void ShowChartZoom(const Value& key) {
  host::Form& form = Form();
  form.Controls(CZ::kChartKey).SetValue(key);
  FillSteps(form.Controls(CZ::kPanStep));
  FillSteps(form.Controls(CZ::kZoomStep));
  form.Show(false);
}

void ShowChartZoom1() { ShowChartZoom(Value(int16_t{1})); }
void ShowChartZoom2() { ShowChartZoom(Value(int16_t{2})); }

void ZoomChartIn(const Value& key) { Zoom(key, 1); }
void ZoomChartOut(const Value& key) { Zoom(key, -1); }
void PanChartUp(const Value& key) { Pan(key, host::kValueAxis, 1); }
void PanChartDown(const Value& key) { Pan(key, host::kValueAxis, -1); }
void PanChartLeft(const Value& key) { Pan(key, host::kCategoryAxis, -1); }
void PanChartRight(const Value& key) { Pan(key, host::kCategoryAxis, 1); }

void ClickZoomButton(ZoomButton button) {
  const Value key = Form().Controls(CZ::kChartKey).GetValue();
  // A value outside the enum matches no case and does nothing.
  switch (button) {
    case ZoomButton::Up: return PanChartUp(key);
    case ZoomButton::Down: return PanChartDown(key);
    case ZoomButton::Left: return PanChartLeft(key);
    case ZoomButton::Right: return PanChartRight(key);
    case ZoomButton::ZoomIn: return ZoomChartIn(key);
    case ZoomButton::ZoomOut: return ZoomChartOut(key);
  }
}

}  // namespace palvex::charts
