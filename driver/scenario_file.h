#pragma once
#include <string>
#include <vector>

#include "driver/scenario.h"

// A scenario read from its file, the files its include steps name read in their place.
namespace palvex::driver {

// How deep includes nest: the scenario run includes a file, which may include another, up to
// this many files down.
inline constexpr int kIncludeDepth = 4;

// Reads the scenario at `path`; each include step stays in the list, followed by the steps of
// the file it names (their `file` that name). An include names a file relative to the folder of
// the scenario run, at any depth, and must lead to a file inside that folder as the file system
// resolves it (symbolic links included); a file never includes one that is being read. The first
// unreadable line, in whichever file, is a ScenarioError naming that file as `path` names the
// folder; a scenario that cannot be read at all is a std::runtime_error.
std::vector<Step> ReadScenarioFile(const std::string& path);

}  // namespace palvex::driver
