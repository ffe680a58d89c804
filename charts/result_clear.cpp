/*
 * Empties the results of one tool, or of all tools of a kind, as a table of commands describes.
 * RunClearCommand takes the command's row, clears its ranges on the result and coordinates sheets,
 * and lets RebindCharts point the tool's series on the generation and overlay charts at empty
 * rows. It ends with the result sheet hidden and the generation sheet selected.
 */
#include "charts/result_clear.h"

#include "charts/series_binding.h"
#include "host/application.h"
#include "layout/sheet_access.h"

namespace palvex::charts {
namespace {

// InfoOf indexes this table by the enum's value, so the rows must stand in the order of
// ClearCommand; the count check below does not notice swapped rows.
constexpr ClearCommandInfo kCommands[] = {
#define PALVEX_CLEAR(name, kind, tool, flank, result1, result2, coordinates) \
  {#name, ResultKind::kind, tool, flank, {result1, result2}, coordinates},
#include "charts/result_clear_commands.def"
#undef PALVEX_CLEAR
};
static_assert(sizeof kCommands / sizeof kCommands[0] == kClearCommandCount);

// The emptied series cover these rows of empty cells, so the chart draws nothing for the tool.
constexpr int32_t kEmptiedLastRow = 10;

struct KindSheets {
  layout::SheetId result, coordinates, generation;
  int16_t tools;  // 0: the kind binds no chart
};

KindSheets SheetsOf(ResultKind kind) {
  using layout::SheetId;
  switch (kind) {
    case ResultKind::DiskCutter:
      return {SheetId::wsCutterResult, SheetId::wsCutterCoordinates, SheetId::wsCutterGeneration, 3};
    case ResultKind::EndMill:
      return {SheetId::wsEndmilResult, SheetId::wsEndmilCoordinates, SheetId::wsEndmilGeneration, 3};
    case ResultKind::Roughing:
      return {SheetId::wsRoughResult, SheetId::wsRoughCoordinates, SheetId::wsRoughGeneration, 6};
    // Leaves for the return below the switch, whose 0 tools makes RunClearCommand skip the charts.
    case ResultKind::TipChamfer:
      break;
  }
  return {SheetId::wsSemitopResult, SheetId::wsSemitopCoordinates, SheetId::wsSemitopGeneration, 0};
}

// Tool t owns series 2t - 1 and 2t from column 13t - 11; roughing slot s series s from 6s - 4.
void BindGenerationChart(ResultKind kind, int16_t t, const std::string& flank) {
  // Tool 2, for example, binds from series 3 and column 15, tool 3 from series 5 and column 28;
  // roughing slot 2 binds series 2 at column 8.
  if (kind == ResultKind::DiskCutter) BindCutterChart(2 * t - 1, 13 * t - 11, kEmptiedLastRow, flank);
  if (kind == ResultKind::EndMill) BindEndMillChart(2 * t - 1, 13 * t - 11, kEmptiedLastRow, flank);
  if (kind == ResultKind::Roughing) BindRoughChart(t, 6 * t - 4, kEmptiedLastRow);
}

// On the overlay chart the roughing slots come first, then the end-mill and disk-cutter tools.
void BindOverlay(ResultKind kind, int16_t t, const std::string& flank) {
  // The numbers must not overlap: roughing takes series 1 to 6, the end mills start at 7, 9 and
  // 11, the disk cutters at 13, 15 and 17. A seventh roughing slot would land on the first end
  // mill.
  if (kind == ResultKind::DiskCutter) BindOverlayChart(kOverlayDisk, 2 * t + 11, 13 * t - 11, kEmptiedLastRow, flank);
  if (kind == ResultKind::EndMill) BindOverlayChart(kOverlayEndMill, 2 * t + 5, 13 * t - 11, kEmptiedLastRow, flank);
  if (kind == ResultKind::Roughing) BindOverlayChart(kOverlayRough, t, 6 * t - 4, kEmptiedLastRow, kFlankBoth);
}

void ClearRanges(layout::SheetId id, const char* first, const char* second) {
  host::Worksheet& sheet = layout::SheetByTab(id);
  layout::SheetUnprotected unprotected(sheet);
  sheet.Range(first)->ClearContents();
  if (second) sheet.Range(second)->ClearContents();
}

void RebindCharts(const ClearCommandInfo& c, const KindSheets& sheets) {
  host::Worksheet& generation = layout::Sheet(sheets.generation);
  host::Worksheet& zoom = layout::Sheet(layout::SheetId::wsZoom);
  // Tool 0 stands for every tool of the kind, and both sheets stay unprotected for the whole loop.
  if (c.tool == 0) {
    layout::SheetUnprotected generationOpen(generation);
    layout::SheetUnprotected zoomOpen(zoom);
    for (int16_t t = 1; t <= sheets.tools; ++t) {
      BindGenerationChart(c.kind, t, c.flank);
      BindOverlay(c.kind, t, c.flank);
    }
    return;
  }
  {
    layout::SheetUnprotected generationOpen(generation);
    BindGenerationChart(c.kind, c.tool, c.flank);
  }
  layout::SheetUnprotected zoomOpen(zoom);
  BindOverlay(c.kind, c.tool, c.flank);
}

}  // namespace

const ClearCommandInfo& InfoOf(ClearCommand command) { return kCommands[static_cast<int>(command)]; }

void RunClearCommand(ClearCommand command) {
  const ClearCommandInfo& c = InfoOf(command);
  const KindSheets sheets = SheetsOf(c.kind);
  ClearRanges(sheets.result, c.resultRanges[0], c.resultRanges[1]);
  ClearRanges(sheets.coordinates, c.coordinateRange, nullptr);
  if (sheets.tools > 0) RebindCharts(c, sheets);
  layout::SheetByTab(sheets.result).SetVisible(host::kSheetHidden);
  // Selecting the tab makes it the active sheet, which the next line relies on to select A1 there.
  layout::SheetByTab(sheets.generation).Select();
  host::App().ActiveSheet().Range("A1")->Select();
}

}  // namespace palvex::charts
