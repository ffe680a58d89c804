#include "profiles/hob_rack_reads.h"

#include "layout/cell_reads.h"

namespace palvex {

std::shared_ptr<HobProfile> ReadHobRack(host::Worksheet& sheet, const HobRackCells& cells) {
  using layout::NumberInCell;
  using layout::TextInCell;
  auto hob = std::make_shared<HobProfile>();
  hob->SetNormalModule(NumberInCell(sheet, cells[0]));
  hob->SetPressureAngle(NumberInCell(sheet, cells[1]));
  hob->SetAddendum(NumberInCell(sheet, cells[2]));
  hob->SetToothThickness(NumberInCell(sheet, cells[3]));
  hob->SetWholeDepth(NumberInCell(sheet, cells[4]));
  hob->SetTipRadius(NumberInCell(sheet, cells[5]));
  hob->SetTipChamfer(TextInCell(sheet, cells[6]));
  hob->SetChamferDepth(NumberInCell(sheet, cells[7]));
  hob->SetChamferAngle(NumberInCell(sheet, cells[8]));
  hob->SetProtuberance(TextInCell(sheet, cells[9]));
  hob->SetProtuberanceAmount(NumberInCell(sheet, cells[10]));
  hob->SetProtuberanceAngle(NumberInCell(sheet, cells[11]));
  hob->SetProtuberanceDepth(NumberInCell(sheet, cells[12]));
  return hob;
}

}  // namespace palvex
