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

// Whether "name.extension" is one file name of the chosen folder that every file system on the
// way to a controller keeps as it is: not empty, not "." or "..", no folder separator, drive
// colon, control character or one of * ? < > | " in it, no trailing dot or blank, and not a
// reserved device name (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, with any extension).
bool IsSafeFileName(const std::string& name, const std::string& extension);

}  // namespace palvex::nc
