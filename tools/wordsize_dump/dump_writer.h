#pragma once
// One value a line, "key = text", every double in hexadecimal floating point so that two dumps
// agree character for character exactly when their doubles agree bit for bit.
#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/runtime_error.h"
#include "runtime/value.h"

namespace palvex::wordsize {

// A double exactly, in hexadecimal floating point ("0x1.8p+1").
std::string HexText(double v);

class DumpWriter {
 public:
  explicit DumpWriter(std::FILE* out) : out_(out) {}

  void Number(const std::string& key, double v);
  // A scalar as its kind shows it; an array as its bounds and every element, empty ones included.
  void Item(const std::string& key, const Value& v);
  void Array(const std::string& key, const ValueArray& a);
  // A sheet block: only the cells that hold something, by row and column within the block.
  void Block(const std::string& key, const Value& block);

  // The result of compute(), or the error it raised: an error is a result to agree on too.
  template <class Compute>
  void Case(const std::string& key, Compute compute) {
    try {
      Put(key, compute());
    } catch (const RuntimeError& e) {
      Line(key, "error " + std::to_string(e.Number()));
    }
  }

  int64_t Lines() const { return lines_; }

 private:
  void Put(const std::string& key, double v) { Number(key, v); }
  void Put(const std::string& key, const Value& v) { Item(key, v); }
  void Put(const std::string& key, const ValueArray& a) { Array(key, a); }
  void Line(const std::string& key, const std::string& text);

  std::FILE* out_;
  int64_t lines_ = 0;
};

// The fixed sequence of doubles in [0, 1) that the sampled tables draw from (xorshift64).
class Sequence {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  double Next(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint64_t state_ = 88172645463325252ull;
};

}  // namespace palvex::wordsize
