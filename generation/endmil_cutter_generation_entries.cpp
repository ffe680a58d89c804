// Entries of the finishing run: the driver, each of its steps, the tool-section factories and the
// two worksheet functions. Numbers arrive by reference in their own types.
#include "generation/endmil_cutter_generation.h"
#include "generation/generation_worksheet_functions.h"
#include "generation/tool_section_factories.h"
#include "geometry/process_formulas.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using palvex::Value;
using Run = palvex::generation::EndmilCutterGeneration;

// The three columns are taken as given, with no check that they belong to one tool; tool 2, for
// instance, needs 4, 15 and 8. A refusal is not returned to the caller but stays in the abort flag
// of the run's state.
PALVEX_EXPORT void RunEndmilCutterGeneration(int16_t* toolColumn, int16_t* resultColumn, int16_t* coordColumn,
                                             int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Run::Run(*toolColumn, *resultColumn, *coordColumn, *headAngle); });
}
PALVEX_REGISTER_COMMAND(RunEndmilCutterGeneration);

// Comes first when the steps are called one by one: it records the sheet kind that
// ClearToolResults and ProtectGenerationSheets look up.
PALVEX_EXPORT void UnprotectGenerationSheets() {
  palvex::RunCommandFrame([] { Run::UnprotectGenerationSheets(); });
}
PALVEX_REGISTER_COMMAND(UnprotectGenerationSheets);

PALVEX_EXPORT void ProtectGenerationSheets() {
  palvex::RunCommandFrame([] { Run::ProtectGenerationSheets(); });
}
PALVEX_REGISTER_COMMAND(ProtectGenerationSheets);

// Clears on the sheets recorded by the last Run or UnprotectGenerationSheets, even if another
// sheet has become active since.
PALVEX_EXPORT void ClearToolResults(int16_t* resultColumn, int16_t* coordColumn) {
  palvex::RunCommandFrame([&] { Run::ClearToolResults(*resultColumn, *coordColumn); });
}
PALVEX_REGISTER_COMMAND(ClearToolResults);

// Run clears the abort flag before this step and stops after it on -1; this entry does neither.
PALVEX_EXPORT void ReadGenerationInputs(int16_t* toolColumn) {
  palvex::RunCommandFrame([&] { Run::ReadGenerationInputs(*toolColumn); });
}
PALVEX_REGISTER_COMMAND(ReadGenerationInputs);

// Takes no arguments because it works on the shared state; Run calls it only after
// ReadGenerationInputs has passed without a refusal.
PALVEX_EXPORT void PrepareEffectiveGearAndHob() {
  palvex::RunCommandFrame([] { Run::PrepareEffectiveGearAndHob(); });
}
PALVEX_REGISTER_COMMAND(PrepareEffectiveGearAndHob);

PALVEX_EXPORT void ComputePassGeometry() {
  palvex::RunCommandFrame([] { Run::ComputePassGeometry(); });
}
PALVEX_REGISTER_COMMAND(ComputePassGeometry);

// Run places this between ComputePassGeometry and BuildPassTable, and separate calls should keep
// that order.
PALVEX_EXPORT void CountTipPasses() {
  palvex::RunCommandFrame([] { Run::CountTipPasses(); });
}
PALVEX_REGISTER_COMMAND(CountTipPasses);

// The head angle is handed over anew at each step that takes it, so BuildToolOutlines and
// BuildPassPositionTable need the same value: 90 from the cutter commands, 0 from the end-mill
// commands.
PALVEX_EXPORT void BuildPassTable(int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Run::BuildPassTable(*headAngle); });
}
PALVEX_REGISTER_COMMAND(BuildPassTable);

// There is no column to test here, so the caller decides; Run reverses only for tool column 4,
// before the outlines are built.
PALVEX_EXPORT void ReversePassTables() {
  palvex::RunCommandFrame([] { Run::ReversePassTables(); });
}
PALVEX_REGISTER_COMMAND(ReversePassTables);

// Run tests the abort flag after this step as well; a separate caller gets no return value to show
// a refusal.
PALVEX_EXPORT void BuildToolOutlines(int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Run::BuildToolOutlines(*headAngle); });
}
PALVEX_REGISTER_COMMAND(BuildToolOutlines);

// In Run the corrections of CorrectPasses come before this step.
PALVEX_EXPORT void BuildPassPositionTable(int16_t* headAngle) {
  palvex::RunCommandFrame([&] { Run::BuildPassPositionTable(*headAngle); });
}
PALVEX_REGISTER_COMMAND(BuildPassPositionTable);

PALVEX_EXPORT void BuildGenerationPolyline() {
  palvex::RunCommandFrame([] { Run::BuildGenerationPolyline(); });
}
PALVEX_REGISTER_COMMAND(BuildGenerationPolyline);

// Pass the same columns as in the reading and clearing steps, or one tool's results go to another
// tool's blocks.
PALVEX_EXPORT void WriteGenerationResults(int16_t* toolColumn, int16_t* resultColumn, int16_t* coordColumn) {
  palvex::RunCommandFrame([&] { Run::WriteGenerationResults(*toolColumn, *resultColumn, *coordColumn); });
}
PALVEX_REGISTER_COMMAND(WriteGenerationResults);

// All eight arguments are doubles, so a swapped pair still compiles; shoulderAng comes directly
// before shankDia here.
PALVEX_EXPORT void BuildEndmilToolShape(double* noseR, double* topland, double* taper, double* cutLength,
                                        double* shankDepth, double* shoulderAng, double* shankDia, double* drawnWidth) {
  palvex::RunCommandFrame([&] {
    palvex::generation::BuildEndmilToolShape(*noseR, *topland, *taper, *cutLength, *shankDepth, *shoulderAng,
                                             *shankDia, *drawnWidth);
  });
}
PALVEX_REGISTER_COMMAND(BuildEndmilToolShape);

// Here shaftDia comes before cutDia, and shaftLength stands between shoulderAng and shankDia,
// unlike in the end-mill entry.
PALVEX_EXPORT void BuildDiskToolShape(double* noseR, double* topland, double* taper, double* cutLength,
                                      double* shaftDia, double* cutDia, double* shoulderAng, double* shaftLength,
                                      double* shankDia) {
  palvex::RunCommandFrame([&] {
    palvex::generation::BuildDiskToolShape(*noseR, *topland, *taper, *cutLength, *shaftDia, *cutDia, *shoulderAng,
                                           *shaftLength, *shankDia);
  });
}
PALVEX_REGISTER_COMMAND(BuildDiskToolShape);

// Takes the first six arguments of BuildDiskToolShape in the same order and no shoulder, shaft
// length or shank values.
PALVEX_EXPORT void BuildDiskHobToolShape(double* noseR, double* topland, double* taper, double* cutLength,
                                         double* shaftDia, double* cutDia) {
  palvex::RunCommandFrame([&] {
    palvex::generation::BuildDiskHobToolShape(*noseR, *topland, *taper, *cutLength, *shaftDia, *cutDia);
  });
}
PALVEX_REGISTER_COMMAND(BuildDiskHobToolShape);

// The arguments are converted to double inside the lambda, so a failing conversion arises within
// the function frame.
PALVEX_EXPORT void CutterTiltDeg(Value* result, Value* p, Value* q, Value* r) {
  palvex::RunFunctionFrame(result, [&] {
    return Value(palvex::generation::CutterTiltDeg(palvex::vb::CDbl(*p), palvex::vb::CDbl(*q), palvex::vb::CDbl(*r)));
  });
}
PALVEX_REGISTER_FUNCTION(CutterTiltDeg);

PALVEX_EXPORT void TransverseAngleDeg(Value* result, Value* p, Value* q, Value* r) {
  palvex::RunFunctionFrame(result, [&] {
    return Value(
        palvex::ProcessFormulas::TransverseAngleDeg(palvex::vb::CDbl(*p), palvex::vb::CDbl(*q), palvex::vb::CDbl(*r)));
  });
}
PALVEX_REGISTER_FUNCTION(TransverseAngleDeg);
