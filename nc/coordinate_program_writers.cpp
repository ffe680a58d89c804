// The four forms of a coordinate sub-program: a header by dialect, one block of K rows a pass,
// a star line and the return word.
#include "host/application.h"
#include "layout/sheet_access.h"
#include "nc/controller_dialects.h"
#include "nc/coordinate_programs.h"
#include "nc/machining_processes.h"
#include "nc/nc_sheets.h"
#include "nc/nc_text.h"
#include "runtime/real.h"

namespace palvex::nc {
namespace {

ProgramFamily HeaderFamily(const std::string& dialect) {
  const ControllerDialectForm* form = FindDialect(dialect);
  return form ? form->family : ProgramFamily::MacroB;
}

// The program being written: its column, its pass rows and the pieces of its lines.
class CoordinateProgram {
 public:
  explicit CoordinateProgram(int16_t n)
      : s_(CoordinateState()),
        n_(static_cast<size_t>(n)),
        column_(layout::SheetByTab(layout::SheetId::wsCoordinatePrograms), 2 * s_.programCount) {}

  int16_t Passes() const { return s_.passCount[n_]; }
  double P1(int16_t i) const { return s_.coordFirst[n_][static_cast<size_t>(i)]; }
  double P2(int16_t i) const { return s_.coordSecond[n_][static_cast<size_t>(i)]; }
  double P3(int16_t i) const { return s_.coordThird[n_][static_cast<size_t>(i)]; }
  const CoordinateProgramState& State() const { return s_; }

  // Header in row 2 (and 3 for OSP), a star line; returns the first pass row.
  int32_t WriteHeader() {
    const std::string& number = s_.coordProgramNumber[n_];
    int32_t starRow = 3;
    switch (HeaderFamily(s_.coordDialect)) {
      case ProgramFamily::Siemens: Put(2, s_.commentLead + number); break;
      case ProgramFamily::Heidenhain: Put(2, number); break;
      case ProgramFamily::Osp:
        Put(2, "(" + number + ")");
        Put(3, "(" + s_.processHeaderText[n_] + ")");
        starRow = 4;
        break;
      case ProgramFamily::MacroB: Put(2, number + "(" + s_.processHeaderText[n_] + ")"); break;
    }
    Put(starRow, StarLine());
    return starRow + 2;
  }

  void WriteClosing(int32_t firstPassRow, int32_t rowsPerPass) {
    const int32_t row = firstPassRow + Passes() * rowsPerPass;
    Put(row, StarLine());
    Put(row + 1, s_.returnWord);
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
  // The operator's adjustment of a tip-chamfer pass, "+0.0", with its note. SIEMENS and HEIDENHAIN
  // read a bracket as arithmetic, so there the note goes behind ";" as their main programs write
  // comments; a bracket after the number would stop the controller.
  std::string ChamferAdjustment(const char* side) const {
    const std::string note = std::string("ADJUST SEMITOP ") + side;
    switch (HeaderFamily(s_.coordDialect)) {
      case ProgramFamily::Siemens: return "+0.0 ; (" + note + ")";
      case ProgramFamily::Heidenhain: return "+0.0 ;" + note;
      case ProgramFamily::Osp:
      case ProgramFamily::MacroB: break;
    }
    return "+0.0(" + note + ")";
  }
  // The last row of a pass block; only HEIDENHAIN marks it.
  void PutSeparator(int32_t row) {
    if (HeaderFamily(s_.coordDialect) == ProgramFamily::Heidenhain) Put(row, ";");
  }
  void Put(int32_t row, const std::string& line) { column_.Put(row, line); }

 private:
  std::string StarLine() const { return s_.commentLead + "(***********************************)"; }

  const CoordinateProgramState& s_;
  size_t n_;
  ProgramColumn column_;
};

// Writes header, passes and closing; `pass` writes the rows of one pass from its first row.
template <class PassRows>
void WriteProgram(int16_t n, int32_t rowsPerPass, PassRows pass) {
  RequireProcessNumber(n);
  CoordinateProgram program(n);
  const int32_t first = program.WriteHeader();
  for (int16_t i = 1; i <= program.Passes(); ++i) pass(program, i, first + (i - 1) * rowsPerPass);
  program.WriteClosing(first, rowsPerPass);
}

}  // namespace

void WriteRoughingProgram(int16_t n) {
  WriteProgram(n, 5, [](CoordinateProgram& p, int16_t i, int32_t r) {
    p.Put(r, p.FirstLine(i));
    p.Put(r + 1, p.SecondLine(i));
    p.Put(r + 2, p.ThirdLine(i));
    p.Put(r + 3, p.CallLine(3));
    p.PutSeparator(r + 4);
  });
}

void WriteFlankRoughRootProgram(int16_t n) {
  WriteProgram(n, 6, [](CoordinateProgram& p, int16_t i, int32_t r) {
    p.Put(r, p.FirstLine(i));
    p.Put(r + 1, p.SecondLine(i));
    p.Put(r + 2, p.ThirdLine(i));
    p.Put(r + 3, p.CallLine(1));
    p.Put(r + 4, p.CallLine(2));
    p.PutSeparator(r + 5);
  });
}

void WriteFlankFinishProgram(int16_t n) {
  WriteProgram(n, 7, [n](CoordinateProgram& p, int16_t i, int32_t r) {
    const CoordinateProgramState& s = p.State();
    if (n == 9) {
      p.Put(r, p.FirstLine(i));
      p.Put(r + 1, p.SecondLine(i) + p.FadingTerm(i, s.varPressureLeft));
      p.Put(r + 2, p.ThirdLine(i));
      p.Put(r + 3, p.CallLine(1));
      p.Put(r + 4, p.SecondLine(i) + p.FadingTerm(i, s.varPressureRight));
      p.Put(r + 5, p.CallLine(2));
      p.PutSeparator(r + 6);
    } else if (n == 12) {
      p.Put(r, p.FirstLine(i));
      p.Put(r + 1, p.SecondLine(i));
      p.Put(r + 2, p.ThirdLine(i) + p.FadingTerm(i, s.varPressureLeft) + "*2");
      p.Put(r + 3, p.CallLine(1));
      p.Put(r + 4, p.ThirdLine(i) + p.FadingTerm(i, s.varPressureRight) + "*2");
      p.Put(r + 5, p.CallLine(2));
      p.PutSeparator(r + 6);
    }
  });
}

void WriteTipChamferProgram(int16_t n) {
  WriteProgram(n, 7, [](CoordinateProgram& p, int16_t i, int32_t r) {
    p.Put(r, p.FirstLine(i));
    p.Put(r + 1, p.SecondLine(i));
    p.Put(r + 2, p.ThirdLine(i) + p.ChamferAdjustment("L"));
    p.Put(r + 3, p.CallLine(1));
    p.Put(r + 4, p.ThirdLine(i) + p.ChamferAdjustment("R"));
    p.Put(r + 5, p.CallLine(2));
    p.PutSeparator(r + 6);
  });
}

}  // namespace palvex::nc
