#include "generation/roughing_paths.h"
#include "generation/roughing_results.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_state.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "host/guards.h"
#include "layout/sheet_access.h"

namespace palvex::roughing {
namespace {

// The three sheets of a run stay unprotected for its length and are protected again on every
// way out, an error or a fatal stop included.
class RoughingSheetsUnprotected {
 public:
  RoughingSheetsUnprotected() { UnprotectRoughingSheets(); }
  ~RoughingSheetsUnprotected() {
    try {
      ProtectRoughingSheets();
    } catch (...) {
    }
  }
  RoughingSheetsUnprotected(const RoughingSheetsUnprotected&) = delete;
  RoughingSheetsUnprotected& operator=(const RoughingSheetsUnprotected&) = delete;
};

void Calculate(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn, int16_t headAngle, int16_t bottomMode) {
  RoughingPathsState& state = RoughingState();
  ClearRoughingSlot(resultColumn, coordColumn);
  ReadRoughingInputs(toolColumn, bottomMode);
  if (state.abortFlag == -1) return;
  // Checked before anything is computed: an option that chooses no section would leave the
  // points of an earlier run to be written.
  ReadSweepOption();
  if (state.abortFlag == -1) return;
  if (bottomMode == 0) {
    ReadRoughingPassTable(toolColumn);
  } else if (bottomMode == -1) {
    BuildToothBottomPasses(toolColumn);
  } else {
    // No pass list of this run: the passes of an earlier run must not be computed again.
    RaiseError(kErrInvalidCall);
  }
  if (state.abortFlag == -1) return;
  ComputeRoughingPasses(headAngle);
  BuildRoughingToolOutlines(headAngle);
  if (state.abortFlag == -1) return;
  if (state.sweepOption == PresenceFlag::kPresent) {
    SweepRoughingSection();
  } else {
    BuildRoughingOutlinePath();
  }
  if (state.abortFlag == -1) return;
  WriteRoughingResults(toolColumn, resultColumn, coordColumn);
}

}  // namespace

void UnprotectRoughingSheets() {
  RoughSheet().Unprotect();
  layout::SheetByTab(layout::SheetId::wsRoughResult).Unprotect();
  layout::SheetByTab(layout::SheetId::wsRoughCoordinates).Unprotect();
}

void ProtectRoughingSheets() {
  host::Worksheet& rough = RoughSheet();
  rough.Select();
  layout::Protect(rough);
  layout::Protect(layout::SheetByTab(layout::SheetId::wsRoughResult));
  layout::Protect(layout::SheetByTab(layout::SheetId::wsRoughCoordinates));
  rough.Select();
}

void RunRoughingCalculation(int16_t& toolColumn, int16_t& resultColumn, int16_t& coordColumn, int16_t& headAngle,
                            int16_t& bottomMode) {
  RoughingState().abortFlag = 0;
  RoughingSheetsUnprotected sheets;
  host::ScreenUpdatingOff screen;
  host::EventsOff events;
  Calculate(toolColumn, resultColumn, coordColumn, headAngle, bottomMode);
}

}  // namespace palvex::roughing
