/*
 * Keeps a cell's value and formula either in the eight-byte union or in a heap record that this
 * cell alone owns. record_ says which: when true, held_ is live and has to be deleted; when false,
 * kind_ picks the union member to read. Building from a value and both setters go through Place,
 * which chooses the form, and GetValue turns either form back into a Value.
 */
#include "headless/cells/stored_cell.h"

#include <cstring>
#include <utility>

namespace palvex::headless {

bool Cell::StandsInline(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::String:
    case ValueKind::Object:
    case ValueKind::Array:
      return false;
    default:
      return true;
  }
}

Cell::Cell(Value value, std::string formula) { Place(std::move(value), std::move(formula)); }

Cell::Cell(const Cell& other) {
  // A record is duplicated rather than shared, because each cell deletes its own.
  if (other.record_)
    Place(other.held_->value, other.held_->formula);
  else
    TakePayload(other);
}

Cell::Cell(Cell&& other) noexcept {
  TakePayload(other);
  // The source has to forget the record, or both destructors would delete it.
  other.kind_ = ValueKind::Empty;
  other.record_ = false;
}

// The kind, and the eight bytes of whichever member is in use, as they are.
void Cell::TakePayload(const Cell& other) noexcept {
  kind_ = other.kind_;
  record_ = other.record_;
  std::memcpy(payload_, other.payload_, sizeof payload_);
}

Cell& Cell::operator=(const Cell& other) {
  // The copy is made in a temporary first, so a failed allocation leaves this cell as it was.
  if (this != &other) *this = Cell(other);
  return *this;
}

Cell& Cell::operator=(Cell&& other) noexcept {
  if (this != &other) {
    Release();
    TakePayload(other);
    other.kind_ = ValueKind::Empty;
    other.record_ = false;
  }
  return *this;
}

Cell::~Cell() { Release(); }

void Cell::Release() {
  if (record_) delete held_;
  record_ = false;
  kind_ = ValueKind::Empty;
  number_ = 0;
}

void Cell::Place(Value value, std::string formula) {
  if (!formula.empty() || !StandsInline(value)) {
    // Allocated before Release, so a throw here leaves kind_, record_ and held_ untouched.
    Record* record = new Record{std::move(value), std::move(formula)};
    Release();
    kind_ = record->value.Kind();
    record_ = true;
    held_ = record;
    return;
  }
  Release();
  kind_ = value.Kind();
  switch (kind_) {
    case ValueKind::Double:
    case ValueKind::Date:
      number_ = value.AsDouble();
      break;
    case ValueKind::Integer:
    case ValueKind::Long:
      whole_ = value.AsLong();
      break;
    case ValueKind::Error:
      whole_ = value.AsErrorCode();
      break;
    case ValueKind::Boolean:
      truth_ = value.AsBoolean();
      break;
    default:
      break;
  }
}

Value Cell::GetValue() const {
  if (record_) return held_->value;
  switch (kind_) {
    case ValueKind::Double:
      return Value(number_);
    case ValueKind::Date:
      return Value::Date(number_);
    case ValueKind::Integer:
      // The cast keeps the kind: a plain whole_ would come back as a Long.
      return Value(static_cast<int16_t>(whole_));
    case ValueKind::Long:
      return Value(whole_);
    case ValueKind::Error:
      return Value::Error(whole_);
    case ValueKind::Boolean:
      return Value(truth_);
    case ValueKind::Null:
      return Value::Null();
    default:
      return Value();
  }
}

ValueKind Cell::Kind() const { return kind_; }

const std::string& Cell::Formula() const {
  static const std::string none;
  return record_ ? held_->formula : none;
}

void Cell::SetValue(Value value) {
  // Taken out first, since Place deletes the record that holds it.
  std::string formula = record_ ? std::move(held_->formula) : std::string();
  Place(std::move(value), std::move(formula));
}

void Cell::SetFormula(std::string formula) {
  // Clearing the formula can bring a value back inline: 5 with "=A1" sits in a record, and
  // SetFormula("") makes Place store 5 in number_ or whole_ and free that record.
  Value value = GetValue();
  Place(std::move(value), std::move(formula));
}

}  // namespace palvex::headless
