#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/CodecError.h"
#include "runtime/core/Bytes.h"

namespace rt {

class Value;

/// A handle to an XML element. Copies share the element, and a handle keeps its element alive.
///
/// Reading never fails: an absent child is an empty handle, and an empty handle has no name, text, attributes or
/// children. So `layout.child("a").child("b").integer("x")` is 0 when any of the three is absent.
class Xml {
 public:
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// An empty handle.
  Xml() = default;

  /// A new element without a parent.
  static Xml element(std::string name);

  /// The root element of a document. Comments and blank text are dropped. Throws CodecError, naming the line.
  static Xml parse(std::string_view text);
  static Xml parse(ByteView file);

  /// To and from the dynamic type. A value that holds no element gives an empty handle.
  Value toValue() const;
  static Xml from(const Value& value);

  explicit operator bool() const { return node_ != nullptr; }
  /// The same element, not an equal one.
  bool operator==(const Xml&) const = default;

  const std::string& name() const;
  /// The element's own text and CDATA pieces, joined; blanks around a plain piece are dropped.
  std::string text() const;
  /// Where the element begins in its document, from 1; 0 for one that was not parsed.
  int line() const;

  bool has(std::string_view attribute) const;
  /// Empty when absent.
  const std::string& attr(std::string_view attribute) const;
  /// By the rules of rt::toInt and rt::toNumber; `absent` when there is no such attribute.
  int integer(std::string_view attribute, int absent = 0) const;
  double number(std::string_view attribute, double absent = 0) const;
  /// True only for the value 1.
  bool flag(std::string_view attribute) const { return number(attribute) == 1; }
  const std::vector<Attribute>& attributes() const;

  Xml parent() const;
  /// The first child element of that name.
  Xml child(std::string_view name) const;
  /// The first child element of that name whose attribute has that value.
  Xml childWhere(std::string_view name, std::string_view attribute, std::string_view value) const;
  /// The child elements in order: all of them, or those of one name.
  std::vector<Xml> children() const;
  std::vector<Xml> children(std::string_view name) const;
  /// Every element of that name below this one, in document order.
  std::vector<Xml> descendants(std::string_view name) const;

  // Editing an empty handle throws NullError.
  void setName(std::string name) const;
  /// Returns this element, for chains.
  Xml setAttr(std::string_view attribute, std::string value) const;
  void removeAttr(std::string_view attribute) const;
  /// Replaces everything inside the element.
  void setText(std::string text) const;
  /// Adds a last child, taking it from its former parent, and returns it.
  Xml append(const Xml& child) const;
  Xml append(std::string name) const { return append(element(std::move(name))); }
  void remove(const Xml& child) const;
  /// A deep copy without a parent.
  Xml copy() const;

  /// The element as indented markup, without an XML declaration.
  std::string toString() const;

 private:
  struct Node;
  class Parser;

  explicit Xml(std::shared_ptr<Node> node) : node_(std::move(node)) {}
  const Node& read() const;
  Node& edit() const;

  std::shared_ptr<Node> node_;
};

}  // namespace rt
