/*
 * Builds the gear described on the hob sheet, leaves the roughing stock on its flanks and writes
 * the resulting flank points to the roughing result sheet. The gear and its inputs are ready
 * before the result sheet is unprotected and cleared.
 */
#include "generation/rough_stock_profile.h"

#include "generation/flank_stock.h"
#include "generation/generation_sheets.h"
#include "generation/hob_sheet_inputs.h"
#include "generation/result_blocks.h"
#include "geometry/gear.h"
#include "host/guards.h"
#include "layout/cell_reads.h"
#include "layout/generation_blocks.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::generation {
namespace {

constexpr const char* kStockCell = "O23";

}  // namespace

void WriteRoughStockProfile() {
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  namespace cells = layout::HobGenerationCells;
  using layout::NumberInCell;

  auto gear = GearFromHobSheet(hob, NumberInCell(hob, cells::kProfileShiftAtCutting));
  // Changes the gear in place, so it has to precede FlankPoints, which would otherwise give the
  // flanks without stock.
  LeaveFlankStock(*gear, NumberInCell(layout::SheetByTab(layout::SheetId::wsRoughGeneration), kStockCell));
  const double outsideDiameter = NumberInCell(hob, cells::kTipDiameter);

  // Protected again however the writing ends.
  host::Worksheet& results = layout::SheetByTab(layout::SheetId::wsRoughResult);
  layout::SheetUnprotected unprotected(results);
  // The new block covers only its own rows; without clearing, a shorter profile would leave the
  // tail of a longer one below it.
  results.Range(layout::kRoughStockProfile)->ClearContents();
  WriteBlock(results, layout::kRoughStockProfileFirstRow, layout::kRoughStockProfileColumn,
             gear->FlankPoints(outsideDiameter, gear->BaseSpaceAngleDeg()));
}

}  // namespace palvex::generation
