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
  std::string file;                 // the included file that holds the step, empty for the scenario run
  std::string verb;
  std::string source;               // the line as written
  std::vector<std::string> words;   // the verb's words, quotes removed
  std::optional<SheetRef> ref;      // set, formula, expect, print, select of a cell
  std::string text;                 // the value, formula, message or path (an include's file)
  std::optional<double> tolerance;  // expect
  int answer = 0;                   // answer
  bool cancel = false;              // pick cancel
};

// A line that cannot be read: its file (empty for a text given as such), its number and why.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& reason, const std::string& file = "")
      : std::runtime_error((file.empty() ? "line " + std::to_string(line) : file + ":" + std::to_string(line)) + ": " + reason),
        line_(line), reason_(reason), file_(file) {}
  int Line() const { return line_; }
  const std::string& Reason() const { return reason_; }
  const std::string& File() const { return file_; }

 private:
  int line_;
  std::string reason_;
  std::string file_;
};

// Whether an `include` step may stand in the text: only a scenario read from its file has a
// folder to read the included file from.
enum class Includes { Refused, Kept };

// Reads a whole scenario; the first unreadable line is a ScenarioError. Kept include steps are
// left for ReadScenarioFile to expand.
std::vector<Step> ParseScenario(const std::string& text, Includes includes = Includes::Refused);

// Splits a text into words at blanks; "..." and '...' quote blanks (a doubled quote inside
// stands for itself) and join the text around them into one word. Throws std::invalid_argument
// on an unclosed quote.
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace palvex::driver
