/*
 * Fetches the footer settings as text through one helper that fixes the sheet, so the two readers
 * differ in the cell alone.
 */
#include "geometry/deployment_settings.h"

#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::DeploymentSettings {
namespace {
std::string Setting(const char* cell) { return layout::TextInCell(layout::Sheet(kSheet), cell); }
}  // namespace

std::string NoticeText() { return Setting(kNoticeTextCell); }
std::string HomepageAddress() { return Setting(kHomepageAddressCell); }

// With an empty notice cell the sign still stands alone.
std::string NoticeLine() {
  constexpr int kCopyrightSign = 169;
  return vb::Chr(kCopyrightSign) + NoticeText();
}

}  // namespace palvex::DeploymentSettings
