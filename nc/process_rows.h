#pragma once
#include <cstdint>

// The ticked processes turned into process rows, and one row filled from the configuration
// shown on the form and from the per-process rows of "DB連携保存".
namespace palvex::nc {

void CollectChosenProcesses();
void FillProcessRow(int16_t k);

}  // namespace palvex::nc
