#include "nc/controller_dialects.h"

#include <array>

#include "nc/main_program.h"

namespace palvex::nc {

const ControllerDialectForm* FindDialect(const std::string& dialect) {
  using F = ProgramFamily;
  static const std::array<ControllerDialectForm, 5> table{{
      {"FANUC MELDAS", F::MacroB, "M98", "", "M99", "", true, &WriteMainProgramMacroB},
      {"Kashifuji", F::MacroB, "M98", "", "M99", "", true, &WriteMainProgramMacroB},
      {"OSP", F::Osp, "CALL ", "", "RTS", "", false, &WriteMainProgramOsp},
      {"SIEMENS", F::Siemens, "EXTCALL(\"", "\")", "M17", ";", false, &WriteMainProgramSiemens},
      {"HEIDENHAIN", F::Heidenhain, "CALL PGM ", "", "M17", ":", false, &WriteMainProgramHeidenhain},
  }};
  for (const auto& row : table)
    if (dialect == row.dialect) return &row;
  return nullptr;
}

std::string OToP(std::string text) {
  for (char& ch : text)
    if (ch == 'O') ch = 'P';
  return text;
}

}  // namespace palvex::nc
