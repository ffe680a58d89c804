#pragma once
#include <string>

#include "layout/sheet_buttons.h"
#include "layout/sheets.h"

// The captions of the buttons of "拡大確認" and "切削速度・送り量の確認" are the only record of
// where the user came from: the commands that show these sheets write them, the buttons read
// them back and compare them exactly. Both sides build them here from the target's tab name, so
// that they cannot drift apart.
namespace palvex::workbook {

// "<tab>へ戻る": the back button leads to that generation sheet.
inline std::string BackCaption(layout::SheetId target) { return std::string(layout::TabName(target)) + "へ戻る"; }
// "<tab>の呼出": a call-up button leads to that generation sheet.
inline std::string CallUpCaption(layout::SheetId target) { return std::string(layout::TabName(target)) + "の呼出"; }

// The generation sheets the back button of "拡大確認" recognises, in the order it compares them.
inline constexpr layout::SheetId kZoomBackTargets[] = {layout::SheetId::wsEndmilGeneration,
                                                       layout::SheetId::wsCutterGeneration,
                                                       layout::SheetId::wsRoughGeneration,
                                                       layout::SheetId::wsSemitopGeneration};
// The generation sheets its call-up buttons recognise, in the order they compare them.
inline constexpr layout::SheetId kZoomCallUpTargets[] = {layout::SheetId::wsEndmilGeneration,
                                                         layout::SheetId::wsCutterGeneration,
                                                         layout::SheetId::wsRoughGeneration};

}  // namespace palvex::workbook
