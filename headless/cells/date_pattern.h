#pragma once
#include <optional>
#include <string>

namespace palvex::headless {

// A date serial shown through a cell's date format, as the host shows it: "yyyy/m/d" gives
// "2024/1/2", "yyyy/m/d h:mm:ss" gives "2024/1/2 9:05:00". The pattern's tokens are yyyy, yy,
// m and mm (the month, or the minutes right after an hour or before seconds), d, dd, h, hh, s
// and ss; any other character stands as it is. Nothing when the pattern is not a date pattern.
std::optional<std::string> FormatDatePattern(double serial, const std::string& pattern);

}  // namespace palvex::headless
