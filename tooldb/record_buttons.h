#pragma once
#include <functional>
#include <string>

// The four record buttons that the tool forms and the NC-program form's configuration page share:
// once the record check has said whether the key in the form's box names a stored record, each
// button explains, asks or runs its record operation. The messages name the key as the form
// labels it.
namespace palvex::tooldb {

struct RecordOperations {
  std::string keyLabel;  // "名称・型式", "設備（設定）リスト"
  std::function<void()> show, add, update, remove, clearInputs;
};

void LoadRecordStep(const RecordOperations& record, bool absent);
void AddRecordStep(const RecordOperations& record, bool absent);
void UpdateRecordStep(const RecordOperations& record, const std::string& key, bool absent);
void DeleteRecordStep(const RecordOperations& record, const std::string& key, bool absent);

}  // namespace palvex::tooldb
