#pragma once
#include <string>
#include <vector>

// The job store's texts: messages, questions and their title, each written once.
namespace palvex::jobstore::messages {

inline constexpr const char* kLineBreak = "\r\n";
inline constexpr const char* kConfirmTitle = "確認";
inline constexpr const char* kProcessStopped = "処理を中止します。";
inline constexpr const char* kProcessInterrupted = "処理を中断します";

// The save.
inline constexpr const char* kChangedSuffix = "が変更されています。";
inline constexpr const char* kContinueSaving = "保存を継続しますか？";
inline constexpr const char* kUpdateTimeMismatch = "更新日時が不整合です。";
inline constexpr const char* kContactOnError = "エラーが発生しました鴫岡へ不具合内容を連絡してください";
inline std::string NoSuchId(const std::string& id) { return "ID : " + id + " は存在しません。" + kLineBreak + kProcessStopped; }
inline std::string Updated(const std::string& id) { return "データベースにID" + id + "を更新しました。"; }
inline std::string Added(const std::string& id) { return "データベースに未登録のデータを、ID" + id + "として追加しました。"; }
// The list format cannot carry a "," inside a value, and an error value has no text form.
inline std::string CommaInCell(const std::string& tab, const std::string& address) {
  return "「" + tab + "」の " + address + " に「,」が含まれているため保存できません。" + kLineBreak + kProcessStopped;
}
inline std::string ErrorValueInCell(const std::string& tab, const std::string& address) {
  return "「" + tab + "」の " + address + " がエラー値のため保存できません。" + kLineBreak + kProcessStopped;
}
// Another user or program holds the job database past the wait for its lock.
inline std::string DatabaseBusy(const char* outcome) {
  return std::string("ジョブデータベースは他のユーザーまたはプログラムが使用中です。") + kLineBreak + outcome;
}
inline constexpr const char* kNothingSaved = "データは保存されていません。";
inline constexpr const char* kSavedButNotListed = "データベースへの保存は完了しましたが、その後の処理でエラーが発生しました。";

// The list, the delete and the load.
inline constexpr const char* kEmptyDatabase = "空のデータベースです。";
inline std::string SelectDataRow() { return std::string("データのある行を選択してください。") + kLineBreak + kProcessStopped; }
inline std::string ConfirmDelete(const std::string& id) {
  return "ID : " + id + "を削除しようとしています。" + kLineBreak + "削除しても本当に大丈夫ですか？";
}
inline std::string Deleting(const std::string& id) { return "ID : " + id + "を削除します。"; }
inline std::string TooManyStoredJobs(const std::string& stored, const std::string& most) {
  return "保管データが " + stored + " 件あり、一覧に表示できる " + most + " 件を超えています。" + kLineBreak +
         kProcessStopped;
}
// The ids of the rows left out of the list, the first ten by name.
inline std::string JobsNotListed(const std::vector<std::string>& ids) {
  constexpr size_t kNamed = 10;
  std::string named;
  for (size_t i = 0; i < ids.size() && i < kNamed; ++i) named += (i ? "、" : "") + ids[i];
  if (ids.size() > kNamed) named += " ほか " + std::to_string(ids.size() - kNamed) + " 件";
  return "ID : " + named + " のデータは内容が正しくないため一覧に表示できません。";
}
inline constexpr const char* kSaveBeforeLoad = "データベースに現在のデータを保存しますか？";
inline std::string MalformedColumn(const std::string& id, const std::string& column) {
  return "ID : " + id + " の " + column + " の内容が正しくないため読み込めません。" + kLineBreak + kProcessStopped;
}

}  // namespace palvex::jobstore::messages
