// Entries of the NC program output. Numbers arrive as 16-bit integers by reference, texts and
// the variable-name list as host values; each entry traps every error and returns.
#include "nc/coordinate_programs.h"
#include "nc/main_program.h"
#include "nc/nc_form_inputs.h"
#include "nc/nc_processes.h"
#include "nc/nc_text.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using palvex::Value;
namespace nc = palvex::nc;

namespace {

// The caller's text array, element by element from its lower bound.
std::vector<std::string> VariableNames(const Value* names) {
  if (!names->IsArray()) palvex::RaiseError(palvex::kErrTypeMismatch);
  const palvex::ValueArray& array = names->AsArray();
  if (array.Rank() != 1) palvex::RaiseError(palvex::kErrTypeMismatch);
  std::vector<std::string> texts;
  for (int32_t i = array.LBound(); i <= array.UBound(); ++i) texts.push_back(palvex::vb::CStr(array.At(i)));
  return texts;
}

// A writer run from its own entry reads the form as the writers do; the dialect, the integrated
// output, the parameter values and the tool tables are those of the last creation.
template <void (*Writer)(nc::MainProgramInputs&, int16_t&)>
void RunMainWriter(const Value* names, int16_t* failed) {
  palvex::RunCommandFrame([&] {
    const nc::MainProgramInputs& last = nc::AssemblyState().inputs;
    nc::MainProgramInputs inputs = nc::ReadMainProgramForm(&nc::ProcessNumberOf);
    inputs.currentDialect = last.currentDialect;
    inputs.integratedOutput = last.integratedOutput;
    inputs.parameters = last.parameters;
    inputs.tools = last.tools;
    inputs.variableNames = VariableNames(names);
    try {
      Writer(inputs, *failed);
    } catch (const nc::NcRunStopped&) {
    }
  });
}

template <void (*Writer)(int16_t)>
void RunCoordinateWriter(const int16_t* n) {
  palvex::RunCommandFrame([&] { Writer(*n); });
}

template <class Body>
void RunCoordinateStep(Body body) {
  palvex::RunCommandFrame([&] {
    try {
      body();
    } catch (const nc::NcRunStopped&) {
    }
  });
}

}  // namespace

PALVEX_EXPORT void CreateCoordinatePrograms(Value* variableNames) {
  RunCoordinateStep([&] { nc::CreateCoordinatePrograms(nc::ReadCoordinateProgramInputs(), VariableNames(variableNames)); });
}
PALVEX_REGISTER_COMMAND(CreateCoordinatePrograms);

PALVEX_EXPORT void WriteCoordinatePrograms() {
  RunCoordinateStep([] { nc::WriteCoordinatePrograms(nc::ReadCoordinateProgramInputs()); });
}
PALVEX_REGISTER_COMMAND(WriteCoordinatePrograms);

PALVEX_EXPORT void CollectCoordinateTables() {
  RunCoordinateStep([] { nc::CollectCoordinateTables(nc::ReadCoordinateProgramInputs()); });
}
PALVEX_REGISTER_COMMAND(CollectCoordinateTables);

PALVEX_EXPORT void CountRoughingRows(Value* sheetName, int16_t* column, int16_t* n) {
  RunCoordinateStep([&] { nc::CountRoughingRows(palvex::TextArgument(sheetName), *column, *n); });
}
PALVEX_REGISTER_COMMAND(CountRoughingRows);

PALVEX_EXPORT void CountCoordinateRows(Value* sheetName, int16_t* column, int16_t* n) {
  RunCoordinateStep([&] { nc::CountCoordinateRows(palvex::TextArgument(sheetName), *column, *n); });
}
PALVEX_REGISTER_COMMAND(CountCoordinateRows);

PALVEX_EXPORT void WriteProcessProgram(int16_t* n) { RunCoordinateWriter<&nc::WriteProcessProgram>(n); }
PALVEX_REGISTER_COMMAND(WriteProcessProgram);
PALVEX_EXPORT void WriteRoughingProgram(int16_t* n) { RunCoordinateWriter<&nc::WriteRoughingProgram>(n); }
PALVEX_REGISTER_COMMAND(WriteRoughingProgram);
PALVEX_EXPORT void WriteFlankRoughRootProgram(int16_t* n) { RunCoordinateWriter<&nc::WriteFlankRoughRootProgram>(n); }
PALVEX_REGISTER_COMMAND(WriteFlankRoughRootProgram);
PALVEX_EXPORT void WriteFlankFinishProgram(int16_t* n) { RunCoordinateWriter<&nc::WriteFlankFinishProgram>(n); }
PALVEX_REGISTER_COMMAND(WriteFlankFinishProgram);
PALVEX_EXPORT void WriteTipChamferProgram(int16_t* n) { RunCoordinateWriter<&nc::WriteTipChamferProgram>(n); }
PALVEX_REGISTER_COMMAND(WriteTipChamferProgram);

// Without the installed reading of the adjustment sheet there are no parameter values to write.
PALVEX_EXPORT void CreateMainProgram(Value* variableNames) {
  palvex::RunCommandFrame([&] {
    if (!nc::AdjustmentReader()) palvex::RaiseError(palvex::kErrObjectVariable);
    nc::CreateMainProgram(VariableNames(variableNames), nc::ReadCoordinateProgramInputs(), [] {
      nc::MainProgramInputs inputs;
      nc::AdjustmentReader()(inputs.parameters, inputs.tools);
      nc::MainProgramInputs form = nc::ReadMainProgramForm(&nc::ProcessNumberOf);
      form.parameters = inputs.parameters;
      form.tools = inputs.tools;
      return form;
    });
  });
}
PALVEX_REGISTER_COMMAND(CreateMainProgram);

PALVEX_EXPORT void WriteMainProgramMacroB(Value* variableNames, int16_t* failed) {
  RunMainWriter<&nc::WriteMainProgramMacroB>(variableNames, failed);
}
PALVEX_REGISTER_COMMAND(WriteMainProgramMacroB);
PALVEX_EXPORT void WriteMainProgramOsp(Value* variableNames, int16_t* failed) {
  RunMainWriter<&nc::WriteMainProgramOsp>(variableNames, failed);
}
PALVEX_REGISTER_COMMAND(WriteMainProgramOsp);
PALVEX_EXPORT void WriteMainProgramSiemens(Value* variableNames, int16_t* failed) {
  RunMainWriter<&nc::WriteMainProgramSiemens>(variableNames, failed);
}
PALVEX_REGISTER_COMMAND(WriteMainProgramSiemens);
PALVEX_EXPORT void WriteMainProgramHeidenhain(Value* variableNames, int16_t* failed) {
  RunMainWriter<&nc::WriteMainProgramHeidenhain>(variableNames, failed);
}
PALVEX_REGISTER_COMMAND(WriteMainProgramHeidenhain);

PALVEX_EXPORT void CopyCoordinateProgramIntoMain(int16_t* mainRow, int16_t* k, int16_t* processRowCount, int16_t* failed) {
  palvex::RunCommandFrame([&] { nc::CopyCoordinateProgramIntoMain(*mainRow, *k, *processRowCount, *failed); });
}
PALVEX_REGISTER_COMMAND(CopyCoordinateProgramIntoMain);
