#pragma once
#include <optional>
#include <string>

#include "headless/cells/cell_address.h"
#include "host/object_model.h"

namespace palvex::headless {

class HeadlessWorksheet;

// A table of a sheet: a header row over columns column1..column2 and the data rows below it.
class HeadlessListObject : public host::ListObject {
 public:
  HeadlessListObject(HeadlessWorksheet& sheet, std::string name, const CellRect& headerRow, int32_t dataRows);

  std::string Name() const override { return name_; }
  host::RangePtr HeaderRowRange() const override;
  host::RangePtr DataBodyRange() const override;
  host::RangePtr WholeRange() const override;
  void ResizeRows(int32_t dataRows) override;
  void Sort(const std::vector<host::SortField>& fields) override;

  HeadlessWorksheet& Sheet() const { return sheet_; }
  const CellRect& HeaderRect() const { return header_; }
  int32_t DataRows() const { return dataRows_; }
  CellRect WholeRect() const;
  // The column of the data body under the header of that text; nullopt when there is none.
  std::optional<CellRect> ColumnRect(const std::string& header) const;
  // Grows the table over rows written directly below it, as the host's table expansion does.
  void ExpandOver(const CellRect& written);

 private:
  HeadlessWorksheet& sheet_;
  std::string name_;
  CellRect header_;
  int32_t dataRows_;
};

}  // namespace palvex::headless
