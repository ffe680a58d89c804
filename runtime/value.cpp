#include "runtime/value.h"

#include "runtime/runtime_error.h"

namespace palvex {

Value::Value(ValueArray array)
    : kind_(ValueKind::Array), data_(std::make_shared<ValueArray>(std::move(array))) {}

Value Value::Null() {
  Value v;
  v.kind_ = ValueKind::Null;
  return v;
}

Value Value::Date(double serial) {
  Value v(serial);
  v.kind_ = ValueKind::Date;
  return v;
}

Value Value::Error(int32_t code) {
  Value v(code);
  v.kind_ = ValueKind::Error;
  return v;
}

Value Value::Nothing() { return Value(std::shared_ptr<HostObject>()); }

bool Value::IsNumber() const {
  return kind_ == ValueKind::Integer || kind_ == ValueKind::Long || kind_ == ValueKind::Double ||
         kind_ == ValueKind::Date;
}

double Value::AsDouble() const {
  switch (kind_) {
    case ValueKind::Integer:
    case ValueKind::Long: return std::get<int32_t>(data_);
    case ValueKind::Double:
    case ValueKind::Date: return std::get<double>(data_);
    default: RaiseError(kErrTypeMismatch);
  }
}

int32_t Value::AsLong() const {
  if (kind_ != ValueKind::Integer && kind_ != ValueKind::Long) RaiseError(kErrTypeMismatch);
  return std::get<int32_t>(data_);
}

bool Value::AsBoolean() const {
  if (kind_ != ValueKind::Boolean) RaiseError(kErrTypeMismatch);
  return std::get<bool>(data_);
}

const std::string& Value::AsString() const {
  if (kind_ != ValueKind::String) RaiseError(kErrTypeMismatch);
  return *std::get<std::shared_ptr<const std::string>>(data_);
}

int32_t Value::AsErrorCode() const {
  if (kind_ != ValueKind::Error) RaiseError(kErrTypeMismatch);
  return std::get<int32_t>(data_);
}

const std::shared_ptr<HostObject>& Value::AsObject() const {
  if (kind_ != ValueKind::Object) RaiseError(kErrObjectRequired);
  return std::get<std::shared_ptr<HostObject>>(data_);
}

const ValueArray& Value::AsArray() const {
  if (kind_ != ValueKind::Array) RaiseError(kErrTypeMismatch);
  return *std::get<std::shared_ptr<ValueArray>>(data_);
}

ValueArray& Value::MutableArray() {
  if (kind_ != ValueKind::Array) RaiseError(kErrTypeMismatch);
  auto& p = std::get<std::shared_ptr<ValueArray>>(data_);
  if (p.use_count() > 1) p = std::make_shared<ValueArray>(*p);
  return *p;
}

bool Value::operator==(const Value& other) const {
  if (kind_ != other.kind_) return false;
  if (kind_ == ValueKind::Array) return AsArray() == other.AsArray();
  if (kind_ == ValueKind::String) return AsString() == other.AsString();
  return data_ == other.data_;
}

ValueArray ValueArray::OneD(int32_t lower, int32_t upper) {
  ValueArray a;
  a.rank_ = 1;
  a.lower_[0] = lower;
  a.upper_[0] = upper;
  a.items_.resize(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0);
  return a;
}

ValueArray ValueArray::TwoD(int32_t lower1, int32_t upper1, int32_t lower2, int32_t upper2) {
  ValueArray a;
  a.rank_ = 2;
  a.lower_[0] = lower1;
  a.upper_[0] = upper1;
  a.lower_[1] = lower2;
  a.upper_[1] = upper2;
  a.items_.resize(static_cast<size_t>(a.Count(1)) * static_cast<size_t>(a.Count(2)));
  return a;
}

ValueArray ValueArray::FromList(std::vector<Value> items, int32_t lower) {
  ValueArray a = OneD(lower, lower + static_cast<int32_t>(items.size()) - 1);
  a.items_ = std::move(items);
  return a;
}

int32_t ValueArray::LBound(int dimension) const {
  if (dimension < 1 || dimension > rank_) RaiseError(kErrSubscript);
  return lower_[dimension - 1];
}

int32_t ValueArray::UBound(int dimension) const {
  if (dimension < 1 || dimension > rank_) RaiseError(kErrSubscript);
  return upper_[dimension - 1];
}

int32_t ValueArray::Count(int dimension) const {
  int32_t n = UBound(dimension) - LBound(dimension) + 1;
  return n > 0 ? n : 0;
}

size_t ValueArray::Offset(int32_t i) const {
  if (rank_ != 1 || i < lower_[0] || i > upper_[0]) RaiseError(kErrSubscript);
  return static_cast<size_t>(i - lower_[0]);
}

size_t ValueArray::Offset(int32_t i, int32_t j) const {
  if (rank_ != 2 || i < lower_[0] || i > upper_[0] || j < lower_[1] || j > upper_[1]) RaiseError(kErrSubscript);
  return static_cast<size_t>(i - lower_[0]) * static_cast<size_t>(Count(2)) + static_cast<size_t>(j - lower_[1]);
}

Value& ValueArray::At(int32_t i) { return items_[Offset(i)]; }
const Value& ValueArray::At(int32_t i) const { return items_[Offset(i)]; }
Value& ValueArray::At(int32_t i, int32_t j) { return items_[Offset(i, j)]; }
const Value& ValueArray::At(int32_t i, int32_t j) const { return items_[Offset(i, j)]; }

void ValueArray::ResizeLast(int32_t upper) {
  if (rank_ == 1) {
    upper_[0] = upper;
    items_.resize(upper >= lower_[0] ? static_cast<size_t>(upper - lower_[0] + 1) : 0);
    return;
  }
  if (rank_ != 2) RaiseError(kErrSubscript);
  ValueArray grown = TwoD(lower_[0], upper_[0], lower_[1], upper);
  for (int32_t i = lower_[0]; i <= upper_[0]; ++i)
    for (int32_t j = lower_[1]; j <= std::min(upper, upper_[1]); ++j) grown.At(i, j) = At(i, j);
  *this = std::move(grown);
}

bool ValueArray::operator==(const ValueArray& other) const {
  if (rank_ != other.rank_) return false;
  for (int d = 0; d < rank_; ++d)
    if (lower_[d] != other.lower_[d] || upper_[d] != other.upper_[d]) return false;
  return items_ == other.items_;
}

}  // namespace palvex
