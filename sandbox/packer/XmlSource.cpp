/*
 * Expands an XML file as a template before parsing it, and keeps the expansion so that offsets
 * lead back to source lines.
 */
#include "sandbox/packer/XmlSource.h"

namespace sandbox {

XmlSource::XmlSource(const std::string& file, const Variables& variables)
    : expansion_(Template(readFile(file), {file}, Template::Escape::Xml).expand(variables)) {
  const pugi::xml_parse_result result = document_.load_string(expansion_.text.c_str());
  if (!result) throw SourceError(expansion_.placeOf(size_t(result.offset)), result.description());
}

Call artOf(pugi::xml_node element, const std::string& fallback) {
  Call call = Call::parse(element.attribute("art").as_string(fallback.c_str()));
  for (const char* side : {"w", "h"}) {
    // An argument that is already there stays: with `box w=10` as the art and a `w` of 20, w
    // remains 10.
    if (const pugi::xml_attribute size = element.attribute(side)) call.arguments.emplace(side, size.value());
  }
  return call;
}

}  // namespace sandbox
