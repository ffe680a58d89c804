// Expands the entry table of the NC program output into the library's exported entries, with
// the few steps a line needs more than one call for.
#include "layout/sheet_access.h"
#include "nc/config_buttons.h"
#include "nc/coordinate_programs.h"
#include "nc/main_program.h"
#include "nc/nc_file_export.h"
#include "nc/nc_form_inputs.h"
#include "nc/nc_form_opening.h"
#include "nc/nc_parameter_inputs.h"
#include "nc/nc_processes.h"
#include "nc/nc_program_form.h"
#include "nc/nc_text.h"
#include "nc/process_rows.h"
#include "nc/program_file_name.h"
#include "runtime/conversions.h"
#include "runtime/entry_declaration.h"

using palvex::TextArgument;
using palvex::Value;
namespace nc = palvex::nc;

namespace {

void MemorizeOnUnprotectedSheet() {
  palvex::layout::SheetUnprotected unprotected(palvex::layout::SheetByTab(palvex::layout::SheetId::wsDbSettings));
  nc::MemorizeProcessRows();
}

void ReadVariableNamesInto(Value* names) {
  if (!names) palvex::RaiseError(palvex::kErrObjectVariable);
  std::vector<std::string> read;
  nc::ReadVariableNames(read);
  *names = Value(palvex::ValueArray::FromList(std::vector<Value>(read.begin(), read.end()), 0));
}

// A run that a message stopped has told the user why: the entry ends there without another word.
template <class Body>
void UntilStopped(Body body) {
  try {
    body();
  } catch (const nc::NcRunStopped&) {
  }
}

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
void RunMainWriter(void (*writer)(nc::MainProgramInputs&, int16_t&), const Value* names, int16_t* failed) {
  const nc::MainProgramInputs& last = nc::AssemblyState().inputs;
  nc::MainProgramInputs inputs = nc::ReadMainProgramForm(&nc::ProcessNumberFromName);
  inputs.currentDialect = last.currentDialect;
  inputs.integratedOutput = last.integratedOutput;
  inputs.parameters = last.parameters;
  inputs.tools = last.tools;
  inputs.variableNames = VariableNames(names);
  UntilStopped([&] { writer(inputs, *failed); });
}

// The exports read the switches the form's opening loaded; without an opening they would read
// switches nobody loaded.
const nc::FormOpening& InstalledFormOpener() {
  if (!nc::NcProgramFormOpener()) palvex::RaiseError(palvex::kErrObjectVariable);
  return nc::NcProgramFormOpener();
}

}  // namespace

#include "nc/nc_entries.def"
