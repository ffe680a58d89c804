#include "charts/notice_footer.h"

#include "geometry/deployment_settings.h"
#include "host/application.h"
#include "host/guards.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::charts {
namespace {

// Row and column arithmetic stays in the callers' 16-bit integers: leaving their range is the
// overflow error.
int16_t Plus(int16_t base, int delta) { return vb::CInt(static_cast<double>(base) + delta); }

host::RangePtr MergedRow(host::Worksheet& sheet, int16_t row, int16_t first, int16_t last) {
  host::RangePtr range = sheet.Range(sheet.Cells(row, first), sheet.Cells(row, last));
  range->Merge();
  return range;
}

// A merged range shows the value of its first cell; the others stay empty.
void Show(const host::RangePtr& merged, const std::string& text) { merged->Cells(1, 1)->SetValue(Value(text)); }

void StampOnSheet(layout::SheetId sheet, int16_t firstColumn, int16_t row, int16_t lastColumn, int16_t splitColumn) {
  StampNoticeFooter(layout::Sheet(sheet), firstColumn, row, lastColumn, splitColumn);
}

}  // namespace

void StampNoticeFooter(host::Worksheet& sheet, int16_t firstColumn, int16_t row, int16_t lastColumn,
                       int16_t splitColumn) {
  const std::string address = DeploymentSettings::HomepageAddress();
  // The footer's writes are not the user's: a sheet's change handler protects its sheet again
  // and would refuse the rest of the footer.
  host::EventsOff events;
  layout::SheetUnprotected unprotected(sheet);

  host::RangePtr notice = MergedRow(sheet, row, firstColumn, lastColumn);
  Show(notice, DeploymentSettings::NoticeLine());
  notice->SetFormat("HorizontalAlignment", Value(host::kAlignLeft));
  notice->SetFormat("Locked", Value(true));

  const int16_t linkRow = Plus(row, 1);
  host::RangePtr label = MergedRow(sheet, linkRow, firstColumn, Plus(splitColumn, -1));
  Show(label, DeploymentSettings::kHomepageLabel);
  label->SetFormat("HorizontalAlignment", Value(host::kAlignCenter));
  label->SetFormat("Locked", Value(true));

  host::RangePtr link = MergedRow(sheet, linkRow, splitColumn, lastColumn);
  Show(link, address);
  link->SetFormat("HorizontalAlignment", Value(host::kAlignLeft));
  sheet.AddHyperlink(link, address, address);
  // Left unlocked, so that the link can be followed on the protected sheet.
  link->SetFormat("Locked", Value(false));
}

void StampEquivalentGearFooter() { StampOnSheet(layout::SheetId::wsEquivalentGear, 4, 18, 7, 6); }
void StampHobGenerationFooter() { StampOnSheet(layout::SheetId::wsHobGeneration, 3, 31, 6, 5); }
void StampHobDataFooter() { StampOnSheet(layout::SheetId::wsHobData, 13, 27, 17, 15); }
void StampThicknessFooter() { StampOnSheet(layout::SheetId::wsThicknessConversion, 9, 20, 12, 11); }

void RestoreEvents() { host::App().SetEnableEvents(true); }

}  // namespace palvex::charts
