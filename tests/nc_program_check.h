#pragma once
// Reads an exported NC file as its controller family's program and lists what that controller
// would stop on: a comment not in the family's form, a bracket that the family reads as
// arithmetic, a jump to a label not defined exactly once, a program that does not end with the
// family's end or return word.
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace palvex::testing_support {

enum class NcFamily { MacroB, Osp, Siemens, Heidenhain };

// The lines of a file whose every line ends in CR LF; a bare CR or LF is reported as a fault.
inline std::vector<std::string> NcFileLines(const std::string& bytes, std::vector<std::string>& faults) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      faults.push_back("the last line has no CR LF");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    if (lines.back().find_first_of("\r\n") != std::string::npos) faults.push_back("a bare line end in " + lines.back());
    start = end + 2;
  }
  return lines;
}

class NcProgramCheck {
 public:
  explicit NcProgramCheck(NcFamily family) : family_(family) {}

  // The faults of one program, each naming its line; none for a program the family reads.
  std::vector<std::string> Faults(std::vector<std::string> lines) {
    faults_.clear();
    // The export's "%" lines frame the program; they are the tape's, not the program's.
    if (!lines.empty() && lines.front() == "%") lines.erase(lines.begin());
    if (!lines.empty() && lines.back() == "%") lines.pop_back();
    if (lines.empty()) return {"no program lines"};
    std::map<std::string, int> labels;
    std::vector<std::pair<size_t, std::string>> jumps;
    for (size_t i = 0; i < lines.size(); ++i) {
      line_ = i + 1;
      const std::string code = Code(lines[i]);
      std::smatch m;
      if (std::regex_match(code, m, LabelForm())) ++labels[m[1]];
      const size_t gotos = Occurrences(code, "GOTO");
      size_t read = 0;
      for (auto it = std::sregex_iterator(code.begin(), code.end(), JumpForm()); it != std::sregex_iterator(); ++it, ++read)
        jumps.emplace_back(line_, (*it)[1]);
      if (read != gotos) Fault("a jump in a form this family does not read: " + lines[i]);
    }
    for (const auto& [label, count] : labels)
      if (count != 1) faults_.push_back("label " + label + " defined " + std::to_string(count) + " times");
    for (const auto& [line, label] : jumps)
      if (labels.count(label) == 0) faults_.push_back("line " + std::to_string(line) + ": jump to label " + label + ", which is not defined");
    line_ = lines.size();
    if (!EndsAsItMust(lines.front(), lines.back())) Fault("the program ends with «" + lines.back() + "», no end or return word of the family");
    return faults_;
  }

 private:
  void Fault(const std::string& what) { faults_.push_back("line " + std::to_string(line_) + ": " + what); }

  static size_t Occurrences(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + word.size())) ++n;
    return n;
  }

  // The line without its comments, as the controller executes it.
  std::string Code(const std::string& line) {
    switch (family_) {
      case NcFamily::MacroB:
      case NcFamily::Osp: return WithoutBracketComments(line);
      case NcFamily::Siemens: return CallBracketsOnly(BeforeSemicolon(line), line);
      case NcFamily::Heidenhain: {
        // Whole-line comments: the "* - " title and the star line behind the coordinate
        // programs' comment lead ":".
        if (line.rfind("* - ", 0) == 0 || line == "*" || line.rfind(":", 0) == 0) return "";
        const std::string code = BeforeSemicolon(line);
        if (code.find_first_of("()") != std::string::npos) Fault("a bracket outside a comment: " + line);
        return code;
      }
    }
    return line;
  }

  // Comments in brackets, one level, closed on their line; ";" is no comment in these families.
  std::string WithoutBracketComments(const std::string& line) {
    std::string code;
    bool inComment = false;
    for (char c : line) {
      if (c == '(') {
        if (inComment) Fault("a bracket inside a comment: " + line);
        inComment = true;
      } else if (c == ')') {
        if (!inComment) Fault("a closing bracket without its opening one: " + line);
        inComment = false;
      } else if (!inComment) {
        if (c == ';') Fault("\";\" outside a comment: " + line);
        code += c;
      }
    }
    if (inComment) Fault("a comment not closed on its line: " + line);
    return code;
  }

  // The code before the first ";" that stands outside a quoted text.
  static std::string BeforeSemicolon(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == ';' && !quoted) return line.substr(0, i);
    }
    return line;
  }

  // SIEMENS reads a bracket as arithmetic unless it opens the argument list of a named call; a
  // bracket after a number or an operator holding words stops the controller.
  std::string CallBracketsOnly(const std::string& code, const std::string& line) {
    static const std::regex afterName("[A-Za-z_][A-Za-z0-9_]*$");
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < code.size(); ++i) {
      const char c = code[i];
      if (c == '"') quoted = !quoted;
      if (quoted) continue;
      if (c == '(') {
        if (depth == 0 && !std::regex_search(code.substr(0, i), afterName)) Fault("a bracket that is no call: " + line);
        ++depth;
      } else if (c == ')' && --depth < 0) {
        Fault("a closing bracket without its opening one: " + line);
        depth = 0;
      }
    }
    if (depth != 0 || quoted) Fault("a bracket or quote not closed: " + line);
    return code;
  }

  const std::regex& LabelForm() const {
    static const std::regex n("^N([0-9]+) *$"), lbl("^LBL ([0-9]+) *$");
    return family_ == NcFamily::Heidenhain ? lbl : n;
  }
  const std::regex& JumpForm() const {
    static const std::regex macroB("GOTO([0-9]+)"), named("GOTO N([0-9]+)"), lbl("GOTO LBL ([0-9]+)");
    switch (family_) {
      case NcFamily::MacroB: return macroB;
      case NcFamily::Heidenhain: return lbl;
      case NcFamily::Osp:
      case NcFamily::Siemens: break;
    }
    return named;
  }

  // A main program's end word, or a sub-program's return word.
  bool EndsAsItMust(const std::string& first, const std::string& last) const {
    switch (family_) {
      case NcFamily::MacroB: return last == "M30" || last == "M99";
      case NcFamily::Osp: return last == "M02" || last == "RTS";
      case NcFamily::Siemens: return last == "M17";
      case NcFamily::Heidenhain: {
        std::smatch m;
        static const std::regex begin("^BEGIN PGM (.+) MM$");
        if (std::regex_match(first, m, begin)) return last == "END PGM " + m[1].str() + " MM";
        return last == "M17";
      }
    }
    return false;
  }

  NcFamily family_;
  size_t line_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace palvex::testing_support
