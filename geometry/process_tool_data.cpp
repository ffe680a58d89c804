// The per-process tool data that the adjustment sheet shows: which generation sheet and tool
// column a machining process takes its tool from.
#include <optional>

#include "geometry/presence_flag.h"
#include "geometry/process_formulas.h"
#include "host/application.h"
#include "layout/generation_blocks.h"
#include "layout/machining_processes.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"

namespace palvex::ProcessFormulas {
namespace {

// A disk cutter's equivalent-gear flag and taper angle, an end mill's taper angle, in the tool
// column of the process; the other processes have neither.
struct ProcessToolCells {
  const layout::MachiningProcess* process;
  bool hasEquivalentGearFlag;
  int32_t taperAngleRow;
};

std::optional<ProcessToolCells> Find(const std::string& name) {
  const layout::MachiningProcess* process = layout::MachiningProcessNamed(name);
  if (!process) return std::nullopt;
  if (process->toolSheet == layout::SheetId::wsCutterGeneration)
    return ProcessToolCells{process, true, layout::ToolRow::kCutterTaperAngle};
  if (process->toolSheet == layout::SheetId::wsEndmilGeneration)
    return ProcessToolCells{process, false, layout::ToolRow::kEndMillTaperAngle};
  return std::nullopt;
}

Value CellOf(const ProcessToolCells& cells, int32_t row) {
  return layout::Sheet(cells.process->toolSheet).Cells(row, cells.process->toolColumn)->GetValue();
}

}  // namespace

std::string checkAlphaShift(const std::string& process) {
  const std::optional<ProcessToolCells> cells = Find(process);
  if (!cells || !cells->hasEquivalentGearFlag) return PresenceFlag::kPresent;
  return vb::CStr(CellOf(*cells, layout::ToolRow::kEquivalentGearFlag));
}

double ProcessTaperAngle(const std::string& process) {
  const std::optional<ProcessToolCells> cells = Find(process);
  if (!cells) return 0.0;
  return vb::CDbl(CellOf(*cells, cells->taperAngleRow));
}

}  // namespace palvex::ProcessFormulas
