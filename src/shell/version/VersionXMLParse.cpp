/*
 * Loads the version file from the private storage or, failing that, from the package, and keeps
 * the parsed document for the getters.
 */
#include "shell/version/VersionXMLParse.h"

#include "runtime/codec/CodecError.h"
#include "runtime/core/App.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace kesra::version {

rt::Ref<VersionXMLParse> VersionXMLParse::getInstance() { return &rt::instance<VersionXMLParse>(); }

rt::Xml VersionXMLParse::shipped() {
  try {
    return rt::Xml::parse(rt::Storage::package().readText(getXMLPath()));
  } catch (const rt::CodecError& error) {
    throw rt::Error(getXMLPath() + " is damaged: " + error.what());
  }
}

void VersionXMLParse::parseVersionXML() {
  // Cleared first, so that a private copy that cannot be parsed leaves the document empty and the
  // last line turns to the package's.
  info_ = {};
  const rt::Storage storage = rt::Storage::app();
  if (storage.exists(getXMLPath())) {
    rt::guarded("the private version file", [&] { info_ = rt::Xml::parse(storage.readText(getXMLPath())); });
  }
  if (!info_) info_ = shipped();
}

}  // namespace kesra::version
