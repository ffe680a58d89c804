#pragma once
#include "runtime/value.h"

// ChartZoomForm: a modeless form that narrows, widens and moves the visible range of a chart of
// whatever sheet is active when its buttons are pressed, by the steps of its two lists. It
// changes only axis limits, never a chart's data.
//
// The chart key is the value of the form's key box: a number, or a text that is a whole number, is the
// position among the active sheet's chart objects; any other text is a chart object's name.
// Every limit is read and checked before the first one is set; the sheet is protected again on
// every exit path.
namespace palvex::charts {

// Puts the key into the key box, appends the four steps to both lists (reopening the open form
// appends them again, as the form has always done), selects the step 1 and shows the form
// modeless.
void ShowChartZoom(const Value& key);
void ShowChartZoom1();
void ShowChartZoom2();

// Both axes narrower, or wider, by the zoom step at each end. A zoom in that would leave either
// axis with no width is refused with a message and changes nothing.
void ZoomChartIn(const Value& key);
void ZoomChartOut(const Value& key);
// One axis moved by the pan step: up and down the value axis, left and right the category axis.
void PanChartUp(const Value& key);
void PanChartDown(const Value& key);
void PanChartLeft(const Value& key);
void PanChartRight(const Value& key);

// The form's buttons: each passes the current text of the key box.
enum class ZoomButton { Up = 1, Down, Left, Right, ZoomIn, ZoomOut };
void ClickZoomButton(ZoomButton button);

}  // namespace palvex::charts
