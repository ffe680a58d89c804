#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "generation/roughing_pass_table.h"
#include "generation/run_object.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "runtime/value.h"

namespace palvex {
class Gear;
class HobProfile;
class ToolShape;
}  // namespace palvex

// The working data of the roughing run. One run fills it; it stays until the next run replaces
// it, and the program-wide reset clears it.
namespace palvex::roughing {

struct RoughingPathsState {
  std::shared_ptr<Gear> gear;
  std::shared_ptr<HobProfile> hob;
  std::shared_ptr<ToolShape> toolShape;
  int16_t abortFlag = 0;  // -1 once a step has shown its message
  std::string toolKind;
  std::string sweepOption;
  double profileShift = 0;
  double bottomAngleRange = 0;
  double bottomPassCount = 0;
  double bottomWidthPercent = 0;
  PassTable roughPassTable;
  PassTable roughPassPositions;
  PassTable roughPassCoordinates;
  double roughRootDiameter = 0;
  ValueArray roughToolOutline;
  ValueArray roughTransverseOutline;
  Value roughSectionPoints;
};

inline RoughingPathsState& RoughingState() { return ModuleVariables<RoughingPathsState>(); }

// Shows reason + CR LF + consequence, OK only and without a title, and marks the run as failed.
void AbortRoughing(const std::string& reason, const std::string& consequence);

using generation::RunObject;

}  // namespace palvex::roughing
