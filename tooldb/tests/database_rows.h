#pragma once
// What a test reads back from a database file, through a connection of its own, as another
// program would see it.
#include <map>
#include <string>
#include <vector>

#include "headless/headless_application.h"
#include "runtime/conversions.h"
#include "runtime/value.h"

namespace palvex::testing_support {

// The opening steps of a tool-database scenario: the workbook opened (on the stored-job sheet), the
// tool database made from the example SQL (and `dbFiles` after it), its path typed into K24 of the
// menu.
inline std::string ToolDatabaseOpening(const std::string& databasePath, const std::string& dbFiles) {
  return "open\ndb tools.db tooldb-schema.sql tooldb-sample.sql " + dbFiles + "\nselect メニュー画面\nset メニュー画面!K24 " +
         databasePath + "\n";
}

// The rows of a query, each column by name as text ("NULL" for none).
inline std::vector<std::map<std::string, std::string>> DatabaseRows(headless::HeadlessApplication& app,
                                                                    const std::string& path, const std::string& sql,
                                                                    const std::vector<Value>& params = {}) {
  auto connection = app.NewConnection();
  connection->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path + ";");
  std::vector<std::map<std::string, std::string>> rows;
  auto rs = connection->OpenRecordset(sql, params);
  while (!rs->Eof()) {
    std::map<std::string, std::string> row;
    for (int32_t i = 0; i < rs->FieldCount(); ++i) {
      const Value v = rs->Field(i);
      row[rs->FieldName(i)] = v.IsNull() ? "NULL" : vb::CStr(v);
    }
    rows.push_back(std::move(row));
    rs->MoveNext();
  }
  rs->Close();
  connection->Close();
  return rows;
}

}  // namespace palvex::testing_support
