#include "workbook/generation_sheet_commands.h"

#include <set>
#include <string>
#include <vector>

#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "layout/shared_cells.h"
#include "runtime/conversions.h"
#include "tooldb/tool_slot_ui.h"
#include "workbook/event_switches.h"
#include "workbook/navigation_captions.h"

namespace palvex::workbook {
namespace {

using layout::SheetId;

struct SeriesWrite {
  int32_t series;
  bool hidden;
};

struct ToggleRow {
  int32_t readSeries;
  std::vector<SeriesWrite> whenShown;  // in this order, when the read series is shown
  std::vector<SeriesWrite> otherwise;
};

constexpr bool kHide = true, kShow = false;

ToggleRow SingleSeries(int32_t n) { return {n, {{n, kHide}}, {{n, kShow}}}; }

const ToggleRow& RowOf(SeriesToggle toggle) {
  static const ToggleRow rows[] = {
      SingleSeries(16),
      SingleSeries(16),
      SingleSeries(1),
      SingleSeries(14),
      SingleSeries(30),
      {1, {{1, kHide}, {2, kShow}}, {{1, kShow}, {2, kHide}}},
      {10,
       {{10, kHide}, {11, kHide}, {12, kHide}, {13, kHide}, {1, kShow}, {2, kHide}},
       {{10, kShow}, {11, kShow}, {12, kShow}, {13, kShow}, {1, kHide}, {2, kShow}}},
      SingleSeries(7),
  };
  return rows[static_cast<int>(toggle)];
}

void ShowAndSelect(host::Worksheet& sheet) {
  sheet.SetVisible(host::kSheetVisible);
  sheet.Select();
}

// The kind cells of the roughing slots: C4:N4, six pairs of columns from C.
constexpr const char* kSlotKindCells = "C4:N4";

// Slot s owns the column pair 2s + 1, 2s + 2: a partner column counts for its slot.
int16_t SlotFirstColumn(int32_t column) {
  return roughing::SlotByNumber(static_cast<int16_t>((column - 1) / 2)).toolColumn;
}

}  // namespace

void ToggleChartSeries(SeriesToggle toggle) {
  const ToggleRow& row = RowOf(toggle);
  host::Worksheet& sheet = host::App().ActiveSheet();
  layout::SheetUnprotected unprotected(sheet);
  host::ChartPtr chart = sheet.ChartObject(layout::kChartName);
  const bool shown = !chart->FullSeries(row.readSeries)->IsFiltered();
  for (const SeriesWrite& write : shown ? row.whenShown : row.otherwise)
    chart->FullSeries(write.series)->SetIsFiltered(write.hidden);
}

void FeedCheckBack() {
  host::Worksheet& feed = layout::SheetByTab(SheetId::wsFeedCheck);
  const std::string caption = feed.Button(layout::kFeedBackButton.name)->Caption();
  const SheetId target =
      caption == BackCaption(SheetId::wsEndmilGeneration) ? SheetId::wsEndmilGeneration : SheetId::wsCutterGeneration;
  ShowAndSelect(layout::SheetByTab(target));
  feed.SetVisible(host::kSheetHidden);
}

void ZoomCheckBack() {
  const std::string caption = layout::Sheet(SheetId::wsZoom).Button(layout::kZoomBackButton.name)->Caption();
  for (SheetId target : kZoomBackTargets) {
    if (caption != BackCaption(target)) continue;
    ShowAndSelect(layout::Sheet(target));
    break;
  }
  layout::SheetByTab(SheetId::wsZoom).SetVisible(host::kSheetHidden);
}

void ZoomCheckCallUp(const char* buttonName) {
  const std::string caption = layout::Sheet(SheetId::wsZoom).Button(buttonName)->Caption();
  for (SheetId target : kZoomCallUpTargets) {
    if (caption != CallUpCaption(target)) continue;
    ShowAndSelect(layout::Sheet(target));
    return;
  }
}

void FormatRoughPassColumn(const host::RangePtr& target) {
  host::Application& app = host::App();
  EventsOffThenOn events;
  host::Worksheet& rough = layout::Sheet(SheetId::wsRoughGeneration);
  layout::SheetUnprotected unprotected(rough);
  const host::RangePtr touched = app.Intersect(target, rough.Range(kSlotKindCells));
  if (!touched) return;
  std::set<int16_t> marked;
  for (int32_t offset = 0; offset < touched->ColumnCount(); ++offset) {
    const int16_t slot = SlotFirstColumn(touched->Column() + offset);
    if (!marked.insert(slot).second) continue;
    const std::string kind = vb::CStr(rough.Cells(roughing::kToolKindRow, slot)->GetValue());
    if (kind == roughing::kToolKindEndMill) {
      tooldb::MarkEndMillSlot(slot);
    } else if (kind == roughing::kToolKindDiskCutter) {
      tooldb::MarkDiskCutterSlot(slot);
    }
  }
}

}  // namespace palvex::workbook
