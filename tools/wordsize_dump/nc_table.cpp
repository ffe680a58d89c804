#include <string>

#include "nc/nc_text.h"
#include "runtime/real.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {

// The NC programs carry their numbers as text: the fixed formats of the writers, over values
// drawn across the magnitudes of coordinates and adjustments, and the doubled third value of a
// pass, must give the same characters in both word sizes.
void DumpNcNumberTexts(DumpWriter& out) {
  Sequence seq;
  const char* patterns[] = {"0", "0.0", "0.000", "0.0000"};
  for (int i = 0; i < 2000; ++i) {
    const double scale = i % 4 == 0 ? 0.001 : i % 4 == 1 ? 1 : i % 4 == 2 ? 100 : 100000;
    const double x = seq.Next(-1, 1) * scale;
    const std::string key = "nc/text/" + std::to_string(i);
    for (const char* pattern : patterns) out.Case(key + "/" + pattern, [&] { return Value(nc::Fixed(x, pattern)); });
    out.Case(key + "/doubled", [&] {
      const Real doubled = Real(2) * Real(x);
      return Value(nc::Fixed(doubled.Value(), "0.0000"));
    });
  }
  for (double x : {2.00005, -0.00005, 0.00005, -0.0, 0.5, 1.5, 2.5, 1e15, -1e15})
    for (const char* pattern : patterns)
      out.Case("nc/text/edge/" + HexText(x) + "/" + pattern, [&] { return Value(nc::Fixed(x, pattern)); });
}

}  // namespace palvex::wordsize
