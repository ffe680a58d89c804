#include "nc/nc_processes.h"

#include "nc/nc_sheets.h"

namespace palvex::nc {

const std::array<MachiningProcessInfo, kProcessCount + 1>& MachiningProcesses() {
  using F = CoordinateProgramForm;
  static const std::array<MachiningProcessInfo, kProcessCount + 1> table{{
      {"", "", 0, 0, F::Roughing},
      {"粗6", kRoughCoordinatesTab, 17, 300, F::Roughing},
      {"粗5", kRoughCoordinatesTab, 14, 300, F::Roughing},
      {"粗4", kRoughCoordinatesTab, 11, 300, F::Roughing},
      {"粗3", kRoughCoordinatesTab, 8, 300, F::Roughing},
      {"粗2", kRoughCoordinatesTab, 5, 300, F::Roughing},
      {"粗1", kRoughCoordinatesTab, 2, 300, F::Roughing},
      {"エンドミル_歯面粗", kEndmilCoordinatesTab, 14, 100, F::FlankRoughRoot},
      {"エンドミル_歯底仕上げ", kEndmilCoordinatesTab, 8, 100, F::FlankRoughRoot},
      {"エンドミル_歯面仕上げ", kEndmilCoordinatesTab, 2, 100, F::FlankFinish},
      {"ディスクカッター_歯面粗", kCutterCoordinatesTab, 14, 100, F::FlankRoughRoot},
      {"ディスクカッター_歯底仕上げ", kCutterCoordinatesTab, 8, 100, F::FlankRoughRoot},
      {"ディスクカッター_歯面仕上げ", kCutterCoordinatesTab, 2, 100, F::FlankFinish},
      {"歯先面取り", kSemitopCoordinatesTab, 2, 100, F::TipChamfer},
  }};
  return table;
}

int16_t ProcessNumberOf(const std::string& name) {
  const auto& table = MachiningProcesses();
  for (int16_t n = 1; n <= kProcessCount; ++n)
    if (name == table[static_cast<size_t>(n)].name) return n;
  return 0;
}

}  // namespace palvex::nc
