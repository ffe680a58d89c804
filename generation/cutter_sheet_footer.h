#pragma once

namespace palvex::generation {

// Stamps the notice footer of the disk-cutter generation sheet below its last tool row.
void StampCutterSheetFooter();

}  // namespace palvex::generation
