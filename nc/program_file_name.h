#pragma once
#include <optional>
#include <string>

#include "runtime/value.h"

// How an exported NC program is named: after the program number in its own first line.
namespace palvex::nc {

// The last number that follows `letter` outside a bracket comment, as written ("O0100" gives
// "0100"); empty when the line holds none.
Value NumberAfterAddress(const std::string& line, const std::string& letter);

// The name that the first line gives: an "O" number (with the "O" kept when `keepO` reads
// "True"), a ";" line without its semicolons, the inside of a "(" line, the name of a
// "BEGIN PGM name MM" line, or a line that is a bare program number. Nothing when the line has
// none of these forms or yields an empty name.
std::optional<std::string> ProgramFileName(const std::string& firstLine, const std::string& keepO);

// Whether "name.extension" is one file name of the chosen folder: not empty, not "." or "..", no
// folder separator, drive colon or control character in it.
bool IsSafeFileName(const std::string& name, const std::string& extension);

}  // namespace palvex::nc
