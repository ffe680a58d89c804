// Expands the entry table of the generating-pass calculation into the library's exported entries.
#include "generation/calc_commands.h"
#include "generation/cutter_sheet_footer.h"
#include "generation/endmil_cutter_generation.h"
#include "generation/generation_worksheet_functions.h"
#include "generation/pass_corrections.h"
#include "generation/rough_commands.h"
#include "generation/rough_stock_profile.h"
#include "generation/roughing_forms.h"
#include "generation/roughing_paths.h"
#include "generation/roughing_results.h"
#include "generation/semitop_generation.h"
#include "generation/tool_section_factories.h"
#include "geometry/process_formulas.h"
#include "runtime/conversions.h"
#include "runtime/entry_declaration.h"

using palvex::Value;
namespace gen = palvex::generation;
namespace R = palvex::roughing;
using Run = palvex::generation::EndmilCutterGeneration;
using Semitop = palvex::generation::SemitopGeneration;

#include "generation/generation_entries.def"
