#pragma once
#include <cstdint>
#include <string>

#include "layout/sheets.h"

// The buttons that bring a coordinate, zoom-check or feed-check sheet forward with a fixed area
// filling the window, and the two ways back to the menu. The sheets are reached by tab name.
namespace palvex::workbook {

enum class NavigationCommand : uint8_t {
  ShowFeedCheckForCutter,
  ShowFeedCheckForEndmil,
  ShowCutterCoordinates,
  ShowEndmilCoordinates,
  ShowRoughCoordinates,
  ShowSemitopCoordinates,
  ShowZoomCheckForCutter,
  ShowZoomCheckForEndmil,
  ShowZoomCheckForRough,
  ShowZoomCheckForSemitop,
};

// One show command: the sheet, the range the window is fitted to, and the captions written on
// its back button and its two call-up buttons (empty: left as it is).
struct NavigationTarget {
  NavigationCommand command;
  const char* name;
  layout::SheetId sheet;
  const char* fittedRange;
  std::string captions[3];
};

const NavigationTarget& TargetOf(NavigationCommand command);
inline constexpr int kNavigationCommandCount = 10;

// Shows the sheet (made visible first), zooms the window to the fitted range, writes the
// captions and leaves A1 selected.
void ShowNavigationTarget(NavigationCommand command);

// Hides the active sheet, then selects the menu and its A1; the zoom stays.
void HideSheetShowMenu();
// Selects the menu and its A1; the sheet that was active stays visible.
void ShowMenuSheet();

}  // namespace palvex::workbook
