// The sheet utilities of GeometryHelpers: the last filled row of a block and the notice stamp.
#include "geometry/deployment_settings.h"
#include "geometry/geometry_helpers.h"
#include "host/application.h"
#include "host/guards.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/vb_math.h"
#include "runtime/worksheet_functions.h"

namespace palvex::GeometryHelpers {
namespace {

// Row and column arithmetic in the 16-bit integers the callers pass: leaving their range is the
// overflow error, never a wrapped or widened number.
int16_t Offset16(int16_t base, int delta) { return vb::CInt(static_cast<double>(base) + delta); }

}  // namespace

int16_t LastFilledRow(const std::string& sheetName, int16_t firstRow, int16_t firstColumn, int16_t columnCount) {
  host::Worksheet& sheet = host::App().ActiveWorkbook().Sheet(sheetName);
  const int16_t lastColumn = Offset16(Offset16(firstColumn, columnCount), -1);
  // A row counts as filled when CountA finds anything, a formula that shows "" included.
  auto filled = [&](int16_t row) {
    const Value cells = sheet.Range(sheet.Cells(row, firstColumn), sheet.Cells(row, lastColumn))->GetValue();
    return vb::WorksheetFunction::CountA({cells}) != 0;
  };
  // The 16-bit counter bounds the scan: a run of filled rows reaching row 32767 overflows.
  int16_t row = firstRow;
  while (filled(row)) row = Offset16(row, 1);
  return Offset16(row, -1);
}

void StampNoticeAtCell(const std::string& sheetName, int16_t column, int16_t row) {
  host::Worksheet& sheet = host::App().ActiveWorkbook().Sheet(sheetName);
  const std::string notice = DeploymentSettings::NoticeLine();
  const std::string address = DeploymentSettings::HomepageAddress();

  // The stamped sheet itself is unprotected for the writes and protected again on every exit,
  // whichever sheet happens to be active.
  layout::SheetUnprotected unprotected(sheet);

  host::RangePtr noticeCell = sheet.Cells(row, column);
  noticeCell->SetValue(Value(notice));
  noticeCell->SetFormat("HorizontalAlignment", Value(host::kAlignRight));
  noticeCell->SetFormat("Locked", Value(true));

  const int16_t linkRow = Offset16(row, 1);
  host::RangePtr labelCell = sheet.Cells(linkRow, Offset16(column, -2));
  labelCell->SetValue(Value(DeploymentSettings::kHomepageLabel));
  labelCell->SetFormat("HorizontalAlignment", Value(host::kAlignRight));
  labelCell->SetFormat("Locked", Value(true));

  host::RangePtr link = sheet.Range(sheet.Cells(linkRow, Offset16(column, -1)), sheet.Cells(linkRow, column));
  link->Merge();
  // A merged range shows the value of its first cell; the other stays empty.
  link->Cells(1, 1)->SetValue(Value(address));
  link->SetFormat("HorizontalAlignment", Value(host::kAlignCenter));
  sheet.AddHyperlink(link, address, address);
  // Unlocked, so that the link stays usable on the protected sheet.
  link->SetFormat("Locked", Value(false));
}

}  // namespace palvex::GeometryHelpers
