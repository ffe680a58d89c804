#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A scenario: the steps a person takes, one a line (examples/README.md describes the format).
namespace palvex::driver {

// A reference to a sheet's cell or block: SHEET!ADDRESS.
struct SheetRef {
  std::string sheet;
  std::string address;
};

struct Step {
  int line = 0;
  std::string verb;
  std::string source;               // the line as written
  std::vector<std::string> words;   // the verb's words, quotes removed
  std::optional<SheetRef> ref;      // set, formula, expect, print, select of a cell
  std::string text;                 // the value, formula, message or path
  std::optional<double> tolerance;  // expect
  int answer = 0;                   // answer
  bool cancel = false;              // pick cancel
};

// A line that cannot be read: its number and why.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& reason)
      : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}
  int Line() const { return line_; }
  const std::string& Reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};

// Reads a whole scenario; the first unreadable line is a ScenarioError.
std::vector<Step> ParseScenario(const std::string& text);

// Splits a text into words at blanks; "..." and '...' quote blanks (a doubled quote inside
// stands for itself) and join the text around them into one word. Throws std::invalid_argument
// on an unclosed quote.
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace palvex::driver
