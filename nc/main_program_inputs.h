#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Everything a main-program writer reads, gathered from NcProgramForm and the module state of
// the NC-program assembly before it runs, so the writers depend on no form.
namespace palvex::nc {

// The parameter block read from "調整&NCプログラム出力" (cells in the comments).
struct NcParameterValues {
  int16_t teethCount = 0;                  // O5
  double outsideDiameter = 0;              // O10
  double gearLead = 0;                     // O15
  double zPositionPlus = 0;                // C7
  double zPositionMinus = 0;               // C8
  double xAdjustCoefficient = 0;           // O23
  double yAdjustCoefficient = 0;           // O24
  double crowningRadiusLeft = 0;           // G15
  double crowningXAdjustLeft = 0;          // G16
  double crowningRadiusRight = 0;          // G17
  double crowningXAdjustRight = 0;         // G18
  double leadLeft = 0;                     // G19
  double leadCAdjustLeft = 0;              // G20
  double leadRight = 0;                    // G21
  double leadCAdjustRight = 0;             // G22
  double pressureAngleAdjustLeft = 0;      // G25
  double pressureAngleAdjustRight = 0;     // G26
  double helixAngle = 0;                   // O8
};

// Texts per process number n = 1..13 (index 0 stays empty), from "DB連携保存" K, L, O, P.
struct ProcessToolTables {
  std::array<std::string, 14> processToolText;
  std::array<std::string, 14> processToolKind;
  std::array<std::string, 14> processCutterDiameter;
  std::array<std::string, 14> processTiltAngle;
};

// One visible process row k of the form, as typed.
struct ProcessRowInput {
  int16_t rowProcessNumber = 0;  // ProcessNumberFromName of the row's ComboBox k; 0 for none
  std::string rowToolNumber;     // TextBox k
  std::string rowOffsetNumber;   // TextBox k+12
  std::string rowSpeed;          // TextBox k+24
  std::string rowFeed;           // TextBox k+36
};

struct MainProgramInputs {
  std::string currentDialect;               // ComboBox16
  int16_t integratedOutput = 0;             // CheckBox_integrat: -1 or 0
  std::string mainProgramNumber;            // TextBox_MP
  std::string programComment;               // TextBox_PC
  std::array<std::string, 7> pp;            // [1..6]: TextBox_PP1..TextBox_PP6 as typed
  std::array<std::string, 16> processCoordProgram;  // [1..13]: TextBox_C1..TextBox_C13 as typed
  std::string subProgramExtension;          // ComboBox15
  std::vector<ProcessRowInput> rows;        // the visible rows 1..processRowCount, in order
  NcParameterValues parameters;
  ProcessToolTables tools;
  std::vector<std::string> variableNames;   // element e = row 4 + e of the chosen set
};

// The row tables of one run, 1..processRowCount, as the writers print them.
struct ProcessRowTables {
  int16_t processRowCount = 0;
  std::array<std::string, 14> rowToolText;
  std::array<std::string, 13> rowToolKind, rowCutterDiameter, rowTiltAngle, rowCoordProgram, rowToolNumber,
      rowOffsetNumber, rowSpeed, rowFeed;
};

}  // namespace palvex::nc
