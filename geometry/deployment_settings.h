#pragma once
#include <string>

#include "layout/sheets.h"

// The settings a deployment gives the notice footers of the sheets: the notice line and the
// homepage address. They live in the workbook (its settings sheet), so that a deployment changes
// them in its template without a new build of the library.
namespace palvex::DeploymentSettings {

// Code name of the sheet and the cells that hold the two settings.
inline constexpr layout::SheetId kSheet = layout::SheetId::wsDbSettings;
inline constexpr const char* kSheetCodeName = layout::CodeName(kSheet);
inline constexpr const char* kNoticeTextCell = "AK3";
inline constexpr const char* kHomepageAddressCell = "AK4";

// Read from the active workbook on every call; an empty cell gives the empty text.
std::string NoticeText();
std::string HomepageAddress();

// What the footers show: the sign with character code 169 right before the notice text, and the
// label left of the homepage link.
std::string NoticeLine();
inline constexpr const char* kHomepageLabel = "ホームページ ⇒";

}  // namespace palvex::DeploymentSettings
