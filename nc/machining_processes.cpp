#include "nc/machining_processes.h"

#include "runtime/runtime_error.h"
#include "tooldb/workbook_places.h"

namespace palvex::nc {
namespace {

using namespace tooldb;

// Roughing process n uses slot 7 - n; the tool blocks run flank finishing, root finishing,
// flank roughing from column B, so the processes list them backwards.
const MachiningProcess kProcesses[kProcessCount] = {
    {"粗6", kRoughCoordinatesSheet, "Q8:S8", 3},
    {"粗5", kRoughCoordinatesSheet, "N8:P8", 3},
    {"粗4", kRoughCoordinatesSheet, "K8:M8", 3},
    {"粗3", kRoughCoordinatesSheet, "H8:J8", 3},
    {"粗2", kRoughCoordinatesSheet, "E8:G8", 3},
    {"粗1", kRoughCoordinatesSheet, "B8:D8", 3},
    {"エンドミル_歯面粗", kEndmilCoordinatesSheet, "N8:S8", 6},
    {"エンドミル_歯底仕上げ", kEndmilCoordinatesSheet, "H8:M8", 6},
    {"エンドミル_歯面仕上げ", kEndmilCoordinatesSheet, "B8:G8", 6},
    {"ディスクカッター_歯面粗", kCutterCoordinatesSheet, "N8:S8", 6},
    {"ディスクカッター_歯底仕上げ", kCutterCoordinatesSheet, "H8:M8", 6},
    {"ディスクカッター_歯面仕上げ", kCutterCoordinatesSheet, "B8:G8", 6},
    {"歯先面取り", kSemitopCoordinatesSheet, "B8:G8", 6},
};

}  // namespace

const MachiningProcess& ProcessByNumber(int16_t n) {
  if (n < 1 || n > kProcessCount) RaiseError(kErrSubscript);
  return kProcesses[n - 1];
}

int16_t ProcessNumberOf(const std::string& name) {
  for (int16_t n = 1; n <= kProcessCount; ++n)
    if (name == kProcesses[n - 1].name) return n;
  return 0;
}

}  // namespace palvex::nc
