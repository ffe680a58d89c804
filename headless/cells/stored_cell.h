#pragma once
#include <cstdint>
#include <string>

#include "runtime/value.h"

// One filled cell as a sheet stores it. A result table is millions of numbers, so a number, a
// truth value or an error stands in the cell's 16 bytes; a text, an object or a formula goes into
// a record of its own that the cell points to.
namespace palvex::headless {

class Cell {
 public:
  Cell() {}
  explicit Cell(Value value, std::string formula = "");
  Cell(const Cell& other);
  Cell(Cell&& other) noexcept;
  Cell& operator=(const Cell& other);
  Cell& operator=(Cell&& other) noexcept;
  ~Cell();

  Value GetValue() const;
  ValueKind Kind() const;
  // The cached result of a formula; "" when the cell holds a constant.
  const std::string& Formula() const;
  bool HasFormula() const { return !Formula().empty(); }
  bool Blank() const { return Kind() == ValueKind::Empty && !HasFormula(); }

  // A new value keeps the formula; SetFormula keeps the value.
  void SetValue(Value value);
  void SetFormula(std::string formula);

 private:
  struct Record {
    Value value;
    std::string formula;
  };
  static bool StandsInline(const Value& value);
  void Release();
  void Place(Value value, std::string formula);
  void TakePayload(const Cell& other) noexcept;

  ValueKind kind_ = ValueKind::Empty;
  bool record_ = false;
  union {
    double number_ = 0;
    int32_t whole_;  // Integer, Long, an error's code
    bool truth_;
    Record* held_;
    unsigned char payload_[sizeof(double)];
  };
};

}  // namespace palvex::headless
