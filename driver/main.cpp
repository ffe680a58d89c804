// palvex: plays a scenario on the headless workbook with the library of this word size.
#include <clocale>
#include <filesystem>
#include <iostream>

#include "driver/scenario_file.h"
#include "driver/scenario_runner.h"
#include "headless/host_session.h"
#include "runtime/runtime_error.h"

namespace {

int Usage() {
  std::cerr << "usage: palvex run SCENARIO [--out DIR]\n";
  return 2;
}

}  // namespace

// Returns 2 for a wrong command line or a scenario that cannot be read, 1 for an error while
// setting up or playing it, and otherwise the runner's own code.
int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace palvex;
  // The process runs under the user's locale, as the real host's does; numbers must not follow it.
  std::setlocale(LC_ALL, "");
  // The count is tested first, so argv[1] and argv[2] are known to exist.
  if (argc < 3 || std::string(argv[1]) != "run") return Usage();
  const std::string scenarioPath = argv[2];
  std::string output = "out";
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    // With no folder after it, --out ends in the usage text. Given twice, the last one counts.
    if (a == "--out" && i + 1 < argc) output = argv[++i];
    else return Usage();
  }

  std::vector<driver::Step> steps;
  try {
    // The whole scenario is read and checked before the output folder is made or the session
    // started, so a mistyped line leaves nothing behind.
    steps = driver::ReadScenarioFile(scenarioPath);
  } catch (const driver::ScenarioError& e) {
    std::cerr << e.File() << ":" << e.Line() << ": " << e.Reason() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "palvex: " << e.what() << "\n";
    return 2;
  }

  try {
    fs::create_directories(output);
    // canonical fails on a path that does not exist, so the folder is created first.
    const std::string outFolder = fs::canonical(output).string();
    headless::HostSessionOptions options;
    options.workbookFolder = outFolder;
    options.loadLibrary = true;
    headless::HostSession session(options);
    std::cout << "palvex: " << scenarioPath << " with " << options.libraryPath << " (" << sizeof(void*) * 8
              << "-bit), output in " << outFolder << "\n";
    session.Start();
    driver::ScenarioRunner runner(session, std::move(steps),
                                  {fs::absolute(scenarioPath).parent_path().string(), outFolder}, std::cout);
    const int code = runner.Run();
    session.Stop();
    return code;
  } catch (const RuntimeError& e) {
    std::cerr << "palvex: " << e.Description() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "palvex: " << e.what() << "\n";
  }
  return 1;
}
