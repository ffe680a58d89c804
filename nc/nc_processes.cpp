#include "nc/nc_processes.h"

#include "runtime/runtime_error.h"

namespace palvex::nc {

const layout::MachiningProcess& Process(int16_t n) {
  if (n < 1 || n > kProcessCount) RaiseError(kErrSubscript);
  return layout::kMachiningProcesses[n - 1];
}

CoordinateProgramForm ProgramFormOf(int16_t n) {
  const layout::MachiningProcess& p = Process(n);
  if (p.coordinateSheet == layout::SheetId::wsRoughCoordinates) return CoordinateProgramForm::Roughing;
  if (p.coordinateSheet == layout::SheetId::wsSemitopCoordinates) return CoordinateProgramForm::TipChamfer;
  // Tool 1 of the end-mill and disk-cutter sheets (block B:G) finishes the flank.
  return p.firstColumn == 2 ? CoordinateProgramForm::FlankFinish : CoordinateProgramForm::FlankRoughRoot;
}

int16_t LastCountedRow(int16_t n) { return ProgramFormOf(n) == CoordinateProgramForm::Roughing ? 300 : 100; }

int16_t ProcessNumberOf(const std::string& name) {
  const layout::MachiningProcess* p = layout::MachiningProcessNamed(name);
  return p ? p->number : 0;
}

}  // namespace palvex::nc
