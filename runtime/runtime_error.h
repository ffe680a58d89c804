#pragma once
#include <stdexcept>
#include <string>

namespace palvex {

// The host language's error numbers that the system raises itself.
enum ErrorNumber : int {
  kErrInvalidCall = 5,       // invalid procedure call or argument (Sqr of a negative, Log of 0)
  kErrOverflow = 6,          // overflow, also 0 / 0 and a 16-bit or 32-bit range exceeded
  kErrSubscript = 9,         // subscript out of range
  kErrDivisionByZero = 11,   // division by exactly 0
  kErrTypeMismatch = 13,     // a value that cannot be converted
  kErrObjectRequired = 424,
  kErrObjectVariable = 91,   // object variable not set
  kErrHost = 1004,           // application-defined or object-defined error
};

// A runtime or host error as the host language raises it: a number and a description.
// Internal code lets it pass to its caller; the entry frame traps it.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description);
  explicit RuntimeError(int number);
  int Number() const { return number_; }
  const std::string& Description() const { return description_; }

 private:
  int number_;
  std::string description_;
};

// The host language's standard description of an error number.
std::string StandardErrorDescription(int number);

[[noreturn]] void RaiseError(int number);
[[noreturn]] void RaiseError(int number, const std::string& description);

}  // namespace palvex
