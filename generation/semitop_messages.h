#pragma once

// The messages of the tip-chamfer run's checks; each is followed by CR LF and "計算を中止します。".
namespace palvex::generation {

inline constexpr const char* kChamferStartAboveOutside = "面取り発生径が外径より大きいです。";
inline constexpr const char* kChamferStartBelowRoot = "面取り発生径が歯底径より小さいです。";
inline constexpr const char* kChamferAngleNotAboveHob = "面取り圧力角がホブ圧力角より小さいです。";
// No involute reaches a diameter inside the base circle, so no chamfer can start there.
inline constexpr const char* kChamferStartBelowBase = "面取り発生径が基礎円径より小さいです。";
// The halving of the chamfer depth met its bound without reaching the diameter.
inline constexpr const char* kChamferDepthNotFound = "面取り発生径に合う面取り深さが見つかりません。";

}  // namespace palvex::generation
