#pragma once
#include <cstdint>
#include <string>

#include "generation/roughing_sheets.h"
#include "layout/machining_processes.h"

// What the NC output adds to the catalogue's machining processes: the form of each process's
// coordinate sub-program and how far down its coordinate table is read.
namespace palvex::nc {

inline constexpr int16_t kProcessCount = static_cast<int16_t>(layout::kMachiningProcessCount);

enum class CoordinateProgramForm { Roughing, FlankRoughRoot, FlankFinish, TipChamfer };

// Process n = 1..13 of the catalogue.
const layout::MachiningProcess& Process(int16_t n);
CoordinateProgramForm ProgramFormOf(int16_t n);
// The last row a count of the process's pass rows reaches: roughing tables hold up to 293
// passes, the others up to 93.
int16_t LastCountedRow(int16_t n);

// 1..13 by exact comparison, 0 for any other text.
int16_t ProcessNumberOf(const std::string& name);

inline constexpr const char* kToolKindEndMill = roughing::kToolKindEndMill;
inline constexpr const char* kToolKindDiskCutter = roughing::kToolKindDiskCutter;

}  // namespace palvex::nc
