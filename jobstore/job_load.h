#pragma once

// Loading a stored job: the selected row of "保管データ" back into the header and the input
// cells of the working sheets, whose results are cleared and charts fitted again.
namespace palvex::jobstore {

// The whole row is read and checked before the first cell is written: a row that has gone or
// a list that is missing or shorter than its cells is refused with a message, nothing written.
// The header's id and stamps are written last: a load that stops on the way leaves the
// workbook bound to no stored row.
void LoadStoredJob();

}  // namespace palvex::jobstore
