#pragma once
#include <string>

// The machine configurations of POST_PROGRAM and the NC-program form's controls, which hold
// the configuration shown while the form is open.
namespace palvex::tooldb {

inline constexpr const char* kSiemensDialect = "SIEMENS";

void FillPostConfigList();
bool PostNameExists(const std::string& name);

void ShowPostConfig();
void ClearPostConfigInputs();
// The six update statements; runs inside the caller's open connection and transaction.
void ExecutePostConfigUpdate();

void AddPostConfig();
void UpdatePostConfig();
void DeletePostConfig();

}  // namespace palvex::tooldb
