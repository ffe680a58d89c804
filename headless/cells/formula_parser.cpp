/*
 * Turns the text of a formula into a tree of FormulaNode in two passes. The lexer first cuts the
 * whole text into tokens and closes the list with an End token; the parser then descends from the
 * loosest operators to the tightest, building nodes from the leaves up. Nesting is limited twice:
 * a counter guards the parser's own recursion, and the height stored in the nodes guards whoever
 * walks the finished tree. Whether a word is a cell, a function, a Boolean or a plain name is
 * settled in the parser, not in the lexer. Text that breaks the grammar leaves as a
 * FormulaSyntaxError.
 */
#include "headless/cells/formula_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "headless/cells/cell_address.h"
#include "headless/cells/cell_errors.h"
#include "runtime/c_locale_numbers.h"
#include "runtime/vb_strings.h"

namespace palvex::headless {
namespace {

// Nesting deeper than this is refused rather than allowed to exhaust the stack. Every level of
// the tree counts, parentheses and chains of operators alike: "1+1+...+1" is as deep as it is long.
constexpr int kMaxDepth = 200;
// The host's longest formula, in UTF-16 units; it also bounds the chains of operators.
constexpr long kMaxFormulaLength = 8192;

enum class TokenKind { Number, Text, Identifier, SheetPrefix, ErrorLiteral, Operator, Open, Close, Comma, Colon, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  double number = 0;
  int32_t error = 0;
};

// "$" counts as a letter so that "$B$7" stays one token. Bytes from 0x80 up are accepted
// undecoded, which keeps multi-byte letters of a name together.
bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == '$' || c == '\\' || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || std::isdigit(c) || c == '.'; }

// The cast to unsigned char is required: toupper is undefined for a negative char, which a byte
// from 0x80 up can be.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class Lexer {
 public:
  explicit Lexer(const std::string& text) : s_(text) {}

  std::vector<Token> Run() {
    std::vector<Token> tokens;
    for (;;) {
      while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
      if (pos_ >= s_.size()) break;
      tokens.push_back(Next());
    }
    // The parser relies on this End token: it makes the list non-empty and stops reading at the
    // end.
    tokens.push_back(Token{});
    return tokens;
  }

 private:
  Token Next() {
    const unsigned char c = static_cast<unsigned char>(s_[pos_]);
    // A point starts a number only when a digit follows, so ".5" is a number while a lone "."
    // falls through to the switch and is refused.
    if (std::isdigit(c) || (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1]))))
      return NumberToken();
    if (c == '"') return Token{TokenKind::Text, Quoted('"'), 0, 0};
    if (c == '\'') {
      std::string sheet = Quoted('\'');
      // The "!" must stand directly after the closing quote. The token keeps the bare name:
      // 'It''s'!A1 yields the prefix It's.
      if (pos_ >= s_.size() || s_[pos_] != '!') throw FormulaSyntaxError("a quoted sheet name must be followed by !");
      ++pos_;
      return Token{TokenKind::SheetPrefix, sheet, 0, 0};
    }
    if (c == '#') return ErrorToken();
    if (IsNameStart(c)) {
      const size_t start = pos_;
      while (pos_ < s_.size() && IsNameChar(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      std::string name = s_.substr(start, pos_ - start);
      // Checked before the word is taken for an identifier, because the same characters name a
      // sheet when "!" follows without a blank.
      if (pos_ < s_.size() && s_[pos_] == '!') {
        ++pos_;
        return Token{TokenKind::SheetPrefix, name, 0, 0};
      }
      return Token{TokenKind::Identifier, name, 0, 0};
    }
    // Steps past the character first, so in the cases below s_[pos_] is already the one after it.
    ++pos_;
    switch (c) {
      case '(': return Token{TokenKind::Open, "(", 0, 0};
      case ')': return Token{TokenKind::Close, ")", 0, 0};
      case ',': return Token{TokenKind::Comma, ",", 0, 0};
      case ':': return Token{TokenKind::Colon, ":", 0, 0};
      case '+': case '-': case '*': case '/': case '^': case '&': case '=':
        return Token{TokenKind::Operator, std::string(1, static_cast<char>(c)), 0, 0};
      case '<':
        // The longer operator is tried first. "< =" with a blank between gives two tokens, and the
        // parser then refuses "=" where an operand should stand.
        if (pos_ < s_.size() && (s_[pos_] == '=' || s_[pos_] == '>')) return Token{TokenKind::Operator, std::string("<") + s_[pos_++], 0, 0};
        return Token{TokenKind::Operator, "<", 0, 0};
      case '>':
        if (pos_ < s_.size() && s_[pos_] == '=') return ++pos_, Token{TokenKind::Operator, ">=", 0, 0};
        return Token{TokenKind::Operator, ">", 0, 0};
      default: throw FormulaSyntaxError("unexpected character in a formula");
    }
  }

  // Reads digits, an optional fraction and an optional exponent; "1." is accepted. A sign in front
  // is not part of the number but a separate operator token.
  Token NumberToken() {
    const size_t start = pos_;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      // Looks ahead with its own index and moves pos_ only once a digit is found. "1e" is thus an
      // error, not the number 1 followed by a name.
      size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
      if (p >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[p]))) throw FormulaSyntaxError("bad exponent");
      while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) ++p;
      pos_ = p;
    }
    const std::string digits = s_.substr(start, pos_ - start);
    Token t{TokenKind::Number, digits, c_locale::ReadNumber(digits.c_str()), 0};
    // The bound is the largest finite double, so only infinity can exceed it.
    if (t.number > 1.7976931348623157e308) throw FormulaSyntaxError("number too large");
    return t;
  }

  // A text between quotes, a doubled quote standing for one.
  std::string Quoted(char quote) {
    std::string out;
    ++pos_;
    for (;;) {
      if (pos_ >= s_.size()) throw FormulaSyntaxError("unterminated text");
      // The doubled quote has to be tested before the closing one. In """" the first quote opens,
      // the next two add one quote to the text, and the fourth, with nothing after it, closes.
      if (s_[pos_] == quote) {
        if (pos_ + 1 < s_.size() && s_[pos_ + 1] == quote) {
          out += quote;
          pos_ += 2;
          continue;
        }
        ++pos_;
        return out;
      }
      out += s_[pos_++];
    }
  }

  Token ErrorToken() {
    // Compares the table's names with the text at this point, ignoring the case of the text, and
    // takes the first that fits. If one name began with another, the longer would have to come
    // first in the table.
    for (const CellErrorName& e : CellErrorNames()) {
      const std::string name = e.name;
      if (Upper(s_.substr(pos_, name.size())) == name) {
        pos_ += name.size();
        return Token{TokenKind::ErrorLiteral, name, 0, e.code};
      }
    }
    throw FormulaSyntaxError("unknown error literal");
  }

  std::string s_;
  size_t pos_ = 0;
};

using NodePtr = std::unique_ptr<FormulaNode>;

NodePtr MakeNode(FormulaNode::Kind kind) {
  auto n = std::make_unique<FormulaNode>();
  n->kind = kind;
  return n;
}

// Takes the height of a node from its children, refusing a tree deeper than the evaluator may walk.
NodePtr& Measured(NodePtr& n) {
  // The children are measured already, so one level is enough. "1+1+1" has height 3: the inner sum
  // is 2 and the outer one adds a level. A chain of 200 operands just passes, and 201 are refused.
  for (const auto& child : n->children) n->height = std::max(n->height, child->height + 1);
  if (n->height > kMaxDepth) throw FormulaSyntaxError("formula nested too deeply");
  return n;
}

// Has one method per level of precedence, and each operand is read by the next tighter level. From
// loosest to tightest: comparison, "&", "+" and "-", "*" and "/", "^", sign, single operand.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  NodePtr Run() {
    NodePtr root = Comparison();
    // A complete expression may end before the text does, as in "1 2" or "A1)"; the remainder is
    // an error.
    if (Peek().kind != TokenKind::End) throw FormulaSyntaxError("unexpected text after the formula");
    return root;
  }

 private:
  const Token& Peek() const { return t_[i_]; }
  // Stays on the End token instead of passing it, so Peek remains within the list however often
  // this is called.
  Token Take() { return t_[i_ < t_.size() - 1 ? i_++ : i_]; }
  bool IsOperator(std::initializer_list<const char*> ops) const {
    if (Peek().kind != TokenKind::Operator) return false;
    for (const char* op : ops)
      if (Peek().text == op) return true;
    return false;
  }

  NodePtr Binary(std::string op, NodePtr left, NodePtr right) {
    NodePtr n = MakeNode(FormulaNode::Kind::Binary);
    n->text = std::move(op);
    n->children.push_back(std::move(left));
    n->children.push_back(std::move(right));
    return std::move(Measured(n));
  }

  // Folds operators of one level to the left: "1-2-3" becomes (1-2)-3, which is -4, and "2^3^2"
  // becomes (2^3)^2, which is 64. It loops rather than recurses, so a long chain does not raise
  // depth_; the height taken in Binary is what limits it.
  template <class Next>
  NodePtr LeftAssociative(std::initializer_list<const char*> ops, Next next) {
    NodePtr left = (this->*next)();
    while (IsOperator(ops)) {
      std::string op = Take().text;
      left = Binary(std::move(op), std::move(left), (this->*next)());
    }
    return left;
  }

  // Parentheses and arguments re-enter the grammar here, so this is where their nesting is
  // counted. Parentheses add no node, which means the height of the tree would not show them. The
  // count is not restored on a throw, as the parse ends there.
  NodePtr Comparison() {
    if (++depth_ > kMaxDepth) throw FormulaSyntaxError("formula nested too deeply");
    NodePtr n = LeftAssociative({"=", "<>", "<", ">", "<=", ">="}, &Parser::Concatenation);
    --depth_;
    return n;
  }
  NodePtr Concatenation() { return LeftAssociative({"&"}, &Parser::Additive); }
  NodePtr Additive() { return LeftAssociative({"+", "-"}, &Parser::Multiplicative); }
  NodePtr Multiplicative() { return LeftAssociative({"*", "/"}, &Parser::Power); }
  // The host's minus sign binds tighter than "^": -2^2 is 4.
  NodePtr Power() { return LeftAssociative({"^"}, &Parser::Unary); }

  // Signs recurse, so "--1" gives two nested nodes, and they share depth_ with the parentheses.
  // Because "^" reads its right operand through here too, "2^-1" needs no parentheses.
  NodePtr Unary() {
    if (IsOperator({"-", "+"})) {
      if (++depth_ > kMaxDepth) throw FormulaSyntaxError("formula nested too deeply");
      NodePtr n = MakeNode(FormulaNode::Kind::Unary);
      n->text = Take().text;
      n->children.push_back(Unary());
      --depth_;
      return std::move(Measured(n));
    }
    return Primary();
  }

  NodePtr Primary() {
    Token tok = Take();
    switch (tok.kind) {
      case TokenKind::Number: {
        NodePtr n = MakeNode(FormulaNode::Kind::Number);
        n->number = tok.number;
        return n;
      }
      case TokenKind::Text: {
        NodePtr n = MakeNode(FormulaNode::Kind::Text);
        n->text = std::move(tok.text);
        return n;
      }
      case TokenKind::ErrorLiteral: {
        NodePtr n = MakeNode(FormulaNode::Kind::ErrorValue);
        n->error = tok.error;
        return n;
      }
      case TokenKind::Open: {
        NodePtr n = Comparison();
        if (Take().kind != TokenKind::Close) throw FormulaSyntaxError("missing )");
        return n;
      }
      case TokenKind::SheetPrefix: {
        Token cell = Take();
        // Only a cell may follow a sheet name; a function or a plain name there is refused.
        if (cell.kind != TokenKind::Identifier || !ParseCellName(cell.text))
          throw FormulaSyntaxError("a sheet name must be followed by a cell");
        return Reference(tok.text, cell.text);
      }
      case TokenKind::Identifier: return Identifier(std::move(tok.text));
      default: throw FormulaSyntaxError("unexpected token in a formula");
    }
  }

  NodePtr Identifier(std::string name) {
    // The parenthesis is checked before the cell test because a function's name can also be a
    // cell: LOG10 is column LOG, row 10. With "(" behind it, it is a call.
    if (Peek().kind == TokenKind::Open) {
      Take();
      NodePtr call = MakeNode(FormulaNode::Kind::Call);
      call->text = std::move(name);
      // Handled apart from the loop, which would otherwise give "F()" one Missing argument instead
      // of none.
      if (Peek().kind == TokenKind::Close) {
        Take();
        return call;
      }
      for (;;) {
        // Leaves the separator for Take below. "F(1,)" therefore has two children, the number and
        // a Missing, and "F(,)" has two Missing ones.
        if (Peek().kind == TokenKind::Comma || Peek().kind == TokenKind::Close)
          call->children.push_back(MakeNode(FormulaNode::Kind::Missing));
        else
          call->children.push_back(Comparison());
        const Token sep = Take();
        if (sep.kind == TokenKind::Close) return std::move(Measured(call));
        if (sep.kind != TokenKind::Comma) throw FormulaSyntaxError("expected , or ) in an argument list");
      }
    }
    const std::string upper = Upper(name);
    if (upper == "TRUE" || upper == "FALSE") {
      NodePtr n = MakeNode(FormulaNode::Kind::Boolean);
      n->boolean = upper == "TRUE";
      return n;
    }
    // A word that is neither Boolean nor cell is still valid syntax and is kept as a Name node.
    if (ParseCellName(name)) return Reference(std::nullopt, name);
    NodePtr n = MakeNode(FormulaNode::Kind::Name);
    n->text = std::move(name);
    return n;
  }

  NodePtr Reference(std::optional<std::string> sheet, const std::string& first) {
    // Dereferenced unchecked: both callers have already tested that the text is a cell.
    const CellPosition a = *ParseCellName(first);
    CellPosition b = a;
    if (Peek().kind == TokenKind::Colon) {
      Take();
      Token second = Take();
      // "Sheet!A1:Sheet!B2" names the same sheet twice.
      if (second.kind == TokenKind::SheetPrefix) {
        // A second sheet name is allowed only if the first corner had one too, so "A1:Sheet1!B2"
        // is refused.
        if (!sheet || *sheet != second.text) throw FormulaSyntaxError("a block lies on one sheet");
        second = Take();
      }
      const auto end = second.kind == TokenKind::Identifier ? ParseCellName(second.text) : std::nullopt;
      if (!end) throw FormulaSyntaxError("a block needs a cell after :");
      b = *end;
    }
    NodePtr n = MakeNode(FormulaNode::Kind::Reference);
    n->sheet = std::move(sheet);
    // The corners may be written in either order: "B5:A2" gives rows 2 to 5 and columns 1 to 2.
    n->firstRow = std::min(a.row, b.row);
    n->lastRow = std::max(a.row, b.row);
    n->firstColumn = std::min(a.column, b.column);
    n->lastColumn = std::max(a.column, b.column);
    return n;
  }

  std::vector<Token> t_;
  size_t i_ = 0;
  int depth_ = 0;
};

}  // namespace

// ParseAddress yields a rectangle, so a colon or blank is rejected beforehand and the first corner
// then stands for the cell.
std::optional<CellPosition> ParseCellName(const std::string& text) {
  // One cell as written in a formula: no blanks and no block.
  if (text.find_first_of(": \t") != std::string::npos) return std::nullopt;
  const auto rect = ParseAddress(text);
  if (!rect) return std::nullopt;
  return CellPosition{rect->row1, rect->column1};
}

std::unique_ptr<FormulaNode> ParseFormula(const std::string& formula) {
  if (vb::Len(formula) > kMaxFormulaLength) throw FormulaSyntaxError("formula longer than the host takes");
  size_t start = formula.find_first_not_of(" \t");
  // Skips a single "=". In "==1" the second one reaches the parser as an operator without a left
  // operand and is refused.
  if (start != std::string::npos && formula[start] == '=') ++start;
  if (start == std::string::npos || formula.find_first_not_of(" \t\r\n", start) == std::string::npos)
    throw FormulaSyntaxError("empty formula");
  return Parser(Lexer(formula.substr(start)).Run()).Run();
}

}  // namespace palvex::headless
