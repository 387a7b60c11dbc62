/*
 * Turns a fetched file into an XML document, parsing raw bytes as text and converting content that
 * is already decoded.
 */
#include "res/queue/BasicXMLLoader.h"

#include "engine/utils/ValtekDebug.h"
#include "res/container/BaseFileInfoVO.h"
#include "runtime/codec/Xml.h"

namespace kesra {

namespace {

constexpr double kXmlWeight = 0.00001;

rt::Xml documentOf(const rt::Value& content) {
  if (!content.isBytes()) return rt::Xml::from(content);
  try {
    return rt::Xml::parse(rt::ByteView(content.bytes()));
  } catch (const rt::CodecError&) {
    // An unparsable file gives an empty document, for which contentOf returns no value, and the
    // base class then reports a failure.
    return {};
  }
}

}  // namespace

BasicXMLLoader::BasicXMLLoader(std::string url) : IFileItem(std::move(url), kXmlWeight) {}

void BasicXMLLoader::load() {
  ValtekDebug::log("LOADING XML...");
  IFileItem::load();
}

rt::Value BasicXMLLoader::contentOf(const rt::Ref<BaseFileInfoVO>& record) const {
  if (const rt::Xml document = documentOf(record->fileContent)) return document.toValue();
  ValtekDebug::log("ERROR PARSING XML :/");
  return {};
}

}  // namespace kesra
