// The inputs of the tip-chamfer run: the gear and hob of "ホブ創成図" turned into the gear before the
// chamfer pass and the hob that generated it with a tip chamfer, and the end mill of the tool column.
#include "generation/flank_stock.h"
#include "generation/generation_sheets.h"
#include "generation/hob_sheet_inputs.h"
#include "generation/semitop_generation.h"
#include "generation/tool_section_factories.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::generation {

void SemitopGeneration::ReadSemitopInputs(int16_t toolColumn) {
  SemitopGenerationState& s = SemitopState();
  host::Worksheet& hobSheet = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  host::Worksheet& sheet = layout::SheetByTab(layout::SheetId::wsSemitopGeneration);
  auto row = [&](int32_t r) { return layout::NumberInCell(sheet, r, toolColumn); };
  auto outsideDiameter = [&] { return layout::NumberInCell(hobSheet, layout::HobGenerationCells::kTipDiameter); };

  s.gear = GearFromHobSheet(hobSheet, row(SemitopRow::kProfileShift));
  s.stock = row(SemitopRow::kFlankStock);
  LeaveFlankStock(*s.gear, s.stock);

  // The run sets the hob's chamfer itself: present, at the sheet's angle, its depth from the
  // chamfer start diameter later; no protuberance.
  s.hob = HobFromHobSheet(hobSheet, *s.gear);
  s.hob->SetTipChamfer(PresenceFlag::kPresent);
  s.hob->SetChamferAngle(row(SemitopRow::kChamferPressureAngle));
  s.hob->SetProtuberance(PresenceFlag::kAbsent);
  s.outsideDiameter = outsideDiameter();

  namespace tool = layout::SemitopRow;
  BuildEndmilToolShape(row(tool::kNoseRadius), row(tool::kTipWidth), row(tool::kTaperAngle), row(tool::kCuttingLength),
                       row(tool::kShankDepth), row(tool::kShoulderAngle), row(tool::kShankDiameter),
                       row(tool::kDrawnWidth), s.tool, s.abortFlag);
  if (s.abortFlag != 0) return;
  s.outsideDiameter = outsideDiameter();
  s.chamferStartDiameter = row(SemitopRow::kChamferStartDiameter);
  s.chamferPressureAngle = row(SemitopRow::kChamferPressureAngle);
  s.useLength = row(SemitopRow::kUseLength);
}

}  // namespace palvex::generation
