/*
 * Computes the value of a small expression language in which every value is a text. The evaluator
 * eats its source from the front, going from the conditional through the binary operators to
 * single operands, and computes each result at once without building a tree. Therefore both
 * branches of a conditional, and both sides of "&&" and "||", are evaluated, and an error in the
 * one not chosen still throws. Operators and functions turn texts into numbers only where they
 * need them, and spell numeric results back as texts.
 */
#include "sandbox/packer/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sandbox/common/Sources.h"

namespace sandbox {
namespace {

using Values = std::vector<std::string>;

// Rounds to four decimals, so 1/3 becomes 0.3333. Adding 0.0 turns a negative zero into a plain
// one; "-0" would count as true.
std::string spell(double number) { return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0); }

unsigned parseColor(const std::string& color) {
  if (!color.starts_with('#') || (color.size() != 4 && color.size() != 7)) {
    throw std::runtime_error("\"" + color + "\" is no #rrggbb colour");
  }
  std::string digits;
  // The short form doubles each digit: #f80 is read as ff8800.
  for (char digit : color.substr(1)) digits.append(color.size() == 4 ? 2 : 1, digit);
  return unsigned(std::stoul(digits, nullptr, 16));
}

std::string mixColors(const std::string& from, const std::string& to, double share) {
  const unsigned a = parseColor(from), b = parseColor(to);
  const auto channel = [&](int shift) {
    // The share is clamped, so a mix never leaves the range between the two colours; fractions of
    // a channel are cut off.
    return int(std::lerp((a >> shift) & 255, (b >> shift) & 255, std::clamp(share, 0.0, 1.0)));
  };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

std::string shadeColor(const Values& v) {
  // A negative amount goes towards black, a positive one towards white: shade('#ff0000', -0.5)
  // gives #7f0000. at(1) also throws on a missing amount before v[0] is used.
  const double amount = numberOf(v.at(1));
  return mixColors(v[0], amount < 0 ? "#000" : "#fff", std::abs(amount));
}

/// pick(n, a, b, c) or pick(n, 'a,b,c'); it wraps around.
std::string pickValue(const Values& v) {
  const Values choices = v.size() == 2 ? split(v[1], ',') : Values(v.begin() + 1, v.end());
  // pick(4, a, b, c) takes index 4 % 3 = 1, which is b. The sign is dropped and a fraction cut
  // off, so -1 gives b as well.
  return choices.empty() ? "" : choices[size_t(std::abs(numberOf(v[0]))) % choices.size()];
}

/// keys(t, a, b, c): a smooth way through evenly spaced values as t goes from 0 to 1.
std::string throughKeys(const Values& v) {
  // v[0] is t and the keys start at v[1], so n keys have n - 1 = v.size() - 2 spans. For
  // keys(0.75, 0, 10, 20) the position is 1.5: half way from v[2] to v[3], which gives 15.
  const double position = std::clamp(numberOf(v.at(0)), 0.0, 1.0) * double(v.size() - 2);
  const size_t key = size_t(position) + 1;
  const double share = position - std::floor(position);
  // At t = 1 the key is already the last one, so it serves as its own successor.
  const double next = numberOf(v.at(std::min(key + 1, v.size() - 1)));
  return spell(std::lerp(numberOf(v.at(key)), next, share * share * (3 - 2 * share)));
}

/// A text's width in em: Chinese characters are square, Latin ones narrower.
std::string emWidth(const Values& v) {
  double width = 0;
  // Counts UTF-8 bytes: a lead byte (0xC0 and up) adds a full em for its character and the
  // continuation bytes add nothing. An "A" followed by one Chinese character gives 1.62.
  for (unsigned char byte : v.at(0)) width += byte < 0x80 ? 0.62 : byte >= 0xC0 ? 1 : 0;
  return spell(width);
}

/// Between 0 and 1, and always the same for one seed.
double scatter(double seed) {
  const double wave = std::sin(seed * 12.9898 + 4.1414) * 43758.5453;
  // Subtracting the floor keeps the result from going below 0 for a negative wave too.
  return wave - std::floor(wave);
}

// Angles in expressions are in degrees.
double radians(const Values& v) { return numberOf(v.at(0)) * std::numbers::pi / 180; }

const std::map<std::string_view, std::string (*)(const Values&)> kFunctions = {
    {"abs", [](const Values& v) { return spell(std::abs(numberOf(v.at(0)))); }},
    {"floor", [](const Values& v) { return spell(std::floor(numberOf(v.at(0)))); }},
    {"min", [](const Values& v) { return spell(std::min(numberOf(v.at(0)), numberOf(v.at(1)))); }},
    {"max", [](const Values& v) { return spell(std::max(numberOf(v.at(0)), numberOf(v.at(1)))); }},
    {"sin", [](const Values& v) { return spell(std::sin(radians(v))); }},
    {"cos", [](const Values& v) { return spell(std::cos(radians(v))); }},
    {"rand", [](const Values& v) { return spell(scatter(numberOf(v.at(0)))); }},
    {"mix", [](const Values& v) { return mixColors(v.at(0), v.at(1), numberOf(v.at(2))); }},
    {"shade", shadeColor},
    {"pick", pickValue},
    {"keys", throughKeys},
    {"em", emWidth},
};

struct Operator {
  std::string_view sign;
  int precedence;
  // Null for the operators that work on texts, which applyOperator() handles by their sign.
  double (*apply)(double, double);
};

/// A sign stands before any other that it begins with.
constexpr Operator kOperators[] = {
    {"||", 1, nullptr},
    {"&&", 2, nullptr},
    {"==", 3, nullptr},
    {"!=", 3, nullptr},
    {"<=", 4, [](double a, double b) { return double(a <= b); }},
    {">=", 4, [](double a, double b) { return double(a >= b); }},
    {"<", 4, [](double a, double b) { return double(a < b); }},
    {">", 4, [](double a, double b) { return double(a > b); }},
    {"~", 5, nullptr},
    {"+", 6, [](double a, double b) { return a + b; }},
    {"-", 6, [](double a, double b) { return a - b; }},
    {"*", 7, [](double a, double b) { return a * b; }},
    {"/", 7, [](double a, double b) { return b == 0 ? 0 : a / b; }},
    {"%", 7, [](double a, double b) { return b == 0 ? 0 : std::fmod(a, b); }},
};

std::string applyOperator(const Operator& op, const std::string& left, const std::string& right) {
  if (op.apply) return spell(op.apply(numberOf(left), numberOf(right)));
  // Yields one of the operands rather than 1 or 0, so `color || '#fff'` supplies a fallback for an
  // empty color.
  if (op.sign == "||") return isTrue(left) ? left : right;
  if (op.sign == "&&") return isTrue(left) ? right : left;
  if (op.sign == "~") return left + right;
  // Compares spelling, not value: 1 == 1.0 gives "0".
  return (left == right) == (op.sign == "==") ? "1" : "0";
}

/// Evaluates as it parses, by precedence climbing.
class Evaluator {
 public:
  // Keeps a view and a reference, so the source and the variables must outlive the evaluator.
  Evaluator(std::string_view source, const Variables& variables) : rest_(source), variables_(variables) {}

  std::string whole() {
    std::string value = conditional();
    // Whatever the grammar could not use is an error: "1 2" stops here at the 2.
    if (!trim(rest_).empty()) throw std::runtime_error(fmt::format("unexpected \"{}\"", rest_));
    return value;
  }

 private:
  std::string conditional() {
    std::string condition = binary(0);
    if (!take("?")) return condition;
    std::string yes = conditional();
    expect(":");
    // Recursion makes a chain such as a ? b : c ? d : e group from the right.
    std::string no = conditional();
    return isTrue(condition) ? yes : no;
  }

  std::string binary(int above) {
    std::string value = operand();
    while (true) {
      rest_ = trim(rest_);
      const auto op = std::ranges::find_if(kOperators, [&](const Operator& o) { return rest_.starts_with(o.sign); });
      // Leaves operators that bind no tighter than `above` to the caller, so equal ones group from
      // the left. In 7 - 2 - 1 the inner call reads 2, sees a minus of equal precedence and
      // returns; the loop then takes 1 from 5 and gives 4.
      if (op == std::end(kOperators) || op->precedence <= above) return value;
      take(op->sign);
      value = applyOperator(*op, value, binary(op->precedence));
    }
  }

  std::string operand() {
    // Applies to the next operand alone, so a sign binds tighter than any binary operator.
    if (take("-")) return spell(-numberOf(operand()));
    if (take("!")) return isTrue(operand()) ? "0" : "1";
    if (take("(")) {
      std::string value = conditional();
      expect(")");
      return value;
    }
    if (take("'")) {
      // Blanks inside the quotes are kept, and there is no escape for a quote.
      std::string text = takeWhile([](char c) { return c != '\''; });
      expect("'");
      return text;
    }
    std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
    if (word.empty()) throw std::runtime_error(fmt::format("a value is expected at \"{}\"", rest_));
    // Numbers and colours stay as spelled; only a word that starts with a letter names a function
    // or a variable.
    if (!std::isalpha(word.front())) return word;
    return take("(") ? call(word) : variable(word);
  }

  std::string call(const std::string& name) {
    const auto function = kFunctions.find(name);
    if (function == kFunctions.end()) throw std::runtime_error("unknown function " + name);
    Values arguments;
    // Reads at least one argument, so empty parentheses are an error.
    do arguments.push_back(conditional());
    while (take(","));
    expect(")");
    return function->second(arguments);
  }

  std::string variable(const std::string& name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) throw std::runtime_error("unknown variable " + name);
    return found->second;
  }

  std::string takeWhile(auto accepts) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, accepts));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool take(std::string_view sign) {
    // Skips blanks even when the sign does not follow; operand() relies on this before it reads a
    // word.
    rest_ = trim(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!take(sign)) throw std::runtime_error(fmt::format("\"{}\" is expected at \"{}\"", sign, rest_));
  }

  std::string_view rest_;
  const Variables& variables_;
};

}  // namespace

std::string evaluate(std::string_view expression, const Variables& variables) {
  return Evaluator(expression, variables).whole();
}

// Looks at the spelling, so "0.0" is true, while a computed zero is spelled "0" and is false.
bool isTrue(std::string_view value) { return !value.empty() && value != "0"; }

double numberOf(std::string_view value) {
  const auto number = parseNumber(value);
  if (!number) throw std::runtime_error(fmt::format("\"{}\" is no number", value));
  return *number;
}

}  // namespace sandbox
