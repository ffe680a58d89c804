#pragma once

// The yes/no options of the sheets; a flag counts as set only when it is exactly kPresent.
namespace palvex::PresenceFlag {
inline constexpr const char* kPresent = "あり";
inline constexpr const char* kAbsent = "なし";
}  // namespace palvex::PresenceFlag
