#pragma once
#include <cstdint>

// The stored jobs on the stored-jobs sheet: the table "保管データ" newest first, the customer
// names beside it, and the commands on the selected row.
namespace palvex::jobstore {

struct StoredJobListState {
  int16_t abortFlag = 0;  // -1 when SelectedJobId refused the selection
};
StoredJobListState& StoredJobList();

// Selects nothing; the sheet is protected with its four options afterwards.
void ListStoredJobs();
void SortStoredJobs();
void ListCustomers();
// The id in column B of the active cell's row; on the stored-jobs sheet only. A refusal shows
// its message and sets the abort flag to -1.
void SelectedJobId(int32_t& id);
// Clears the abort flag and asks SelectedJobId: False when it refused the selection.
bool SelectedJobOrStop(int32_t& id);
void DeleteStoredJob();
// Leaves "ホブ創成図" active with its chart 1 fitted to one tooth space.
void FitGearSheetChart();
void ShowCutterSheetFitChart();

// The disk-cutter sheet's window from the tip and root diameters: the value axis from lower to
// upper, the category axis from -h to h.
struct CutterSheetWindow {
  int32_t lower;
  int32_t upper;
  int16_t h;
};
CutterSheetWindow CutterSheetFitWindow(double tipDiameter, double rootDiameter);

}  // namespace palvex::jobstore
