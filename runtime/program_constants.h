#pragma once
#include <string>

namespace palvex {

// The program-wide constants: every module computes with the 15-digit pi, never a more precise
// one, and with pi / 180 computed from it where a module keeps one.
struct ProgramConstants {
  double pi = 0.0;
  double piOver180 = 0.0;
};

// Set once at start, before any module's initialiser.
void InitProgramConstants();
const ProgramConstants& Constants();

// The 15-digit pi itself, for code that runs before the start (tests, constant tables).
inline constexpr double kPi15 = 3.14159265358979;

}  // namespace palvex
