#pragma once
#include "tooldb/tool_tables.h"

// The copy of the tool that a record form shows into the chosen tool slot of the active sheet.
namespace palvex::tooldb {

// A sheet that the form does not serve, no slot chosen, or a slot name that no slot of the sheet
// carries, is told in a message and changes nothing. On the roughing sheet events are off and the sheet is
// unprotected for the writes and the marking, and both are restored on every way out.
void TransferTool(const ToolTable& t);
void TransferEndMill();
void TransferDiskCutter();

}  // namespace palvex::tooldb
