#include "res/native/PlatInfoManager.h"

#include "runtime/core/App.h"

namespace kesra {

rt::Ref<PlatInfoManager> PlatInfoManager::getInstance() { return &rt::instance<PlatInfoManager>(); }

rt::Value PlatInfoManager::readFile(std::string_view path, std::string_view kind, const rt::Storage& base) {
  if (!base.isFile(path)) return {};
  return kind == "bytearray" ? rt::Value(base.read(path)) : rt::Value(base.readText(path));
}

void PlatInfoManager::initPlatInfo(const rt::Callback<>& callback) {
  constexpr std::string_view kPath = "assets/PlatConfig.xml";
  const rt::Value privateCopy = readFile(kPath);
  info_ = rt::Xml::parse(privateCopy.isNone() ? rt::Storage::package().readText(kPath) : privateCopy.text());
  callback();
}

}  // namespace kesra
