#pragma once
#include <string>
#include <vector>

#include "headless/platform/entry_resolver.h"
#include "host/object_model.h"
#include "runtime/value.h"

// The evaluator of the workbook's own cell formulas: numbers, texts, TRUE/FALSE, references to
// cells and blocks of any sheet, the host's operators and a few of its built-ins, and the
// library's worksheet functions called through their exported entries as the host calls them.
namespace palvex::headless {

// A resolver over a list of entries (the table of the loaded library), matching names without
// regard to case as the host does. The list must outlive the resolver.
EntryResolver ResolverOver(const std::vector<EntryDescriptor>& entries);

// The value a cell with this formula shows: a number, text, Boolean, date, or the cell error of
// a formula that fails (#VALUE!, #DIV/0!, #NAME?, #REF!, #N/A, #NUM!). `sheet` is the sheet the
// formula stands on; references without a sheet name are to it.
Value EvaluateFormula(const std::string& formula, host::Worksheet& sheet, host::Workbook& workbook,
                      const EntryResolver& resolve);

// Refuses a formula that cannot be read, with the host's error 1004, as the host refuses to take
// it into a cell.
void CheckFormulaSyntax(const std::string& formula);

}  // namespace palvex::headless
