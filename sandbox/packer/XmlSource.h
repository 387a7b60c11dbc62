#pragma once

#include <pugixml.hpp>
#include <string>

#include "sandbox/packer/Template.h"

namespace sandbox {

/// An XML file of the content, expanded as a template and parsed. It may have several root elements.
class XmlSource {
 public:
  XmlSource(const std::string& file, const Variables& variables);

  pugi::xml_node root() const { return document_; }
  Place placeOf(pugi::xml_node node) const { return expansion_.placeOf(size_t(node.offset_debug())); }

 private:
  Expansion expansion_;
  pugi::xml_document document_;
};

/// The element's `art` attribute; its `w` and `h` give the size unless the art names its own.
Call artOf(pugi::xml_node element, const std::string& fallback = "");

}  // namespace sandbox
