#pragma once
#include <cstdint>

#include "generation/roughing_sheets.h"
#include "nc/machining_processes.h"

// What the NC output's writers add to the machining processes: the form of each process's
// coordinate sub-program and how far down its coordinate table is read.
namespace palvex::nc {

enum class CoordinateProgramForm { Roughing, FlankRoughRoot, FlankFinish, TipChamfer };

CoordinateProgramForm ProgramFormOf(int16_t n);

inline constexpr const char* kToolKindEndMill = roughing::kToolKindEndMill;
inline constexpr const char* kToolKindDiskCutter = roughing::kToolKindDiskCutter;

}  // namespace palvex::nc
