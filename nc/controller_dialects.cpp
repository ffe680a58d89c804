#include "nc/controller_dialects.h"

#include <algorithm>
#include <array>
#include <vector>

#include "nc/main_program.h"

namespace palvex::nc {
namespace {

const std::array<ControllerDialectForm, 5>& DialectTable() {
  using F = ProgramFamily;
  static const std::array<ControllerDialectForm, 5> table{{
      {"FANUC MELDAS", F::MacroB, "M98", "", "M99", "", true, &WriteMainProgramMacroB},
      {"Kashifuji", F::MacroB, "M98", "", "M99", "", true, &WriteMainProgramMacroB},
      {"OSP", F::Osp, "CALL ", "", "RTS", "", false, &WriteMainProgramOsp},
      {"SIEMENS", F::Siemens, "EXTCALL(\"", "\")", "M17", ";", false, &WriteMainProgramSiemens},
      {"HEIDENHAIN", F::Heidenhain, "CALL PGM ", "", "M17", ":", false, &WriteMainProgramHeidenhain},
  }};
  return table;
}

}  // namespace

const ControllerDialectForm* FindDialect(const std::string& dialect) {
  for (const auto& row : DialectTable())
    if (dialect == row.dialect) return &row;
  return nullptr;
}

bool IsReturnWord(const std::string& line) {
  for (const auto& row : DialectTable())
    if (line == row.returnWord) return true;
  return false;
}

std::string ReturnWordList() {
  std::vector<std::string> words;
  for (const auto& row : DialectTable())
    if (std::find(words.begin(), words.end(), row.returnWord) == words.end()) words.push_back(row.returnWord);
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "" : "、") + word;
  return list;
}

std::string OToP(std::string text) {
  for (char& ch : text)
    if (ch == 'O') ch = 'P';
  return text;
}

}  // namespace palvex::nc
