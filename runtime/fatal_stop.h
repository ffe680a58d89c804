#pragma once

namespace palvex {

// Thrown after a fatal message: the whole command ends at once and the program-wide reset
// clears every module's variables. Deliberately not a std::exception, so that no handler
// for runtime errors can swallow it; only the entry frame catches it.
struct FatalStop {};

// Ends the current command with the program-wide reset (run by the entry frame).
[[noreturn]] void EndProgram();

}  // namespace palvex
