#pragma once
#include <array>
#include <cstdint>
#include <string>

// The controller families. Everything that makes the programs of a family its own is one record,
// in the family's own file (family_*.cpp), read top to bottom: the dialect texts that choose it,
// how it numbers and calls programs, the words of its coordinate sub-programs and of its main
// program, and how the export knows its main program again. The writers hold only the order of
// the lines; adding a family is one record and one line of the list.
namespace palvex::nc {

class MainProgramRun;
class ProgramLines;

// The notes behind the calls of the main program.
struct CallNotes {
  const char* beginningOfProgram;
  const char* precalculation;
  const char* sequenceDecision;
  const char* endOfProcessing;
  const char* endOfProgram;
};

// The comments of the 22 lines of the parameter block, in the block's order; the comment of a
// fixed line holds its "=" and value as well.
using ParameterComments = std::array<const char*, 22>;

struct ControllerFamily {
  // The texts of the dialect list that choose the family (a second one, or nullptr).
  std::array<const char*, 2> dialects;

  // The configured program numbers are O-numbers; a family that calls through the address P
  // has every capital "O" of them replaced by "P" before they are written.
  bool callsThroughPAddress;

  // Coordinate sub-program: its header lines from row 2 (a second line, or nullptr), then a star
  // line behind `commentLead`, a blank row, the pass blocks, a star line and the return word. A
  // call is the call word, the program and the closing.
  using HeaderLine = std::string (*)(const std::string& number, const std::string& toolText);
  std::array<HeaderLine, 2> subProgramHeader;
  const char* commentLead;
  const char* callWord;
  const char* callClose;
  const char* returnWord;
  // The spelling of a comment behind a value, as in the feed line and the operator's adjustment
  // of a tip-chamfer pass.
  std::string (*comment)(const std::string& text);
  // The row that closes every pass block of a sub-program and sets apart the steps of the main
  // program; nullptr for a blank row.
  const char* separator;

  // The integrated copy finds a row's sub-program by comparing the number its call names with
  // the one the sub-program's header carries, each in this family's form; empty never matches.
  std::string (*calledNumber)(const std::string& call);
  std::string (*headerNumber)(const std::string& header);

  // Main program. A call is the call word, the program and the closing, then its note where the
  // family notes its calls (`callNotes`; nullptr where it does not).
  const CallNotes* callNotes;
  // Its head from row 3 down to the parameter block; the parameter block, whose lines join a
  // variable and its value with `assign`; the precalculation call and the optional stop, closed
  // by a separator.
  void (*mainHead)(const MainProgramRun& run, ProgramLines& out);
  const char* assign;
  const ParameterComments* parameterComments;
  const char* optionalStop;

  // Then the block of each process row k. Its title is the row's tool text between the two
  // texts of `title`. The tool lines follow by the row's tool kind, a disk cutter's after the
  // diameter line with its comment; `endMillPrintsTilt` when the end-mill lines carry the row's
  // tilt, which is then checked to be a number. The loop of the tooth process: a label (the
  // label word and its number), the sequence decision, the exit test (the two texts around the
  // variable, then the label it leaves for), the feed line, the coordinate sub-program called
  // (by its file name with the configuration's extension where `callsByFileName`) or copied (always
  // where `subProgramsInline`), the jump back (the jump word and the label), the second label,
  // the end of processing and the optional stop.
  std::array<const char*, 2> title;
  const char* diameterComment;
  bool endMillPrintsTilt;
  void (*endMillToolLines)(const MainProgramRun& run, int16_t k, ProgramLines& out);
  void (*diskCutterToolLines)(const MainProgramRun& run, int16_t k, ProgramLines& out);
  void (*otherToolLines)(const MainProgramRun& run, int16_t k, ProgramLines& out);
  const char* labelWord;
  std::array<const char*, 2> exitTest;
  bool callsByFileName;
  bool subProgramsInline;
  const char* jumpWord;

  // After the last block, the end-of-program call and the end.
  void (*mainEnd)(const MainProgramRun& run, ProgramLines& out);

  // How the export tells a finished main program of the family: by its first line
  // (`ownsMainHead`; nullptr for any first line that no other family claims) and the last line
  // that first line asks for. A run that stopped half-way leaves its program without that line.
  // The program is named after the line `namingLineBelowHead` rows below its first.
  bool (*ownsMainHead)(const std::string& firstLine);
  std::string (*mainProgramEnd)(const std::string& firstLine);
  int32_t namingLineBelowHead;
};

extern const ControllerFamily kFanucMeldasFamily;
extern const ControllerFamily kOspFamily;
extern const ControllerFamily kSiemensFamily;
extern const ControllerFamily kHeidenhainFamily;

// The call notes and parameter comments in brackets, which FANUC MELDAS and OSP share.
extern const CallNotes kBracketCallNotes;
extern const ParameterComments kBracketParameterComments;

// The family of a dialect text by exact comparison; nullptr for any other text.
const ControllerFamily* FindFamily(const std::string& dialect);

// The family whose main program begins with `firstLine`.
const ControllerFamily& FamilyOfMainHead(const std::string& firstLine);

// Whether a line is the return word that ends the coordinate sub-programs of one of the families;
// the words of all families, each once, joined by "、", for a message that names them.
bool IsReturnWord(const std::string& line);
std::string ReturnWordList();

// Every capital "O" replaced by "P" (a lower-case o stays).
std::string OToP(std::string text);

}  // namespace palvex::nc
