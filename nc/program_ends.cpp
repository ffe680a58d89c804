#include "nc/program_ends.h"

namespace palvex::nc {

std::string MainProgramEnd(const std::string& firstLine) {
  if (firstLine == kOspProgramHead) return kOspProgramEnd;
  const std::string begin = kHeidenhainProgramBegin;
  if (firstLine.rfind(begin, 0) == 0) return kHeidenhainProgramEnd + firstLine.substr(begin.size());
  if (!firstLine.empty() && firstLine.front() == ';') return kSiemensProgramEnd;
  return kMacroBProgramEnd;
}

}  // namespace palvex::nc
