#pragma once
#include <cstdint>

// The sheets and cells of the workbook that the database access, the machine configurations and
// the NC-program form address, by tab name, in one place.
namespace palvex::tooldb {

inline constexpr const char* kMenuSheet = "メニュー画面";
inline constexpr const char* kDbSettingsSheet = "DB連携保存";
inline constexpr const char* kAdjustmentSheet = "調整&NCプログラム出力";
inline constexpr const char* kCoordinateProgramsSheet = "座標情報NCﾌﾟﾛｸﾞﾗﾑ";
inline constexpr const char* kRoughCoordinatesSheet = "粗加工加工座標";
inline constexpr const char* kEndmilCoordinatesSheet = "ｴﾝﾄﾞﾐﾙ加工座標";
inline constexpr const char* kCutterCoordinatesSheet = "ﾃﾞｨｽｸｶｯﾀｰ加工座標";
inline constexpr const char* kSemitopCoordinatesSheet = "歯先面取り加工座標";

// Menu sheet: the two database files, the NC output folder, the configuration the menu opens.
inline constexpr const char* kToolDatabaseCell = "K24";
inline constexpr const char* kJobDatabaseCell = "K27";
inline constexpr const char* kOutputFolderCell = "R24";
inline constexpr const char* kMenuConfigNameCell = "AB24";

}  // namespace palvex::tooldb
