/*
 * Loads the settings file, preferring the private copy to the packaged one.
 */
#include "res/native/PlatInfoManager.h"

#include "runtime/codec/CodecError.h"
#include "runtime/core/App.h"
#include "runtime/core/Error.h"

namespace kesra {

rt::Ref<PlatInfoManager> PlatInfoManager::getInstance() { return &rt::instance<PlatInfoManager>(); }

rt::Value PlatInfoManager::readFile(std::string_view path, std::string_view kind, const rt::Storage& base) {
  if (!base.isFile(path)) return {};
  return kind == "bytearray" ? rt::Value(base.read(path)) : rt::Value(base.readText(path));
}

void PlatInfoManager::initPlatInfo(const rt::Callback<>& callback) {
  constexpr std::string_view kPath = "assets/PlatConfig.xml";
  const rt::Value privateCopy = readFile(kPath);
  try {
    // `info_` is assigned only once parsing succeeds, so a damaged file leaves the earlier
    // settings in place.
    info_ = rt::Xml::parse(privateCopy.isNone() ? rt::Storage::package().readText(kPath) : privateCopy.text());
  } catch (const rt::CodecError& error) {
    throw rt::Error(std::string(kPath) + " is damaged: " + error.what());
  }
  // Runs before this method returns and can already read the new settings; after a throw it is not
  // called.
  callback();
}

}  // namespace kesra
