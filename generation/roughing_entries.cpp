// Workbook entries of the roughing run and of each of its steps. The factories' entries carry
// the prefix "Roughing": the finishing run has factories of the same names.
#include "generation/roughing_paths.h"
#include "generation/roughing_results.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

namespace R = palvex::roughing;
using palvex::RunCommandFrame;

// The arguments arrive by address and are read inside the lambda, so each pointer must be valid
// for the whole call. The lambda captures by reference, which requires the frame to run it before
// the entry returns.
PALVEX_EXPORT void RunRoughingCalculation(int16_t* toolColumn, int16_t* resultColumn, int16_t* coordColumn,
                                          int16_t* headAngle, int16_t* bottomMode) {
  RunCommandFrame([&] { R::RunRoughingCalculation(*toolColumn, *resultColumn, *coordColumn, *headAngle, *bottomMode); });
}
// Registration uses the entry's own identifier, so renaming an entry means changing both places.
PALVEX_REGISTER_COMMAND(RunRoughingCalculation);

// Loads the gear, the hob and the slot's tool into the roughing state. A bottomMode of -1 also
// loads the tooth-bottom settings; other values leave those in the state as they were.
PALVEX_EXPORT void ReadRoughingInputs(int16_t* toolColumn, int16_t* bottomMode) {
  RunCommandFrame([&] { R::ReadRoughingInputs(*toolColumn, *bottomMode); });
}
PALVEX_REGISTER_COMMAND(ReadRoughingInputs);

// Eight doubles in the order of BuildEndmilToolShape. As they share one type, the compiler cannot
// notice two exchanged values, so declaration and call must keep the same order.
PALVEX_EXPORT void RoughingBuildEndmilToolShape(double* noseRadius, double* tipWidth, double* taperAngle,
                                                double* cutLength, double* shankDepth, double* shoulderAngle,
                                                double* shankDiameter, double* upperWidth) {
  RunCommandFrame([&] {
    R::BuildEndmilToolShape(*noseRadius, *tipWidth, *taperAngle, *cutLength, *shankDepth, *shoulderAngle,
                            *shankDiameter, *upperWidth);
  });
}
PALVEX_REGISTER_COMMAND(RoughingBuildEndmilToolShape);

// The disk cutter takes nine values, and its shaft diameter comes before its cutter diameter. A
// shoulder angle of 0 is refused here, while the end mill accepts it if the shank continues the
// flanks.
PALVEX_EXPORT void RoughingBuildDiskToolShape(double* noseRadius, double* tipWidth, double* taperAngle,
                                              double* cutLength, double* shaftDiameter, double* cutterDiameter,
                                              double* shoulderAngle, double* shaftLength, double* shankDiameter) {
  RunCommandFrame([&] {
    R::BuildDiskToolShape(*noseRadius, *tipWidth, *taperAngle, *cutLength, *shaftDiameter, *cutterDiameter,
                          *shoulderAngle, *shaftLength, *shankDiameter);
  });
}
PALVEX_REGISTER_COMMAND(RoughingBuildDiskToolShape);

// Replaces the tool shape directly, without the tip-width test that follows the other two
// builders.
PALVEX_EXPORT void RoughingBuildDiskHobToolShape(double* noseRadius, double* tipWidth, double* taperAngle,
                                                 double* cutLength, double* innerDiameter, double* outerDiameter) {
  RunCommandFrame([&] {
    R::BuildDiskHobToolShape(*noseRadius, *tipWidth, *taperAngle, *cutLength, *innerDiameter, *outerDiameter);
  });
}
PALVEX_REGISTER_COMMAND(RoughingBuildDiskHobToolShape);

// Only lifts the protection. Protecting again is the separate entry below, which this one does not
// call.
PALVEX_EXPORT void UnprotectRoughingSheets() { RunCommandFrame([] { R::UnprotectRoughingSheets(); }); }
PALVEX_REGISTER_COMMAND(UnprotectRoughingSheets);

PALVEX_EXPORT void ProtectRoughingSheets() { RunCommandFrame([] { R::ProtectRoughingSheets(); }); }
PALVEX_REGISTER_COMMAND(ProtectRoughingSheets);

// The slot is chosen by its tool column alone, the same value that ReadRoughingInputs takes.
PALVEX_EXPORT void ReadRoughingPassTable(int16_t* toolColumn) {
  RunCommandFrame([&] { R::ReadRoughingPassTable(*toolColumn); });
}
PALVEX_REGISTER_COMMAND(ReadRoughingPassTable);

// Takes no pass count or angle range: ReadRoughingInputs places these in the state when it is
// called with bottomMode -1.
PALVEX_EXPORT void BuildToothBottomPasses(int16_t* toolColumn) {
  RunCommandFrame([&] { R::BuildToothBottomPasses(*toolColumn); });
}
PALVEX_REGISTER_COMMAND(BuildToothBottomPasses);

// The head angle follows the tool kind, 0 for an end mill and 90 for a disk cutter, as the slot
// commands set it.
PALVEX_EXPORT void ComputeRoughingPasses(int16_t* headAngle) {
  RunCommandFrame([&] { R::ComputeRoughingPasses(*headAngle); });
}
PALVEX_REGISTER_COMMAND(ComputeRoughingPasses);

// Receives the head angle again as its own argument; the entries do not carry it over from
// ComputeRoughingPasses, so a caller running single steps has to pass the same value to both.
PALVEX_EXPORT void BuildRoughingToolOutlines(int16_t* headAngle) {
  RunCommandFrame([&] { R::BuildRoughingToolOutlines(*headAngle); });
}
PALVEX_REGISTER_COMMAND(BuildRoughingToolOutlines);

PALVEX_EXPORT void SweepRoughingSection() { RunCommandFrame([] { R::SweepRoughingSection(); }); }
PALVEX_REGISTER_COMMAND(SweepRoughingSection);

PALVEX_EXPORT void BuildRoughingOutlinePath() { RunCommandFrame([] { R::BuildRoughingOutlinePath(); }); }
PALVEX_REGISTER_COMMAND(BuildRoughingOutlinePath);

// Takes the result column first and the coordinate column second, both of one type, so an exchange
// would compile unnoticed.
PALVEX_EXPORT void ClearRoughingSlot(int16_t* resultColumn, int16_t* coordColumn) {
  RunCommandFrame([&] { R::ClearRoughingSlot(*resultColumn, *coordColumn); });
}
PALVEX_REGISTER_COMMAND(ClearRoughingSlot);

// Tool, result and coordinate column, in the same order as in RunRoughingCalculation.
PALVEX_EXPORT void WriteRoughingResults(int16_t* toolColumn, int16_t* resultColumn, int16_t* coordColumn) {
  RunCommandFrame([&] { R::WriteRoughingResults(*toolColumn, *resultColumn, *coordColumn); });
}
PALVEX_REGISTER_COMMAND(WriteRoughingResults);
