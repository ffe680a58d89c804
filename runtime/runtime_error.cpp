/*
 * Gives error numbers their standard texts and throws both as a RuntimeError, which the entry
 * frames catch.
 */
#include "runtime/runtime_error.h"

namespace palvex {

std::string StandardErrorDescription(int number) {
  switch (number) {
    case kErrInvalidCall: return "Invalid procedure call or argument";
    case kErrOverflow: return "Overflow";
    case kErrSubscript: return "Subscript out of range";
    case kErrDivisionByZero: return "Division by zero";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrObjectVariable: return "Object variable or With block variable not set";
    case kErrObjectRequired: return "Object required";
    case kErrHost: return "Application-defined or object-defined error";
    // An unlisted number still gets a text, so a number alone is enough to raise an error.
    default: return "Application-defined or object-defined error";
  }
}

// The base gets the text too, so a handler for std::exception reads it from what().
RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

RuntimeError::RuntimeError(int number) : RuntimeError(number, StandardErrorDescription(number)) {}

// Does not return: InstanceOf, for one, dereferences its pointer right after this check.
void RaiseError(int number) { throw RuntimeError(number); }
void RaiseError(int number, const std::string& description) { throw RuntimeError(number, description); }

}  // namespace palvex
