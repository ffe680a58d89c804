#pragma once
#include <cstdint>
#include <cstring>

#include "runtime/value.h"

namespace palvex::testing {

// Folds the bits of every number of sheet blocks into one digest (FNV-1a over the bytes), so
// that a test can hold both word sizes to the same bits with one recorded value.
class BlockDigest {
 public:
  void Fold(const Value& block) {
    for (const Value& v : block.AsArray().Items()) {
      if (!v.IsNumber()) continue;
      const double d = v.AsDouble();
      uint64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      for (int byte = 0; byte < 8; ++byte) digest_ = (digest_ ^ ((bits >> (8 * byte)) & 0xff)) * 1099511628211ull;
      ++numbers_;
    }
  }
  uint64_t Digest() const { return digest_; }
  int32_t Numbers() const { return numbers_; }

 private:
  uint64_t digest_ = 1469598103934665603ull;
  int32_t numbers_ = 0;
};

}  // namespace palvex::testing
