#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/common/Sources.h"
#include "sandbox/packer/Expression.h"

namespace sandbox {

/// Splits at blanks, except inside quotes or round brackets.
std::vector<std::string> splitWords(std::string_view line);

/// Words of the form `first name=value name='two words' name=(expression)`.
struct Call {
  std::string name;
  Variables arguments;

  static Call parse(std::string_view text, const Variables& variables = {});
};

/// The values that `1..4`, `a,b,c` or `(expression)` stands for. Either end of a range is an expression.
std::vector<std::string> listValues(std::string_view list, const Variables& variables);

/// An expanded template, which still knows where each piece of it was written.
struct Expansion {
  std::string text;
  std::vector<std::pair<size_t, Place>> origins;

  Place placeOf(size_t offset) const;
};

/// Text with {{expression}}, {{let name = expression}}, {{if c}} {{else}} {{end}}, {{for name in list}} {{end}} and
/// {{draw art}} in it.
class Template {
 public:
  enum class Escape { None, Xml };
  using Draw = std::function<std::string(const Call&)>;

  Template(std::string_view source, const Place& place, Escape escape);

  Expansion expand(Variables variables, const Draw& draw = {}) const;
  /// The variables as the template's lets leave them; what it writes is dropped.
  Variables bind(Variables variables) const;

 private:
  struct Piece {
    enum class Kind { Text, Value, Let, If, For, Draw } kind;
    Place place;
    std::string text;
    std::string variable = {};
    std::vector<Piece> body = {};
    std::vector<Piece> otherwise = {};
  };
  class Parser;

  void expand(const Piece& piece, Variables& variables, const Draw& draw, Expansion& out) const;

  std::vector<Piece> pieces_;
  Escape escape_;
};

}  // namespace sandbox
