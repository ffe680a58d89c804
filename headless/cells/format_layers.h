#pragma once
#include <optional>
#include <string>
#include <vector>

#include "headless/cells/cell_address.h"
#include "runtime/value.h"

// Cell formats of one sheet as layers of blocks: a format set on a block is one layer, the
// newest layer covering a cell wins. A sheet's formats are set on few large blocks, so this
// stays small where per-cell storage would not (an unlocked data area of a million rows).
namespace palvex::headless {

class FormatLayers {
 public:
  // The host's default of a format property; nullopt for a name the host does not know.
  static std::optional<Value> DefaultOf(const std::string& property);

  void Set(const CellRect& rect, const std::string& property, const Value& value);
  // Every property of the block back to its default (the host's Clear).
  void Reset(const CellRect& rect);
  Value Get(int32_t row, int32_t column, const std::string& property) const;
  // The property's value when it is the same on every cell of the block, else nullopt.
  std::optional<Value> Uniform(const CellRect& rect, const std::string& property) const;

  struct Layer {
    CellRect rect;
    std::string property;  // "" resets every property
    Value value;
  };
  const std::vector<Layer>& Layers() const { return layers_; }
  // Properties that appear in any layer (for the save).
  std::vector<std::string> Properties() const;

 private:
  void Add(Layer layer);
  std::vector<Layer> layers_;
};

}  // namespace palvex::headless
