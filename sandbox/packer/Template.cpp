/*
 * Reads template text into a tree of pieces once, at construction, and walks that tree for each
 * expansion. The walk carries one set of variables, which lets and loops change as it goes, so a
 * piece sees what the pieces before it left. Text pieces note where their output starts, so that
 * an offset in the result can be traced to a source line. Words, calls and lists inside tags are
 * split and evaluated only during the walk.
 */
#include "sandbox/packer/Template.h"

#include <algorithm>

namespace sandbox {
namespace {

int countLines(std::string_view text) { return int(std::ranges::count(text, '\n')); }

std::string valueOfWord(const std::string& word, const Variables& variables) {
  if (word.starts_with('(')) return evaluate(word, variables);
  const bool quoted = word.size() >= 2 && (word.front() == '"' || word.front() == '\'');
  return quoted ? word.substr(1, word.size() - 2) : word;
}

/// What a loop's variables stand for in each round. Several of them take the words of a table in turn.
std::vector<Variables> loopRounds(const std::string& header, const std::string& list, const Variables& variables) {
  const std::vector<std::string> names = splitWords(header);
  const std::vector<std::string> values = names.size() == 1 ? listValues(list, variables) : splitWords(list);
  // Several names take the table row by row: for `x y` the words `1 2 3 4` give the rounds x=1 y=2
  // and x=3 y=4. An empty header is refused first, since the remainder and the divisions below
  // would be by zero.
  if (names.empty() || values.size() % names.size() != 0) throw std::runtime_error("the table's last row is not whole");
  std::vector<Variables> rounds(values.size() / names.size());
  for (size_t i = 0; i < values.size(); ++i) rounds[i / names.size()][names[i % names.size()]] = values[i];
  return rounds;
}

std::string escapeXml(std::string text) {
  // The ampersand goes first: replaced last, it would turn the `&lt;` just written into
  // `&amp;lt;`.
  return replaceAll(replaceAll(replaceAll(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words(1);
  char quote = 0;
  int depth = 0;
  for (char c : line) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(' || c == ')') {
      depth += c == '(' ? 1 : -1;
    } else if (depth == 0 && (c == ' ' || c == '\t' || c == '\n')) {
      words.emplace_back();
      continue;
    }
    words.back() += c;
  }
  if (quote || depth != 0) throw std::runtime_error("a quote or bracket is never closed");
  // Runs of blanks leave empty words behind, which go here. A quoted empty word survives, since
  // its quotes are still part of it until valueOfWord strips them.
  std::erase(words, "");
  return words;
}

Call Call::parse(std::string_view text, const Variables& variables) {
  const std::vector<std::string> words = splitWords(text);
  if (words.empty()) throw std::runtime_error("a name is expected");
  Call call{valueOfWord(words.front(), variables), {}};
  for (size_t i = 1; i < words.size(); ++i) {
    // Only the first equals sign separates, so `c=(a==b)` gives c the whole expression.
    const size_t equals = words[i].find('=');
    if (equals == std::string::npos) throw std::runtime_error("name=value is expected, not " + words[i]);
    call.arguments[words[i].substr(0, equals)] = valueOfWord(words[i].substr(equals + 1), variables);
  }
  return call;
}

std::vector<std::string> listValues(std::string_view list, const Variables& variables) {
  const size_t dots = list.find("..");
  if (dots == list.npos) return split(valueOfWord(std::string(list), variables), ',');
  const int first = int(numberOf(evaluate(list.substr(0, dots), variables)));
  const int last = int(numberOf(evaluate(list.substr(dots + 2), variables)));
  std::vector<std::string> values;
  // Both ends count: `1..4` gives 1, 2, 3 and 4, and a range whose end lies below its start gives
  // nothing.
  for (int value = first; value <= last; ++value) values.push_back(std::to_string(value));
  return values;
}

Place Expansion::placeOf(size_t offset) const {
  // The offset belongs to the last origin at or before it. This needs the origins in rising order,
  // which expansion provides because its output only grows. With origins at 0 and 20, offset 25
  // adds the line breaks from 20 up to 25 to the second origin's line.
  const auto after = std::ranges::find_if(origins, [&](const auto& origin) { return origin.first > offset; });
  if (after == origins.begin()) return {};
  auto [start, place] = *std::prev(after);
  place.line += countLines(std::string_view(text).substr(start, offset - start));
  return place;
}

class Template::Parser {
 public:
  Parser(std::string_view source, const Place& place) : rest_(source), place_(place) {}

  std::vector<Piece> whole() {
    std::vector<Piece> pieces = block();
    if (!closer_.empty()) throw SourceError(place_, "{{" + closer_ + "}} closes nothing");
    return pieces;
  }

 private:
  using Kind = Piece::Kind;

  /// Reads up to the next {{else}} or {{end}}, which it leaves in closer_.
  std::vector<Piece> block() {
    std::vector<Piece> pieces;
    while (true) {
      const Place start = place_;
      pieces.push_back({Kind::Text, start, takeUpTo("{{")});
      // Cleared before the return below, so an empty closer_ means that the input ran out: whole()
      // accepts only that, and withBody() takes it for a missing {{end}}.
      closer_.clear();
      if (rest_.empty()) return pieces;
      if (rest_.find("}}") == rest_.npos) throw SourceError(place_, "{{ is never closed");
      const std::string tag(trim(takeUpTo("}}")));
      if (tag == "else" || tag == "end") {
        closer_ = tag;
        return pieces;
      }
      pieces.push_back(directive(tag));
    }
  }

  Piece directive(const std::string& tag) {
    if (tag.starts_with("draw ")) return {Kind::Draw, place_, tag.substr(5)};
    if (tag.starts_with("let ")) return binding(Kind::Let, tag.substr(4), "=");
    // A line break beside `in` becomes a space, because the search is for the word with a blank on
    // either side.
    if (tag.starts_with("for ")) return withBody(binding(Kind::For, replaceAll(tag.substr(4), "\n", " "), " in "));
    if (tag.starts_with("if ")) return withBody({Kind::If, place_, tag.substr(3)});
    return {Kind::Value, place_, tag};
  }

  Piece binding(Kind kind, std::string_view text, const std::string& sign) const {
    const size_t at = text.find(sign);
    if (at == text.npos) throw SourceError(place_, "\"" + sign + "\" is expected");
    return {kind, place_, std::string(trim(text.substr(at + sign.size()))), std::string(trim(text.substr(0, at)))};
  }

  Piece withBody(Piece piece) {
    piece.body = block();
    // Nested tags have used up their own {{end}} inside block(), so closer_ now holds the tag that
    // belongs to this piece.
    if (closer_ == "else") piece.otherwise = block();
    if (closer_ != "end") throw SourceError(piece.place, "{{end}} is missing");
    return piece;
  }

  std::string takeUpTo(std::string_view sign) {
    std::string taken(rest_.substr(0, rest_.find(sign)));
    rest_.remove_prefix(std::min(rest_.size(), taken.size() + sign.size()));
    place_.line += countLines(taken);
    return taken;
  }

  std::string_view rest_;
  Place place_;
  std::string closer_;
};

Template::Template(std::string_view source, const Place& place, Escape escape)
    : pieces_(Parser(source, place).whole()), escape_(escape) {}

Expansion Template::expand(Variables variables, const Draw& draw) const {
  Expansion out;
  for (const Piece& piece : pieces_) expand(piece, variables, draw, out);
  return out;
}

Variables Template::bind(Variables variables) const {
  // No draw function is passed on, so a {{draw}} that is reached here throws.
  Expansion dropped;
  for (const Piece& piece : pieces_) expand(piece, variables, {}, dropped);
  return variables;
}

void Template::expand(const Piece& piece, Variables& variables, const Draw& draw, Expansion& out) const {
  const auto expandAll = [&](const std::vector<Piece>& pieces) {
    for (const Piece& inner : pieces) expand(inner, variables, draw, out);
  };
  const auto value = [&] { return evaluate(piece.text, variables); };
  blaming(piece.place, [&] {
    switch (piece.kind) {
      case Piece::Kind::Text:
        // Values and drawings note no origin, so an offset inside one resolves to the text before
        // it. The parser puts a text piece, even an empty one, after each tag, so what follows has
        // its own origin again.
        out.origins.emplace_back(out.text.size(), piece.place);
        out.text += piece.text;
        break;
      case Piece::Kind::Value:
        out.text += escape_ == Escape::Xml ? escapeXml(value()) : value();
        break;
      case Piece::Kind::Let:
        variables[piece.variable] = value();
        break;
      case Piece::Kind::If:
        expandAll(isTrue(value()) ? piece.body : piece.otherwise);
        break;
      case Piece::Kind::For:
        for (const Variables& round : loopRounds(piece.variable, piece.text, variables)) {
          // The rounds were worked out before the first one ran, so lets in the body cannot change
          // them. After the loop the names keep their last values.
          for (const auto& [name, item] : round) variables[name] = item;
          expandAll(piece.body);
        }
        break;
      case Piece::Kind::Draw:
        if (!draw) throw std::runtime_error("only an SVG file can draw");
        out.text += draw(Call::parse(piece.text, variables));
        break;
    }
  });
}

}  // namespace sandbox
