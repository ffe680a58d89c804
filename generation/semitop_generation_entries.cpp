// Entries of the tip-chamfer run: its calculate command, the driver and each of its steps.
// Numbers arrive by reference and are not changed.
#include "generation/semitop_generation.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using Semitop = palvex::generation::SemitopGeneration;

// Thin wrappers that turn the tip-chamfer run into commands found by name: each one reads its
// arguments through pointers and calls one static method inside a command frame. The steps share
// one module state, so entered singly they need the driver's order: inputs, chamfer pass,
// outlines, tool positions, polyline, writing.
PALVEX_EXPORT void RunSemitopTool() {
  palvex::RunCommandFrame([] { palvex::generation::RunSemitopTool(); });
}
PALVEX_REGISTER_COMMAND(RunSemitopTool);

// Takes the columns and head angle as given, while RunSemitopTool fixes them at 3, 2, 2 and 0 and
// checks the tool data first.
PALVEX_EXPORT void RunSemitopGeneration(int16_t* toolColumn, int16_t* resultColumn, int16_t* coordColumn,
                                        int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Semitop::Run(*toolColumn, *resultColumn, *coordColumn, *headAngle); });
}
PALVEX_REGISTER_COMMAND(RunSemitopGeneration);

// The step does not lift sheet protection itself; in a full run the driver has done so before it.
PALVEX_EXPORT void ClearSemitopResults() {
  palvex::RunCommandFrame([] { Semitop::ClearSemitopResults(); });
}
PALVEX_REGISTER_COMMAND(ClearSemitopResults);

PALVEX_EXPORT void ReadSemitopInputs(int16_t* toolColumn) {
  palvex::RunCommandFrame([&] { Semitop::ReadSemitopInputs(*toolColumn); });
}
PALVEX_REGISTER_COMMAND(ReadSemitopInputs);

PALVEX_EXPORT void ComputeChamferPass(int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Semitop::ComputeChamferPass(*headAngle); });
}
PALVEX_REGISTER_COMMAND(ComputeChamferPass);

PALVEX_EXPORT void ComputeSemitopOutlines(int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Semitop::ComputeSemitopOutlines(*headAngle); });
}
PALVEX_REGISTER_COMMAND(ComputeSemitopOutlines);

// Reads the rotated outline, so the outlines step must have run with the same head angle.
PALVEX_EXPORT void ComputeSemitopToolPositions(int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Semitop::ComputeSemitopToolPositions(*headAngle); });
}
PALVEX_REGISTER_COMMAND(ComputeSemitopToolPositions);

PALVEX_EXPORT void ComputeSemitopChartPolyline() {
  palvex::RunCommandFrame([] { Semitop::ComputeSemitopChartPolyline(); });
}
PALVEX_REGISTER_COMMAND(ComputeSemitopChartPolyline);

PALVEX_EXPORT void WriteSemitopResults(int16_t* toolColumn, int16_t* resultColumn, int16_t* coordColumn) {
  palvex::RunCommandFrame([&] { Semitop::WriteSemitopResults(*toolColumn, *resultColumn, *coordColumn); });
}
PALVEX_REGISTER_COMMAND(WriteSemitopResults);

// Reverses the tables held in the state; positions and polyline computed earlier keep the former
// order until their steps run again.
PALVEX_EXPORT void ReverseSemitopPasses() {
  palvex::RunCommandFrame([] { Semitop::ReverseSemitopPasses(); });
}
PALVEX_REGISTER_COMMAND(ReverseSemitopPasses);
