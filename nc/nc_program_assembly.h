#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "runtime/reset_registry.h"

// What one NC-program run keeps between its steps: texts per process (1..13) and per form row
// (1..12), the ticked processes, the switches taken from the form, and the parameter-block
// values of the adjustment sheet. Index 0 of every array stays empty; the arrays keep their
// index ranges through the program-wide reset, which only empties them.
namespace palvex::nc {

struct NcProgramAssemblyState {
  std::array<std::string, 14> processToolText;
  std::array<std::string, 14> processToolKind;
  std::array<std::string, 14> processCutterDiameter;
  std::array<std::string, 14> processTiltAngle;
  std::array<std::string, 16> processCoordProgram;
  std::array<std::string, 14> rowToolText;
  std::array<std::string, 13> rowToolKind;
  std::array<std::string, 13> rowCutterDiameter;
  std::array<std::string, 13> rowTiltAngle;
  std::array<std::string, 13> rowCoordProgram;
  std::array<std::string, 13> rowToolNumber;
  std::array<std::string, 13> rowOffsetNumber;
  std::array<std::string, 13> rowSpeed;
  std::array<std::string, 13> rowFeed;
  std::array<std::string, 16> chosenProcesses;
  int16_t chosenCount = 0;
  int16_t suppressProcessEvents = 0;  // -1: the process change handlers do nothing
  std::string currentDialect;
  int16_t integratedOutput = 0;  // -1 / 0

  // Parameter block, from "調整&NCプログラム出力".
  int16_t teethCount = 0;
  double outsideDiameter = 0;
  double gearLead = 0;
  double zPositionPlus = 0;
  double zPositionMinus = 0;
  double xAdjustCoefficient = 0;
  double yAdjustCoefficient = 0;
  double crowningRadiusLeft = 0;
  double crowningXAdjustLeft = 0;
  double crowningRadiusRight = 0;
  double crowningXAdjustRight = 0;
  double leadLeft = 0;
  double leadCAdjustLeft = 0;
  double leadRight = 0;
  double leadCAdjustRight = 0;
  double pressureAngleAdjustLeft = 0;
  double pressureAngleAdjustRight = 0;
  double helixAngle = 0;
};

NcProgramAssemblyState& NcProgramAssembly();

}  // namespace palvex::nc
