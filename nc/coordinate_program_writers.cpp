// The four forms of a coordinate sub-program: the family's header, one block of K lines a pass,
// a star line and the return word.
#include "host/application.h"
#include "layout/sheet_access.h"
#include "nc/controller_families.h"
#include "nc/coordinate_programs.h"
#include "nc/machining_processes.h"
#include "nc/nc_sheets.h"
#include "nc/nc_text.h"
#include "runtime/real.h"

namespace palvex::nc {
namespace {

// A dialect that no family knows writes the FANUC MELDAS form, with the words of the previous
// run (the state keeps them).
const ControllerFamily& FamilyOrFanucMeldas(const std::string& dialect) {
  const ControllerFamily* family = FindFamily(dialect);
  return family ? *family : kFanucMeldasFamily;
}

// The program being written: its column, its passes and the pieces of its lines.
class CoordinateProgram {
 public:
  explicit CoordinateProgram(int16_t n)
      : s_(CoordinateState()),
        family_(FamilyOrFanucMeldas(s_.coordDialect)),
        n_(static_cast<size_t>(n)),
        out_(layout::SheetByTab(layout::SheetId::wsCoordinatePrograms), 2 * s_.programCount, kCoordinateHeaderRow - 1) {}

  int16_t Passes() const { return s_.passCount[n_]; }
  double P1(int16_t i) const { return s_.coordFirst[n_][static_cast<size_t>(i)]; }
  double P2(int16_t i) const { return s_.coordSecond[n_][static_cast<size_t>(i)]; }
  double P3(int16_t i) const { return s_.coordThird[n_][static_cast<size_t>(i)]; }
  const CoordinateProgramState& State() const { return s_; }
  ProgramLines& Out() { return out_; }

  // The header lines, a star line and a blank row before the first pass.
  void WriteHeader() {
    for (const ControllerFamily::HeaderLine line : family_.subProgramHeader)
      if (line) out_.Line(line(s_.coordProgramNumber[n_], s_.processHeaderText[n_]));
    out_.Line(StarLine());
    out_.Blank();
  }

  void WriteClosing() {
    out_.Line(StarLine());
    out_.Line(s_.returnWord);
  }

  std::string ValueLine(const std::string& name, double x) const { return name + " =" + Fixed(x, "0.0000"); }
  // The three values of pass i; the third column is written doubled.
  std::string FirstLine(int16_t i) const { return ValueLine(s_.varFirst, P1(i)); }
  std::string SecondLine(int16_t i) const { return ValueLine(s_.varSecond, P2(i)); }
  std::string ThirdLine(int16_t i) const {
    const Real doubled = Real(2) * Real(P3(i));
    return ValueLine(s_.varThird, doubled.Value());
  }
  std::string CallLine(int slot) const { return s_.callWord + s_.callSlot[static_cast<size_t>(slot)] + s_.callClose; }
  // The share of the pressure-angle adjustment at pass i: all of it at the first pass, none at
  // the last. A single pass takes the whole adjustment rather than dividing by zero.
  std::string FadingTerm(int16_t i, const std::string& name) const {
    const int16_t n = Passes();
    const int32_t numerator = n == 1 ? 1 : n - i;
    const int32_t denominator = n == 1 ? 1 : n - 1;
    return "+" + IntText(numerator) + "/" + IntText(denominator) + "*" + name;
  }
  // The operator's adjustment of a tip-chamfer pass, "+0.0", with its note in the family's
  // comment spelling: where a bracket would be read as arithmetic, the note stands behind ";".
  std::string ChamferAdjustment(const char* side) const {
    return "+0.0" + family_.comment(std::string("ADJUST SEMITOP ") + side);
  }
  // The last row of a pass block.
  void PassSeparator() { out_.Separator(family_.separator); }

 private:
  std::string StarLine() const { return s_.commentLead + "(***********************************)"; }

  const CoordinateProgramState& s_;
  const ControllerFamily& family_;
  size_t n_;
  ProgramLines out_;
};

// Writes header, passes and closing; `pass` writes the lines of one pass.
template <class PassLines>
void WriteProgram(int16_t n, PassLines pass) {
  RequireProcessNumber(n);
  CoordinateProgram program(n);
  program.WriteHeader();
  for (int16_t i = 1; i <= program.Passes(); ++i) pass(program, i, program.Out());
  program.WriteClosing();
}

}  // namespace

void WriteRoughingProgram(int16_t n) {
  WriteProgram(n, [](CoordinateProgram& p, int16_t i, ProgramLines& out) {
    out.Line(p.FirstLine(i));
    out.Line(p.SecondLine(i));
    out.Line(p.ThirdLine(i));
    out.Line(p.CallLine(3));
    p.PassSeparator();
  });
}

void WriteFlankRoughRootProgram(int16_t n) {
  WriteProgram(n, [](CoordinateProgram& p, int16_t i, ProgramLines& out) {
    out.Line(p.FirstLine(i));
    out.Line(p.SecondLine(i));
    out.Line(p.ThirdLine(i));
    out.Line(p.CallLine(1));
    out.Line(p.CallLine(2));
    p.PassSeparator();
  });
}

void WriteFlankFinishProgram(int16_t n) {
  WriteProgram(n, [n](CoordinateProgram& p, int16_t i, ProgramLines& out) {
    const CoordinateProgramState& s = p.State();
    if (n == 9) {
      out.Line(p.FirstLine(i));
      out.Line(p.SecondLine(i) + p.FadingTerm(i, s.varPressureLeft));
      out.Line(p.ThirdLine(i));
      out.Line(p.CallLine(1));
      out.Line(p.SecondLine(i) + p.FadingTerm(i, s.varPressureRight));
      out.Line(p.CallLine(2));
      p.PassSeparator();
    } else if (n == 12) {
      out.Line(p.FirstLine(i));
      out.Line(p.SecondLine(i));
      out.Line(p.ThirdLine(i) + p.FadingTerm(i, s.varPressureLeft) + "*2");
      out.Line(p.CallLine(1));
      out.Line(p.ThirdLine(i) + p.FadingTerm(i, s.varPressureRight) + "*2");
      out.Line(p.CallLine(2));
      p.PassSeparator();
    } else {
      // Another process has no flank-finishing pass: its seven rows stay empty.
      for (int j = 0; j < 7; ++j) out.Blank();
    }
  });
}

void WriteTipChamferProgram(int16_t n) {
  WriteProgram(n, [](CoordinateProgram& p, int16_t i, ProgramLines& out) {
    out.Line(p.FirstLine(i));
    out.Line(p.SecondLine(i));
    out.Line(p.ThirdLine(i) + p.ChamferAdjustment("L"));
    out.Line(p.CallLine(1));
    out.Line(p.ThirdLine(i) + p.ChamferAdjustment("R"));
    out.Line(p.CallLine(2));
    p.PassSeparator();
  });
}

}  // namespace palvex::nc
