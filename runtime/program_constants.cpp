#include "runtime/program_constants.h"

namespace palvex {
namespace {
ProgramConstants& Mutable() {
  static ProgramConstants constants;
  return constants;
}
}  // namespace

void InitProgramConstants() {
  ProgramConstants& c = Mutable();
  c.pi = kPi15;
  c.piOver180 = c.pi / 180;
}

const ProgramConstants& Constants() {
  // Constants are in force from the first use even when the host has not started the library
  // yet (a test calling a function directly); the start sets the same values again.
  static bool once = (InitProgramConstants(), true);
  (void)once;
  return Mutable();
}

}  // namespace palvex
