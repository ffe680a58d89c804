#include <functional>

#include "runtime/portable_math.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {

// Each function over its working range, the arguments drawn from the fixed sequence.
void DumpPortableMath(DumpWriter& out) {
  namespace P = vb::portable;
  struct Function {
    const char* name;
    std::function<double(double)> f;
    double lo, hi;
  };
  const Function functions[] = {
      {"Sin", P::Sin, -40, 40},
      {"Cos", P::Cos, -40, 40},
      {"Tan", P::Tan, -3.2, 3.2},
      {"Atan", P::Atan, -60, 60},
      {"Exp", P::Exp, -700, 700},
      {"Log", P::Log, 1e-6, 1e6},
      {"Pow 1.7", [](double x) { return P::Pow(x, 1.7); }, 0, 300},
      {"Pow 3", [](double x) { return P::Pow(x, 3); }, -1e3, 1e3},
      {"Atan2 -0.75", [](double x) { return P::Atan2(x, -0.75); }, -5, 5},
  };
  for (const Function& f : functions) {
    Sequence seq;
    for (int i = 0; i < 50000; ++i) {
      const double x = seq.Next(f.lo, f.hi);
      out.Case(std::string("math/") + f.name + "(" + HexText(x) + ")", [&] { return f.f(x); });
    }
  }
}

}  // namespace palvex::wordsize
