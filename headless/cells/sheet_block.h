#pragma once
#include <vector>

#include "runtime/value.h"

namespace palvex::headless {

// What a formula reads of a block beyond the host's range interface: the values of its filled
// cells only (an aggregate costs what is filled, not the block's size), and its formulas made
// current before a library function, which cannot be set aside, reads it. The workbook's ranges
// are sheet blocks.
class SheetBlock {
 public:
  virtual std::vector<Value> FilledValues() const = 0;
  virtual void MakeCurrent() const = 0;

 protected:
  ~SheetBlock() = default;
};

}  // namespace palvex::headless
