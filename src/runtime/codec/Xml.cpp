/*
 * Holds XML as a tree of shared nodes, with parsing, queries, editing and writing. An `Xml` is a
 * handle to a node, so copies of a handle see the same element, and `const` on a method protects
 * the handle rather than the element. Queries go through `read`, which stands in an empty node for
 * an absent element; changes go through `edit`, which throws instead. Parents own their content
 * while children refer back weakly, and `append`, `remove` and `setText` have to keep both
 * directions in step.
 */
#include "runtime/codec/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "runtime/codec/Charset.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace rt {
namespace {

constexpr int kMostXmlMarks = 2'000'000;

void appendEscapedXml(std::string& out, std::string_view text, bool inAttribute) {
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      // Parsers turn plain line breaks and tabs in an attribute into blanks. Written as
      // references, such as "&#10;" for a newline, they survive being read again.
      out += "&gt;";
    } else if (inAttribute && (c == '"' || c == '\n' || c == '\r' || c == '\t')) {
      out += c == '"' ? "&quot;" : "&#" + std::to_string(c) + ";";
    } else {
      out += c;
    }
  }
}

}  // namespace

/// An element, or (without a name) a piece of text.
struct Xml::Node {
  // Empty for a piece of text. An element must therefore never have an empty name, which `setName`
  // enforces.
  std::string name;
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<std::shared_ptr<Node>> content;
  // Weak, because owning pointers in both directions would keep a tree alive for ever. A child
  // that outlives its parent simply has none. Pieces made by `addText` start without one.
  std::weak_ptr<Node> parent;
  // Counted from 1 for parsed elements; 0 for pieces of text and for elements made in code.
  int line = 0;

  bool isText() const { return name.empty(); }

  // The pointer holds only until the attributes are next changed.
  const Attribute* find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
  }

  void addText(std::string piece) { content.push_back(std::make_shared<Node>(Node{.text = std::move(piece)})); }

  /// `depth` is negative where blanks would change the text.
  void write(std::string& out, int depth) const {
    if (isText()) return appendEscapedXml(out, text, false);
    out += '<' + name;
    for (const Attribute& attribute : attributes) {
      out += ' ' + attribute.name + "=\"";
      appendEscapedXml(out, attribute.value, true);
      out += '"';
    }
    out += content.empty() ? "/>" : ">";
    if (content.empty()) return;
    // One piece of text among the content turns indentation off for this element and everything
    // below it, as -1 is passed down. <a><b/></a> takes three lines, <a>x<b/></a> stays on one.
    const bool indented = depth >= 0 && std::ranges::none_of(content, &Node::isText);
    for (const auto& node : content) {
      if (indented) out += '\n' + std::string(2 * depth + 2, ' ');
      node->write(out, indented ? depth + 1 : -1);
    }
    if (indented) out += '\n' + std::string(2 * depth, ' ');
    out += "</" + name + '>';
  }
};

/// Copies pugixml's tree into nodes of our own, which can outlive their document and move between trees.
class Xml::Parser {
 public:
  explicit Parser(std::string_view source) : source_(source) {}

  Xml run() {
    // A node takes fifty times the room of its text, so tags and attributes are counted before any is made.
    if (std::ranges::count_if(source_, [](char c) { return c == '<' || c == '='; }) > kMostXmlMarks) {
      throw CodecError("XML: too many elements and attributes");
    }
    pugi::xml_document document;
    const auto result = document.load_buffer(source_.data(), source_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) fail(result.offset, result.description());
    return Xml(convert(document.document_element(), 0));
  }

 private:
  std::shared_ptr<Node> convert(pugi::xml_node element, int depth) {
    // Bounds the recursion here, and with it the depth that parsed trees bring to the recursive
    // methods below.
    if (depth > kMaxNesting) fail(element.offset_debug(), "Elements are nested too deeply");
    auto node = std::make_shared<Node>(Node{.name = element.name(), .line = lineAt(element.offset_debug())});
    for (const auto attribute : element.attributes()) node->attributes.push_back({attribute.name(), attribute.value()});
    for (const auto child : element.children()) {
      if (child.type() == pugi::node_element) {
        node->content.emplace_back(convert(child, depth + 1))->parent = node;
      } else {
        // By default pugixml drops comments, declarations and text of blanks only, so what remains
        // is text or CDATA. CDATA keeps its outer blanks, other text loses them.
        node->addText(std::string(child.type() == pugi::node_cdata ? child.value() : text::trimmed(child.value())));
      }
    }
    return node;
  }

  /// Offsets come in rising order, so the lines are counted once.
  int lineAt(std::ptrdiff_t offset) {
    // Clamping keeps the range valid for an unknown (negative) offset, which then gives the line
    // reached so far.
    const std::ptrdiff_t end = std::clamp(offset, counted_, std::ssize(source_));
    line_ += static_cast<int>(std::count(source_.begin() + counted_, source_.begin() + end, '\n'));
    counted_ = end;
    return line_;
  }

  [[noreturn]] void fail(std::ptrdiff_t offset, const char* reason) {
    throw CodecError("XML, line " + std::to_string(lineAt(offset)) + ": " + reason);
  }

  std::string_view source_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

Xml Xml::element(std::string name) {
  Xml element(std::make_shared<Node>());
  element.setName(std::move(name));
  return element;
}

Xml Xml::parse(std::string_view text) { return Parser(text).run(); }

Xml Xml::parse(ByteView file) { return parse(charset::decodeDocument(file)); }

Value Xml::toValue() const { return node_ ? Value::of(*this) : Value(); }

Xml Xml::from(const Value& value) { return value.holds<Xml>() ? value.unbox<Xml>() : Xml(); }

// Lets queries be chained without tests: a missing child gives an absent element, whose own
// children and attributes are missing in turn.
const Xml::Node& Xml::read() const {
  static const Node kAbsent;
  return node_ ? *node_ : kAbsent;
}

Xml::Node& Xml::edit() const {
  if (!node_) throw NullError("an absent XML element cannot be edited");
  return *node_;
}

const std::string& Xml::name() const { return read().name; }

int Xml::line() const { return read().line; }

std::string Xml::text() const {
  std::string joined;
  // Elements have no text of their own here and add nothing, so <a>x<b>y</b>z</a> gives "xz".
  for (const auto& node : read().content) joined += node->text;
  return joined;
}

bool Xml::has(std::string_view attribute) const { return read().find(attribute) != nullptr; }

// A missing attribute and an empty one both read as ""; `has` tells them apart. The reference
// points into the element and does not outlast a change to its attributes.
const std::string& Xml::attr(std::string_view attribute) const {
  static const std::string kAbsent;
  const Attribute* found = read().find(attribute);
  return found ? found->value : kAbsent;
}

int Xml::integer(std::string_view attribute, int absent) const { return toInt(number(attribute, absent)); }

double Xml::number(std::string_view attribute, double absent) const {
  const Attribute* found = read().find(attribute);
  return found ? toNumber(found->value) : absent;
}

const std::vector<Xml::Attribute>& Xml::attributes() const { return read().attributes; }

Xml Xml::parent() const { return Xml(read().parent.lock()); }

Xml Xml::child(std::string_view name) const {
  for (const auto& node : read().content) {
    // Without the test for text, an empty `name` would match a piece of text.
    if (!node->isText() && node->name == name) return Xml(node);
  }
  return {};
}

Xml Xml::childWhere(std::string_view name, std::string_view attribute, std::string_view value) const {
  for (const auto& node : read().content) {
    const Attribute* found = node->name == name ? node->find(attribute) : nullptr;
    if (found && found->value == value) return Xml(node);
  }
  return {};
}

std::vector<Xml> Xml::children() const {
  std::vector<Xml> elements;
  for (const auto& node : read().content) {
    if (!node->isText()) elements.push_back(Xml(node));
  }
  return elements;
}

std::vector<Xml> Xml::children(std::string_view name) const {
  std::vector<Xml> elements = children();
  std::erase_if(elements, [&](const Xml& element) { return element.name() != name; });
  return elements;
}

// Gives matches in document order, each before those inside it; the element itself is not among
// them.
std::vector<Xml> Xml::descendants(std::string_view name) const {
  std::vector<Xml> found;
  for (const Xml& element : children()) {
    if (element.name() == name) found.push_back(element);
    for (Xml& below : element.descendants(name)) found.push_back(std::move(below));
  }
  return found;
}

void Xml::setName(std::string name) const {
  if (name.empty()) throw Error("an XML element needs a name");
  edit().name = std::move(name);
}

Xml Xml::setAttr(std::string_view attribute, std::string value) const {
  auto& attributes = edit().attributes;
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(attribute), std::move(value)});
  } else {
    found->value = std::move(value);
  }
  return *this;
}

void Xml::removeAttr(std::string_view attribute) const {
  // The name is copied because the view may point into one of the very attributes that are moved
  // or erased here.
  std::erase_if(edit().attributes, [name = std::string(attribute)](const Attribute& a) { return a.name == name; });
}

void Xml::setText(std::string text) const {
  // Child elements go as well as text. Those still held elsewhere lose their parent, so that they
  // no longer point to an element which does not contain them.
  for (const auto& node : std::exchange(edit().content, {})) node->parent.reset();
  if (!text.empty()) node_->addText(std::move(text));
}

Xml Xml::append(const Xml& child) const {
  Node& self = edit();
  Node& added = child.edit();
  // Walks from this element up to the root. A child found on the way would close a ring of owning
  // pointers, and recursive methods such as `write` would never end. The test precedes any change,
  // so a refused call leaves both trees as they were.
  for (Xml above = *this; above; above = above.parent()) {
    if (above == child) throw Error("an XML element cannot contain itself");
  }
  // An element has one place at a time. Appending b to its own parent with the content b, c
  // therefore moves it, giving c, b.
  if (const Xml former = child.parent()) former.remove(child);
  self.content.push_back(child.node_);
  added.parent = node_;
  return child;
}

void Xml::remove(const Xml& child) const {
  // An element that is not a direct child is left alone, its parent included.
  if (std::erase(edit().content, child.node_) > 0) child.node_->parent.reset();
}

Xml Xml::copy() const {
  if (!node_) return {};
  // Copies the node but only the pointers to its content; the loop then replaces each with a deep
  // copy. Until then both nodes share their children, so nothing may be edited in between.
  const auto twin = std::make_shared<Node>(*node_);
  twin->parent.reset();
  for (auto& node : twin->content) {
    node = Xml(node).copy().node_;
    node->parent = twin;
  }
  return Xml(twin);
}

std::string Xml::toString() const {
  std::string out;
  read().write(out, 0);
  return out;
}

}  // namespace rt
