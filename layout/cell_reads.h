#pragma once
#include <cstdint>
#include <string>

#include "host/object_model.h"
#include "runtime/conversions.h"

// A cell's value as the host language converts it, for every reader of the workbook: a number
// by CDbl (an empty cell 0, a text that is no number error 13), a text by CStr.
namespace palvex::layout {

inline double NumberInCell(host::Worksheet& sheet, const char* address) {
  return vb::CDbl(sheet.Range(address)->GetValue());
}
inline double NumberInCell(host::Worksheet& sheet, int32_t row, int32_t column) {
  return vb::CDbl(sheet.Cells(row, column)->GetValue());
}
inline std::string TextInCell(host::Worksheet& sheet, const char* address) {
  return vb::CStr(sheet.Range(address)->GetValue());
}
inline std::string TextInCell(host::Worksheet& sheet, int32_t row, int32_t column) {
  return vb::CStr(sheet.Cells(row, column)->GetValue());
}

}  // namespace palvex::layout
