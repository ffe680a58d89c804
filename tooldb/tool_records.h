#pragma once
#include "tooldb/tool_tables.h"

// The record operations of the tool tables: a row of ENDMIL or DISK moved between the database
// and the controls of its form, every value as the text the control holds.
namespace palvex::tooldb {

// Writers, each in one transaction: a failure (a duplicate model, a refused value) is rolled
// back as a whole and reported with the database's description.
void AddToolRecord(const ToolTable& t);
void UpdateToolRecord(const ToolTable& t);
void DeleteToolRecord(const ToolTable& t);
// The stored row of the model box into the other boxes; the row must exist.
void ShowToolRecord(const ToolTable& t);
void ClearToolInputs(const ToolTable& t);
// The update of every non-key column, inside the caller's open transaction.
void ExecuteToolUpdate(const ToolTable& t);

void AddEndMill();
void ShowEndMill();
void ClearEndMillInputs();
void DeleteEndMill();
void UpdateEndMill();
void ExecuteEndMillUpdate();
void AddDiskCutter();
void ShowDiskCutter();
void ClearDiskCutterInputs();
void DeleteDiskCutter();
void UpdateDiskCutter();
void ExecuteDiskCutterUpdate();

}  // namespace palvex::tooldb
