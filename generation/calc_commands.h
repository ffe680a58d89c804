#pragma once
#include <cstdint>
#include <string>

// The calculate commands of the generation sheets' tool columns with their input checks. A
// command fixes the tool column, the first columns of the tool's blocks and the head angle in the
// module state, runs its checks and hands the state to the driver by reference.
namespace palvex::generation {

struct CalcCommandsState {
  int16_t toolColumn = 0;
  int16_t resultColumn = 0;
  int16_t coordColumn = 0;
  int16_t headAngle = 0;
  int16_t bottomMode = 0;
  int16_t abortFlag = 0;
  std::string toolKindText;
};

CalcCommandsState& CalcCommands();

// Disk-cutter tools 1..3 on "ﾃﾞｨｽｸｶｯﾀｰ創成図" and end-mill tools 1..3 on "ｴﾝﾄﾞﾐﾙ創成図".
void RunCutterTool(int16_t tool);
void RunEndMillTool(int16_t tool);

// The tool rows of the active generation sheet are all filled.
void CheckToolDataComplete();
// The end mill of this column can cut the gear of "ホブ創成図".
void CheckEndMillForGear(int16_t column);

}  // namespace palvex::generation
