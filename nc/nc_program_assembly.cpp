#include "nc/nc_program_assembly.h"

namespace palvex::nc {
namespace {
const ModuleRegistrar kNcProgramAssemblyLifecycle(70, [] {}, [] { NcProgramAssembly() = NcProgramAssemblyState{}; });
}  // namespace

NcProgramAssemblyState& NcProgramAssembly() { return ModuleVariables<NcProgramAssemblyState>(); }

}  // namespace palvex::nc
