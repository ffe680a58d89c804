#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The coordinate sub-programs: one program per process whose coordinate table holds passes, one
// column each of "座標情報NCﾌﾟﾛｸﾞﾗﾑ", in the dialect chosen on the NC-program form.
namespace palvex::nc {

// What the run takes from NcProgramForm.
struct CoordinateProgramInputs {
  std::string coordDialect;                        // the form's kControllerDialect
  std::array<std::string, 14> coordProgramNumber;  // [1..13]: kCoordProgramNumbers as typed
  std::array<std::string, 11> processProgramText;  // [2..10]: kProgramNumbers as typed
};

inline constexpr int16_t kMaxPasses = 300;

// Module state of the coordinate output; a run overwrites what it reads, the rest stays.
struct CoordinateProgramState {
  std::array<int16_t, 14> passCount{};
  std::array<std::array<double, kMaxPasses + 1>, 14> coordFirst{}, coordSecond{}, coordThird{};
  std::array<std::string, 14> coordProgramNumber;
  std::array<std::string, 14> processHeaderText;
  std::array<std::string, 11> processProgramNumber;
  std::string gearHand;
  std::array<std::string, 4> callSlot;  // 1 left flank, 2 right flank, 3 roughing
  std::string coordDialect;
  int16_t programCount = 0;
  std::string callWord, callClose, returnWord, commentLead;
  std::string varFirst, varSecond, varThird, varPressureLeft, varPressureRight;
};
CoordinateProgramState& CoordinateState();

// Fewer than 27 names, a gap or text in a counted coordinate row, or more passes than the
// program can read end the run with a message before the sheet is touched (NcRunStopped).
void CreateCoordinatePrograms(const CoordinateProgramInputs& inputs, const std::vector<std::string>& variableNames);
void WriteCoordinatePrograms(const CoordinateProgramInputs& inputs);
void CollectCoordinateTables(const CoordinateProgramInputs& inputs);
void CountRoughingRows(const std::string& sheetName, int16_t column, int16_t n);
void CountCoordinateRows(const std::string& sheetName, int16_t column, int16_t n);
void WriteProcessProgram(int16_t n);

// The four program forms; each writes column 2 * programCount of the sheet.
void WriteRoughingProgram(int16_t n);
void WriteFlankRoughRootProgram(int16_t n);
void WriteFlankFinishProgram(int16_t n);
void WriteTipChamferProgram(int16_t n);

}  // namespace palvex::nc
