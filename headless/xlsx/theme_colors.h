#pragma once
#include <cstdint>
#include <optional>

// The cell fills given by a theme colour and a tint, turned into the colour they show with the
// default Office theme, so that a saved .xlsx carries what the host displays.
namespace palvex::headless {

// `themeColor` as Interior.ThemeColor numbers it (1 background 1, 2 text 1, 3 background 2,
// 4 text 2, 5..10 accents 1..6); `tint` as TintAndShade (-1 darker .. 1 lighter). Returns the
// host colour (r + 256 g + 65536 b), nothing for a number that is no theme colour.
std::optional<int32_t> ThemeFillColor(int32_t themeColor, double tint);

}  // namespace palvex::headless
