// The notice footer of the disk-cutter generation sheet, an entry that no button calls. It sits
// below the last tool row (40): two rows higher it would merge the tool dimensions of rows 34
// and 35 of all three tools away.
#include "generation/cutter_sheet_footer.h"

#include "charts/notice_footer.h"
#include "generation/generation_sheets.h"
#include "host/application.h"

namespace palvex::generation {

void StampCutterSheetFooter() {
  host::Workbook& book = host::App().ActiveWorkbook();
  charts::StampNoticeFooter(book.SheetByCodeName(kCutterGenerationCode), 3, static_cast<int16_t>(ToolRow::kLastCutterDimension + 2), 8, 5);
  host::App().ActiveSheet().Range("A1")->Select();
}

}  // namespace palvex::generation
