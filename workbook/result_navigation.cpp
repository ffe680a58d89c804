/*
 * Brings a result sheet forward with a fixed area filling the window, and leads back to the menu.
 * Each command is one row of a constant table, which ShowNavigationTarget carries out step by
 * step. The captions it writes record where the user came from.
 */
#include "workbook/result_navigation.h"

#include "host/application.h"
#include "layout/sheet_access.h"
#include "workbook/navigation_captions.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;
using NC = NavigationCommand;

// In the order of NavigationTarget::captions, which is paired with this list by index.
constexpr const char* kCaptionButtons[3] = {layout::kZoomBackButton.name, layout::kZoomCallUpButton1.name,
                                             layout::kZoomCallUpButton2.name};

// Rows must stand in the order of NavigationCommand, because TargetOf uses the command's value as
// the index and does not look at the command field. The feed-check rows fill the middle slot, so
// their back caption goes to the button named by kZoomCallUpButton1.
const NavigationTarget kTargets[kNavigationCommandCount] = {
    {NC::ShowFeedCheckForCutter, "ShowFeedCheckForCutter", SheetId::wsFeedCheck, "A1:I22",
     {"", BackCaption(SheetId::wsCutterGeneration), ""}},
    {NC::ShowFeedCheckForEndmil, "ShowFeedCheckForEndmil", SheetId::wsFeedCheck, "A1:I22",
     {"", BackCaption(SheetId::wsEndmilGeneration), ""}},
    {NC::ShowCutterCoordinates, "ShowCutterCoordinates", SheetId::wsCutterCoordinates, "A1:AO54", {}},
    {NC::ShowEndmilCoordinates, "ShowEndmilCoordinates", SheetId::wsEndmilCoordinates, "A1:AO54", {}},
    {NC::ShowRoughCoordinates, "ShowRoughCoordinates", SheetId::wsRoughCoordinates, "A1:AO54", {}},
    {NC::ShowSemitopCoordinates, "ShowSemitopCoordinates", SheetId::wsSemitopCoordinates, "A1:W37", {}},
    {NC::ShowZoomCheckForCutter, "ShowZoomCheckForCutter", SheetId::wsZoom, "A1:U43",
     {BackCaption(SheetId::wsCutterGeneration), CallUpCaption(SheetId::wsRoughGeneration),
      CallUpCaption(SheetId::wsEndmilGeneration)}},
    {NC::ShowZoomCheckForEndmil, "ShowZoomCheckForEndmil", SheetId::wsZoom, "A1:U43",
     {BackCaption(SheetId::wsEndmilGeneration), CallUpCaption(SheetId::wsRoughGeneration),
      CallUpCaption(SheetId::wsCutterGeneration)}},
    {NC::ShowZoomCheckForRough, "ShowZoomCheckForRough", SheetId::wsZoom, "A1:U43",
     {BackCaption(SheetId::wsRoughGeneration), CallUpCaption(SheetId::wsEndmilGeneration),
      CallUpCaption(SheetId::wsCutterGeneration)}},
    {NC::ShowZoomCheckForSemitop, "ShowZoomCheckForSemitop", SheetId::wsZoom, "A1:U43",
     {BackCaption(SheetId::wsSemitopGeneration), CallUpCaption(SheetId::wsEndmilGeneration),
      CallUpCaption(SheetId::wsCutterGeneration)}},
};

void SelectMenuAndA1() {
  layout::SheetByTab(SheetId::wsMenu).Select();
  host::App().ActiveSheet().Range("A1")->Select();
}

}  // namespace

const NavigationTarget& TargetOf(NavigationCommand command) { return kTargets[static_cast<int>(command)]; }

void ShowNavigationTarget(NavigationCommand command) {
  const NavigationTarget& target = TargetOf(command);
  host::Worksheet& sheet = layout::SheetByTab(target.sheet);
  sheet.SetVisible(host::kSheetVisible);
  sheet.Select();
  host::Application& app = host::App();
  // The zoom works on the selection, so the area is selected first; selecting A1 at the end drops
  // that selection and leaves the zoom.
  app.ActiveSheet().Range(target.fittedRange)->Select();
  app.ZoomToSelection();
  for (int i = 0; i < 3; ++i)
    if (!target.captions[i].empty()) sheet.Button(kCaptionButtons[i])->SetCaption(target.captions[i]);
  app.ActiveSheet().Range("A1")->Select();
}

void HideSheetShowMenu() {
  // Excel refuses to hide the last visible sheet, so another one, normally the menu, must already
  // be visible.
  host::App().ActiveSheet().SetVisible(host::kSheetHidden);
  SelectMenuAndA1();
}

void ShowMenuSheet() { SelectMenuAndA1(); }

}  // namespace palvex::workbook
