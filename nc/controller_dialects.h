#pragma once
#include <cstdint>
#include <string>

// The controller families: the words of their coordinate sub-programs, how they name the
// programs they call, and the writer of their main program. A family is one row here and one
// main-program writer.
namespace palvex::nc {

struct MainProgramInputs;

// The forms of the program texts; "Kashifuji" shares the FANUC MELDAS form.
enum class ProgramFamily { MacroB, Osp, Siemens, Heidenhain };

struct ControllerDialectForm {
  const char* dialect;
  ProgramFamily family;
  const char* callWord;
  const char* callClose;
  const char* returnWord;
  const char* commentLead;
  // The configured program numbers are O-numbers; this form calls them through the address P.
  bool callsThroughPAddress;
  void (*writeMainProgram)(MainProgramInputs& inputs, int16_t& failed);
};

// The row of a dialect text by exact comparison; nullptr for any other text.
const ControllerDialectForm* FindDialect(const std::string& dialect);

// Whether a line is the return word that ends the coordinate sub-programs of one of the dialects;
// the words of all dialects, each once, joined by "、", for a message that names them.
bool IsReturnWord(const std::string& line);
std::string ReturnWordList();

// Every capital "O" replaced by "P" (a lower-case o stays).
std::string OToP(std::string text);

}  // namespace palvex::nc
