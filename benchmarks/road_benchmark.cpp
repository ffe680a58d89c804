// The five roads from open to close, each played as the driver plays it: once without the
// .xlsx save and the chart pictures (the compute part), once whole. The checks' print steps are
// left out of both: they are the comparison's, not the user's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "driver/scenario_file.h"
#include "driver/scenario_runner.h"
#include "headless/host_session.h"
#include "runtime/reset_registry.h"

namespace {

namespace fs = std::filesystem;
using palvex::driver::Step;

const char* const kRoads[] = {"road-fanuc-meldas", "road-kashifuji", "road-osp", "road-siemens", "road-heidenhain"};

std::string Examples() { return std::string(PALVEX_SOURCE_DIR) + "/examples"; }

std::vector<Step> RoadSteps(const std::string& road, bool whole) {
  std::vector<Step> kept;
  for (Step& s : palvex::driver::ReadScenarioFile(Examples() + "/" + road + ".scenario")) {
    if (s.verb == "print") continue;
    if (!whole && (s.verb == "save" || s.verb == "charts")) continue;
    kept.push_back(std::move(s));
  }
  return kept;
}

void BM_Road(benchmark::State& state, const char* road, bool whole) {
  const std::vector<Step> steps = RoadSteps(road, whole);
  const fs::path out = fs::temp_directory_path() / ("palvex-road-benchmark-" + std::string(road));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    fs::create_directories(out);
    palvex::ResetRegistry::ResetAll();
    state.ResumeTiming();
    palvex::headless::HostSessionOptions options;
    options.workbookFolder = out.string();
    palvex::headless::HostSession session(options);
    session.Start();
    std::ostringstream report;
    palvex::driver::ScenarioRunner runner(session, steps, {Examples(), out.string()}, report);
    if (runner.Run() != 0) {
      state.SkipWithError(("the road failed:\n" + report.str().substr(0, 2000)).c_str());
      break;
    }
    session.Stop();
  }
  fs::remove_all(out);
}

void RegisterRoads() {
  for (const char* road : kRoads) {
    benchmark::RegisterBenchmark((std::string("BM_RoadCompute/") + road).c_str(), BM_Road, road, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_RoadWhole/") + road).c_str(), BM_Road, road, true)
        ->Unit(benchmark::kMillisecond);
  }
}

const int kRegistered = (RegisterRoads(), 0);

}  // namespace
