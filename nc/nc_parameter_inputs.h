#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the main-program writers read besides the form: the adjustment values and the tools of
// the processes, the chosen set of NC variable names, and a process name as its number.
namespace palvex::nc {

// The six variable-name sets of "DB連携保存": names in row 3, variable names from row 4 down.
inline constexpr int32_t kVariableSetFirstColumn = 26;  // Z
inline constexpr int32_t kVariableSetCount = 6;
inline constexpr int32_t kVariableSetHeaderRow = 3;

void ReadAdjustmentSheet();
// The set named in the form's kVariableNameSet; element i is row 4 + i of its column. A set that is not there,
// has no names or runs past the rows a 16-bit row number reaches raises an error naming it.
void ReadVariableNames(std::vector<std::string>& names);
// The writers use the first kVariableNamesUsed elements of a set but 10, 27 and 28: 0..9, 11..26
// and 29..33 (rows 4..13, 15..30 and 33..37). An empty or missing one would write a line without
// its variable, which the controller stops on. The first such row stops the creation with a
// message naming the set.
inline constexpr size_t kVariableNamesUsed = 34;
void RequireUsedVariableNames(const std::vector<std::string>& names, const std::string& setName);
// 1..13; 0 with the message "工程名称不良" for any other text.
int16_t ProcessNumberFromName(const std::string& name);

}  // namespace palvex::nc
