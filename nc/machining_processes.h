#pragma once
#include <cstdint>
#include <string>

#include "layout/machining_processes.h"

// The machining processes of the catalogue by their number 1..13, as the NC output counts them.
namespace palvex::nc {

inline constexpr int16_t kProcessCount = static_cast<int16_t>(layout::kMachiningProcessCount);
inline constexpr int16_t kProcessRowCount = static_cast<int16_t>(layout::kMaxProcessesPerProgram);

const layout::MachiningProcess& ProcessByNumber(int16_t n);
// The steps that take a process number from the workbook index their tables by it: any number
// but 1..13 stops the run with a message instead.
void RequireProcessNumber(int16_t n);
// 1..13 for one of the 13 names exactly as written, else 0.
int16_t ProcessNumberOf(const std::string& name);

}  // namespace palvex::nc
