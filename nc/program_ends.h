#pragma once
#include <string>

// The last line of a complete NC program of each family. A run that stopped half-way (a host
// error, a missing program of the integrated output, a stopped writer) leaves its program on the
// sheet without it, which is how the export tells such a program from a finished one.
namespace palvex::nc {

inline constexpr const char* kMacroBProgramEnd = "M30";
inline constexpr const char* kOspProgramEnd = "M02";
inline constexpr const char* kSiemensProgramEnd = "M17";
// The HEIDENHAIN program is framed by these two followed by its number and " MM".
inline constexpr const char* kHeidenhainProgramBegin = "BEGIN PGM ";
inline constexpr const char* kHeidenhainProgramEnd = "END PGM ";
inline constexpr const char* kOspProgramHead = "G140";

// The line a main program ends with, by the form of its first line (row 3): "G140" is the OSP
// head, "BEGIN PGM n MM" ends with "END PGM n MM", a ";" line is the SIEMENS head, and any other
// line the FANUC MELDAS / Kashifuji head.
std::string MainProgramEnd(const std::string& firstLine);

}  // namespace palvex::nc
