#pragma once

// The yes/no options of the sheets and the models. A flag counts as set only when it holds
// exactly the first text; any other text is neither.
namespace palvex::PresenceFlag {
inline constexpr const char* kYes = "あり";
inline constexpr const char* kNo = "なし";
}  // namespace palvex::PresenceFlag
