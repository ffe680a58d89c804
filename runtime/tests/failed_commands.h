#pragma once
#include <string>
#include <vector>

namespace palvex::testing_support {

// The commands whose frames reported an error, in the order of the prompts shown; a prompt of
// any other kind stays as it is, so that a test sees everything that was shown.
inline std::vector<std::string> FailedCommands(const std::vector<std::string>& prompts) {
  std::vector<std::string> commands;
  for (const std::string& p : prompts) {
    const size_t line = p.find("\nRun-time error '");
    commands.push_back(line == std::string::npos ? p : p.substr(0, line));
  }
  return commands;
}

}  // namespace palvex::testing_support
