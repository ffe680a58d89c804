#include "nc/nc_processes.h"

namespace palvex::nc {

CoordinateProgramForm ProgramFormOf(int16_t n) {
  const layout::MachiningProcess& p = ProcessByNumber(n);
  if (p.coordinateSheet == layout::SheetId::wsRoughCoordinates) return CoordinateProgramForm::Roughing;
  if (p.coordinateSheet == layout::SheetId::wsSemitopCoordinates) return CoordinateProgramForm::TipChamfer;
  // Tool 1 of the end-mill and disk-cutter sheets (block B:G) finishes the flank.
  return p.firstColumn == 2 ? CoordinateProgramForm::FlankFinish : CoordinateProgramForm::FlankRoughRoot;
}

}  // namespace palvex::nc
