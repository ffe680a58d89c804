#pragma once
#include <string>

// The messages of the hob rack and the tool sections. A message is its reason line, CR LF and
// its consequence or advice line; several share a consequence line.
namespace palvex::ProfileMessages {

inline constexpr const char* kLineBreak = "\r\n";
inline constexpr const char* kDrawingAbandoned = "描画を中止します。";
inline constexpr const char* kCorrectToolInput = "工具入力値を訂正してください。";

inline std::string Compose(const char* reason, const char* consequence) {
  return std::string(reason) + kLineBreak + consequence;
}

}  // namespace palvex::ProfileMessages
