#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace palvex {

// Base of every object a host value can refer to (sheets, ranges, forms, class instances).
class HostObject {
 public:
  virtual ~HostObject() = default;
};

class ValueArray;

enum class ValueKind : uint8_t { Empty, Null, Integer, Long, Double, Date, String, Boolean, Error, Object, Array };

// The host's cell error values.
inline constexpr int32_t kCellErrorValue = 2015;  // #VALUE!
inline constexpr int32_t kCellErrorNA = 2042;     // #N/A

// A host value (an OLE Automation variant). Texts are held as UTF-8; the string functions of
// the runtime count UTF-16 units as the host does. Arrays have value semantics (copy on write).
class Value {
 public:
  Value() = default;
  Value(double d) : kind_(ValueKind::Double), data_(d) {}
  Value(int16_t i) : kind_(ValueKind::Integer), data_(static_cast<int32_t>(i)) {}
  Value(int32_t l) : kind_(ValueKind::Long), data_(l) {}
  Value(bool b) : kind_(ValueKind::Boolean), data_(b) {}
  Value(std::string s) : kind_(ValueKind::String), data_(std::make_shared<const std::string>(std::move(s))) {}
  Value(const char* s) : Value(std::string(s)) {}
  Value(std::shared_ptr<HostObject> o) : kind_(ValueKind::Object), data_(std::move(o)) {}
  Value(ValueArray array);

  static Value Empty() { return Value(); }
  static Value Null();
  static Value Integer(int16_t i) { return Value(i); }
  static Value Long(int32_t l) { return Value(l); }
  static Value Date(double serial);
  static Value Error(int32_t code);
  static Value Nothing();  // an object reference that refers to nothing

  ValueKind Kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == ValueKind::Empty; }
  bool IsNull() const { return kind_ == ValueKind::Null; }
  bool IsError() const { return kind_ == ValueKind::Error; }
  bool IsString() const { return kind_ == ValueKind::String; }
  bool IsBoolean() const { return kind_ == ValueKind::Boolean; }
  bool IsArray() const { return kind_ == ValueKind::Array; }
  bool IsObject() const { return kind_ == ValueKind::Object; }
  bool IsNothing() const { return kind_ == ValueKind::Object && !AsObject(); }
  // Integer, Long, Double or Date.
  bool IsNumber() const;

  // Raw access; each raises a type mismatch when the kind differs.
  double AsDouble() const;  // Integer, Long, Double, Date
  int32_t AsLong() const;   // Integer, Long
  bool AsBoolean() const;
  const std::string& AsString() const;
  int32_t AsErrorCode() const;
  const std::shared_ptr<HostObject>& AsObject() const;
  const ValueArray& AsArray() const;
  ValueArray& MutableArray();

  template <class T>
  std::shared_ptr<T> ObjectAs() const {
    return std::dynamic_pointer_cast<T>(AsObject());
  }

  // Same kind and same content (arrays element by element); used by tests and the host.
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  // A text is shared between copies, as it never changes in place: a value is then no larger
  // than a pointer pair, and a table of a million rows costs what its numbers need.
  ValueKind kind_ = ValueKind::Empty;
  std::variant<std::monostate, int32_t, double, bool, std::shared_ptr<const std::string>, std::shared_ptr<HostObject>,
               std::shared_ptr<ValueArray>>
      data_;
};

// A 1-D or 2-D array of host values with the lower and upper bound of each dimension.
// 2-D arrays are stored row by row. An index outside the bounds raises error 9.
class ValueArray {
 public:
  ValueArray() = default;
  static ValueArray OneD(int32_t lower, int32_t upper);
  static ValueArray TwoD(int32_t lower1, int32_t upper1, int32_t lower2, int32_t upper2);
  // An array from a list, lower bound 0 (as the host's Array()).
  static ValueArray FromList(std::vector<Value> items, int32_t lower = 0);

  int Rank() const { return rank_; }
  int32_t LBound(int dimension = 1) const;
  int32_t UBound(int dimension = 1) const;
  // Number of elements along a dimension (0 for an empty dimension).
  int32_t Count(int dimension = 1) const;
  size_t Size() const { return items_.size(); }

  Value& At(int32_t i);
  const Value& At(int32_t i) const;
  Value& At(int32_t i, int32_t j);
  const Value& At(int32_t i, int32_t j) const;

  // ReDim Preserve of the last dimension.
  void ResizeLast(int32_t upper);

  const std::vector<Value>& Items() const { return items_; }
  bool operator==(const ValueArray& other) const;

 private:
  size_t Offset(int32_t i) const;
  size_t Offset(int32_t i, int32_t j) const;

  int rank_ = 0;
  int32_t lower_[2] = {0, 0};
  int32_t upper_[2] = {-1, -1};
  std::vector<Value> items_;
};

}  // namespace palvex
