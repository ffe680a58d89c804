// Writes the values of a fixed table of gears, hob profiles, tool shapes and runs, one a line,
// so that the dumps of the 32-bit and the 64-bit build can be compared byte for byte.
// Usage: wordsize_dump FILE
#include <cstdio>
#include <exception>

#include "tools/wordsize_dump/dump_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "w");
  if (!file) {
    std::perror(argv[1]);
    return 2;
  }
  namespace W = palvex::wordsize;
  W::DumpWriter out(file);
  try {
    for (auto table : {W::DumpPortableMath, W::DumpGears, W::DumpGearFormulas, W::DumpHobProfiles, W::DumpToolShapes,
                       W::DumpFinishingRuns, W::DumpTipChamferRun, W::DumpRoughingRuns,
                       W::DumpChartWindows, W::DumpHobDiagrams, W::DumpJobStore, W::DumpWorkbookInputs,
                       W::DumpNcNumberTexts})
      table(out);
  } catch (const std::exception& e) {
    std::fclose(file);
    std::fprintf(stderr, "wordsize_dump: %s\n", e.what());
    return 1;
  }
  if (std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("%lld values\n", static_cast<long long>(out.Lines()));
  return 0;
}
