#include "headless/cells/formula_evaluator.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "headless/cells/cell_errors.h"
#include "headless/cells/formula_parser.h"
#include "headless/cells/recalculation.h"
#include "headless/cells/sheet_block.h"
#include "runtime/conversions.h"
#include "runtime/portable_math.h"
#include "runtime/runtime_error.h"
#include "runtime/worksheet_functions.h"

namespace palvex::headless {
namespace {

// The sheet's own PI() in full double precision: it is the host's constant, which the
// workbook's formulas see, not the library's 15-digit one.
constexpr double kSheetPi = 3.14159265358979323846;

// A formula step that fails: the cell shows this error.
struct FormulaFailure {
  int32_t code;
};
[[noreturn]] void Fail(int32_t code) { throw FormulaFailure{code}; }

double Finite(double x) {
  if (!std::isfinite(x)) Fail(kCellErrorNum);
  return x;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What an expression gives: a value, or a reference that is read only where a value is needed.
struct Operand {
  Value value;
  host::RangePtr range;
};

Operand Of(Value v) { return Operand{std::move(v), nullptr}; }

// Number as the sheet's operators read it: empty 0, TRUE 1, numeric text its number.
double SheetNumber(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty: return 0;
    case ValueKind::Boolean: return v.AsBoolean() ? 1 : 0;
    case ValueKind::Error: Fail(v.AsErrorCode());
    case ValueKind::String: {
      const auto parsed = vb::ParseNumber(v.AsString());
      if (!parsed) Fail(kCellErrorValue);
      return *parsed;
    }
    default:
      if (v.IsNumber()) return v.AsDouble();
      Fail(kCellErrorValue);
  }
}

std::string SheetText(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty: return "";
    case ValueKind::Boolean: return v.AsBoolean() ? "TRUE" : "FALSE";
    case ValueKind::String: return v.AsString();
    case ValueKind::Error: Fail(v.AsErrorCode());
    default:
      if (v.IsNumber()) return vb::NumberToText(v.AsDouble());
      Fail(kCellErrorValue);
  }
}

bool SheetTruth(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty: return false;
    case ValueKind::Boolean: return v.AsBoolean();
    case ValueKind::Error: Fail(v.AsErrorCode());
    case ValueKind::String: {
      const std::string t = Upper(v.AsString());
      if (t == "TRUE") return true;
      if (t == "FALSE") return false;
      Fail(kCellErrorValue);
    }
    default:
      if (v.IsNumber()) return v.AsDouble() != 0;
      Fail(kCellErrorValue);
  }
}

// The sheet orders numbers before texts before Booleans; texts compare without regard to case;
// an empty cell equals 0, "" and FALSE.
int CompareValues(Value a, Value b) {
  auto rank = [](const Value& v) { return v.IsString() ? 1 : v.IsBoolean() ? 2 : 0; };
  auto blank = [](const Value& like) { return like.IsString() ? Value("") : like.IsBoolean() ? Value(false) : Value(0.0); };
  if (a.IsError()) Fail(a.AsErrorCode());
  if (b.IsError()) Fail(b.AsErrorCode());
  if (a.IsEmpty()) a = blank(b);
  if (b.IsEmpty()) b = blank(a);
  if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
  if (a.IsString()) {
    const std::string x = Upper(a.AsString()), y = Upper(b.AsString());
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (a.IsBoolean()) return static_cast<int>(a.AsBoolean()) - static_cast<int>(b.AsBoolean());
  if (!a.IsNumber() || !b.IsNumber()) Fail(kCellErrorValue);
  const double x = a.AsDouble(), y = b.AsDouble();
  return x < y ? -1 : x > y ? 1 : 0;
}

double Power(double a, double b) {
  if (a == 0 && b == 0) Fail(kCellErrorNum);
  if (a == 0 && b < 0) Fail(kCellErrorDiv0);
  if (a < 0 && b != std::floor(b)) Fail(kCellErrorNum);
  return Finite(vb::portable::Pow(a, b));
}

// The digits argument of ROUND and its kin: truncated, and kept where rounding still means something.
int32_t Digits(double d) {
  if (d > 400) return 400;
  if (d < -400) return -400;
  return static_cast<int32_t>(std::trunc(d));
}

class Evaluator {
 public:
  Evaluator(host::Worksheet& sheet, host::Workbook& workbook, const EntryResolver& resolve)
      : sheet_(sheet), workbook_(workbook), resolve_(resolve) {}

  Value Result(const FormulaNode& root) {
    Value v = Scalar(Eval(root));
    switch (v.Kind()) {
      case ValueKind::Empty: return Value(0.0);
      case ValueKind::Integer:
      case ValueKind::Long: return Value(v.AsDouble());
      case ValueKind::Null:
      case ValueKind::Object:
      case ValueKind::Array: return Value::Error(kCellErrorValue);
      default: return v;
    }
  }

 private:
  using Node = FormulaNode;

  // The value of an operand where one value is needed; a block of more than one cell gives #VALUE!.
  Value Scalar(const Operand& o) {
    if (!o.range) return o.value;
    if (o.range->RowCount() != 1 || o.range->ColumnCount() != 1) Fail(kCellErrorValue);
    return o.range->GetValue();
  }
  double Number(const Node& n) { return SheetNumber(Scalar(Eval(n))); }

  Operand Eval(const Node& n) {
    switch (n.kind) {
      case Node::Kind::Number: return Of(Value(n.number));
      case Node::Kind::Text: return Of(Value(n.text));
      case Node::Kind::Boolean: return Of(Value(n.boolean));
      case Node::Kind::ErrorValue: return Of(Value::Error(n.error));
      case Node::Kind::Missing: return Of(Value());
      case Node::Kind::Name: Fail(kCellErrorName);
      case Node::Kind::Reference: return Operand{Value(), Reference(n)};
      case Node::Kind::Unary: {
        if (n.text == "+") return Eval(*n.children[0]);
        return Of(Value(-Number(*n.children[0])));
      }
      case Node::Kind::Binary: return Of(BinaryOperation(n));
      case Node::Kind::Call: return Call(n);
    }
    Fail(kCellErrorValue);
  }

  host::RangePtr Reference(const Node& n) {
    host::Worksheet* target = &sheet_;
    if (n.sheet) {
      try {
        target = &workbook_.Sheet(*n.sheet);
      } catch (const RuntimeError&) {
        Fail(kCellErrorRef);
      }
    }
    if (n.firstRow == n.lastRow && n.firstColumn == n.lastColumn) return target->Cells(n.firstRow, n.firstColumn);
    return target->Range(target->Cells(n.firstRow, n.firstColumn), target->Cells(n.lastRow, n.lastColumn));
  }

  Value BinaryOperation(const Node& n) {
    const std::string& op = n.text;
    const Node& l = *n.children[0];
    const Node& r = *n.children[1];
    if (op == "&") {
      std::string left = SheetText(Scalar(Eval(l)));
      return Value(left + SheetText(Scalar(Eval(r))));
    }
    if (op == "+" || op == "-" || op == "*" || op == "/" || op == "^") {
      const double a = Number(l);
      const double b = Number(r);
      switch (op[0]) {
        case '+': return Value(Finite(a + b));
        case '-': return Value(Finite(a - b));
        case '*': return Value(Finite(a * b));
        case '/':
          if (b == 0) Fail(kCellErrorDiv0);
          return Value(Finite(a / b));
        default: return Value(Power(a, b));
      }
    }
    Value a = Scalar(Eval(l));
    Value b = Scalar(Eval(r));
    const int c = CompareValues(std::move(a), std::move(b));
    if (op == "=") return Value(c == 0);
    if (op == "<>") return Value(c != 0);
    if (op == "<") return Value(c < 0);
    if (op == ">") return Value(c > 0);
    if (op == "<=") return Value(c <= 0);
    return Value(c >= 0);
  }

  static void Arity(const Node& call, size_t least, size_t most) {
    if (call.children.size() < least || call.children.size() > most) Fail(kCellErrorValue);
  }

  Operand Call(const Node& call) {
    const std::string name = Upper(call.text);
    const auto& a = call.children;
    using vb::DecimalRounding;
    if (name == "IF") {
      Arity(call, 2, 3);
      if (SheetTruth(Scalar(Eval(*a[0])))) return Eval(*a[1]);
      if (a.size() == 3) return Eval(*a[2]);
      return Of(Value(false));
    }
    if (name == "ROUND" || name == "ROUNDUP" || name == "ROUNDDOWN") {
      Arity(call, 2, 2);
      const double x = Number(*a[0]);
      const int32_t digits = Digits(Number(*a[1]));
      const DecimalRounding mode = name == "ROUND"     ? DecimalRounding::HalfAwayFromZero
                                   : name == "ROUNDUP" ? DecimalRounding::AwayFromZero
                                                       : DecimalRounding::TowardZero;
      return Of(Value(vb::RoundDecimal(x, digits, mode)));
    }
    if (name == "PI") {
      Arity(call, 0, 0);
      return Of(Value(kSheetPi));
    }
    if (name == "MIN" || name == "MAX" || name == "SUM") {
      Arity(call, 1, 255);
      const vb::Aggregate kind = name == "MIN" ? vb::Aggregate::Min : name == "MAX" ? vb::Aggregate::Max : vb::Aggregate::Sum;
      return Of(Aggregate(kind, call));
    }
    if (const auto f = MathFunction(name)) {
      Arity(call, 1, 1);
      return Of(Value(Finite(f(Number(*a[0])))));
    }
    return Of(Entry(call));
  }

  using MathFn = double (*)(double);
  static MathFn MathFunction(const std::string& name) {
    static const struct {
      const char* name;
      MathFn f;
    } kFunctions[] = {
        // The C library's last bits differ between the word sizes; these do not.
        {"SIN", [](double x) { return vb::portable::Sin(x); }},
        {"COS", [](double x) { return vb::portable::Cos(x); }},
        {"TAN", [](double x) { return vb::portable::Tan(x); }},
        {"ATAN", [](double x) { return vb::portable::Atan(x); }},
        {"ABS", [](double x) { return std::fabs(x); }},
        {"SQRT",
         [](double x) {
           if (x < 0) Fail(kCellErrorNum);
           return std::sqrt(x);
         }},
        {"RADIANS", [](double x) { return x * kSheetPi / 180; }},
        {"DEGREES", [](double x) { return x * 180 / kSheetPi; }},
    };
    for (const auto& f : kFunctions)
      if (name == f.name) return f.f;
    return nullptr;
  }

  // A block contributes its numbers only; a value written in the formula itself must be a number.
  Value Aggregate(vb::Aggregate kind, const Node& call) {
    std::vector<Value> values;
    for (const auto& arg : call.children) {
      const Operand o = Eval(*arg);
      if (const auto block = std::dynamic_pointer_cast<SheetBlock>(o.range)) {
        // Empty cells add nothing: only the filled ones are visited.
        const std::vector<Value> filled = block->FilledValues();
        values.insert(values.end(), filled.begin(), filled.end());
      } else if (o.range) {
        values.push_back(o.range->GetValue());
      } else {
        values.emplace_back(SheetNumber(o.value));
      }
    }
    Value v = vb::SheetAggregate(kind, values);
    if (v.IsError()) Fail(v.AsErrorCode());
    return v;
  }

  // A block goes in as the Range object; a single cell as its value, errors included, so that
  // the function itself decides what an error cell means.
  Value VariantArgument(const Operand& o) {
    if (o.range && (o.range->RowCount() != 1 || o.range->ColumnCount() != 1))
      return Value(std::static_pointer_cast<HostObject>(o.range));
    return Scalar(o);
  }

  // A typed argument that the host cannot convert makes the call #VALUE!.
  template <class Convert>
  auto Converted(const Operand& o, Convert convert) -> decltype(convert(Value())) {
    const Value v = Scalar(o);
    if (v.IsError()) Fail(kCellErrorValue);
    try {
      return convert(v);
    } catch (const RuntimeError&) {
      Fail(kCellErrorValue);
    }
  }

  // The value of a function's result in a cell: an array shows its first element, a one-cell
  // range its value.
  Value Shown(const Value& result) {
    if (result.IsArray()) {
      const ValueArray& a = result.AsArray();
      if (a.Size() == 0) Fail(kCellErrorValue);
      return Shown(a.Items().front());
    }
    if (result.IsObject()) {
      const auto range = result.ObjectAs<host::Range>();
      if (!range) Fail(kCellErrorValue);
      return Scalar(Operand{Value(), range});
    }
    return result;
  }

  // The library's worksheet function, called with its arguments in the forms its entry declares,
  // as the host would convert them.
  Value Entry(const Node& call) {
    const EntryDescriptor* e = resolve_ ? resolve_(call.text) : nullptr;
    if (!e || e->kind != EntryKind::Function) Fail(kCellErrorName);
    const size_t n = std::strlen(e->forms);
    if (call.children.size() != n) Fail(kCellErrorValue);
    std::vector<double> doubles(n);
    std::vector<int16_t> integers(n);
    std::vector<int32_t> longs(n);
    std::vector<Value> values(n);
    std::vector<void*> args(n);
    for (size_t i = 0; i < n; ++i) {
      const Operand o = Eval(*call.children[i]);
      switch (e->forms[i]) {
        case 'v': values[i] = VariantArgument(o); args[i] = &values[i]; break;
        case 'd':
        case 'D': doubles[i] = Converted(o, [](const Value& v) { return vb::CDbl(v); }); args[i] = &doubles[i]; break;
        case 'i': integers[i] = Converted(o, [](const Value& v) { return vb::CInt(v); }); args[i] = &integers[i]; break;
        case 'l': longs[i] = Converted(o, [](const Value& v) { return vb::CLng(v); }); args[i] = &longs[i]; break;
        default: Fail(kCellErrorValue);
      }
    }
    // The function reads its blocks where a read can no longer be set aside: their formulas
    // are made current first.
    for (const Value& v : values)
      if (const auto block = v.IsObject() ? v.ObjectAs<SheetBlock>() : nullptr) block->MakeCurrent();
    Value result;
    try {
      const Recalculation::UntakebackReads inLibrary;
      e->invoke(&result, args.data());
    } catch (const RuntimeError&) {
      Fail(kCellErrorValue);
    }
    return Shown(result);
  }

  host::Worksheet& sheet_;
  host::Workbook& workbook_;
  const EntryResolver& resolve_;
};

int32_t ErrorOfRuntimeError(const RuntimeError& e) {
  switch (e.Number()) {
    case kErrDivisionByZero: return kCellErrorDiv0;
    case kErrOverflow: return kCellErrorNum;
    default: return kCellErrorValue;
  }
}

bool SameName(const char* a, const std::string& b) {
  const size_t n = std::strlen(a);
  if (n != b.size()) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

EntryResolver ResolverOver(const std::vector<EntryDescriptor>& entries) {
  return [&entries](const std::string& name) -> const EntryDescriptor* {
    for (const EntryDescriptor& e : entries)
      if (SameName(e.name, name)) return &e;
    return nullptr;
  };
}

namespace {

// The same formulas are read again at every recalculation; a formula's tree depends on its text
// alone, so each text is read once (the store is emptied when it grows large).
std::shared_ptr<const FormulaNode> ParsedFormula(const std::string& formula) {
  constexpr size_t kKept = 4096;
  thread_local std::unordered_map<std::string, std::shared_ptr<const FormulaNode>> parsed;
  if (auto found = parsed.find(formula); found != parsed.end()) return found->second;
  std::shared_ptr<const FormulaNode> root = ParseFormula(formula);
  if (parsed.size() >= kKept) parsed.clear();
  parsed.emplace(formula, root);
  return root;
}

}  // namespace

Value EvaluateFormula(const std::string& formula, host::Worksheet& sheet, host::Workbook& workbook,
                      const EntryResolver& resolve) {
  try {
    const auto root = ParsedFormula(formula);
    return Evaluator(sheet, workbook, resolve).Result(*root);
  } catch (const FormulaSyntaxError&) {
    return Value::Error(kCellErrorName);
  } catch (const FormulaFailure& f) {
    return Value::Error(f.code);
  } catch (const RuntimeError& e) {
    return Value::Error(ErrorOfRuntimeError(e));
  }
}

void CheckFormulaSyntax(const std::string& formula) {
  try {
    ParsedFormula(formula);
  } catch (const FormulaSyntaxError& e) {
    RaiseError(kErrHost, std::string("The formula contains an error: ") + e.what());
  }
}

}  // namespace palvex::headless
