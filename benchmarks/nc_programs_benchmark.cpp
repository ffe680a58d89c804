// The NC programs of a job in each controller family: the coordinate sub-programs of all 13
// processes (60 passes each) and a main program of 12 process rows with the sub-programs copied in.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "headless/test_host.h"
#include "nc/main_program.h"
#include "nc/nc_processes.h"
#include "nc/nc_sheets.h"
#include "layout/sheets.h"

namespace {

namespace nc = palvex::nc;
using palvex::Value;

// The headless host and the inputs of CreateMainProgram, filled once by the constructor. The
// dialect is left open: the benchmark sets it in both input structs before the first pass.
struct NcJob {
  palvex::headless::TestHost host;
  std::vector<std::string> names;
  nc::CoordinateProgramInputs coordinates;
  nc::MainProgramInputs main;

  NcJob() {
    using palvex::layout::SheetId;
    using palvex::layout::TabName;
    const char* settings = TabName(SheetId::wsDbSettings);
    for (SheetId id : {SheetId::wsRoughCoordinates, SheetId::wsEndmilCoordinates, SheetId::wsCutterCoordinates,
                       SheetId::wsSemitopCoordinates, SheetId::wsDbSettings, SheetId::wsAdjustment})
      host.Sheet(TabName(id)).Unprotect();
    host.SetCell(TabName(SheetId::wsAdjustment), nc::kGearHandCell, Value("RH"));
    for (int16_t n = 1; n <= nc::kProcessCount; ++n) {
      const auto& p = nc::ProcessByNumber(n);
      palvex::host::Worksheet& sheet = host.Sheet(TabName(p.coordinateSheet));
      // Sixty rows of three columns, from row 8 and the process's first column. The factor j + n
      // makes the values differ by process: for n = 2 the first row holds 0.002, 0.003 and 0.004.
      for (int32_t i = 0; i < 60; ++i)
        for (int32_t j = 0; j < 3; ++j) sheet.Cells(8 + i, p.firstColumn + j)->SetValue(Value(0.001 * (i + 1) * (j + n)));
      // Processes 10 to 12 get the disk cutter, the others the end mill. The kind goes both to the
      // settings sheet and to main.tools, and the two must agree.
      const bool disk = n >= 10 && n <= 12;
      host.Sheet(settings).Cells(n + 3, 11)->SetValue(Value("TOOL " + std::to_string(n)));
      host.Sheet(settings).Cells(n + 3, 12)->SetValue(Value(disk ? nc::kToolKindDiskCutter : nc::kToolKindEndMill));
      // Process 3 gets O2003. The main program's inputs take the same text, so both sides name the
      // same sub-program. The arrays are indexed by the process number itself, from 1.
      coordinates.coordProgramNumber[static_cast<size_t>(n)] = "O" + std::to_string(2000 + n);
      main.processCoordProgram[static_cast<size_t>(n)] = coordinates.coordProgramNumber[static_cast<size_t>(n)];
      main.tools.processToolText[static_cast<size_t>(n)] = "TOOL " + std::to_string(n);
      main.tools.processToolKind[static_cast<size_t>(n)] = disk ? nc::kToolKindDiskCutter : nc::kToolKindEndMill;
      main.tools.processCutterDiameter[static_cast<size_t>(n)] = "100";
      main.tools.processTiltAngle[static_cast<size_t>(n)] = "12.5";
      // A process above 12 has coordinates and a tool but no row in the main program.
      if (n <= 12) main.rows.push_back({n, "T" + std::to_string(n), "H" + std::to_string(n), "800", "150"});
    }
    // Gives O9012 for k = 2 up to O9020 for k = 10.
    for (size_t k = 2; k <= 10; ++k) coordinates.processProgramText[k] = "O90" + std::to_string(k + 10);
    for (int e = 0; e <= 33; ++e) names.push_back("#" + std::to_string(500 + e));
    main.mainProgramNumber = "O1000";
    main.programComment = "BENCH";
    // The empty first element makes the index match the number: pp[1] is O9001.
    main.pp = {"", "O9001", "O9002", "O9003", "O9004", "O9005", "O9006"};
    main.integratedOutput = -1;
    main.parameters.teethCount = 30;
  }
};

void BM_NcProgramsOfAllProcesses(benchmark::State& state, const char* dialect) {
  NcJob job;
  job.coordinates.coordDialect = dialect;
  job.main.currentDialect = dialect;
  bool made = true;
  // The call stands left of && so that it runs in every pass; after a failure, the reverse order
  // would skip it and time empty passes.
  for (auto _ : state) made = nc::CreateMainProgram(job.names, job.coordinates, [&job] { return job.main; }) && made;
  if (!made || !job.host.Boxes().empty()) state.SkipWithError("the programs were not created");
}

}  // namespace

BENCHMARK_CAPTURE(BM_NcProgramsOfAllProcesses, FanucMeldas, "FANUC MELDAS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NcProgramsOfAllProcesses, Kashifuji, "Kashifuji")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NcProgramsOfAllProcesses, Osp, "OSP")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NcProgramsOfAllProcesses, Siemens, "SIEMENS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NcProgramsOfAllProcesses, Heidenhain, "HEIDENHAIN")->Unit(benchmark::kMillisecond);
