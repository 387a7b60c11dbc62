#pragma once

#include <string>
#include <string_view>

#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"
#include "runtime/io/Storage.h"

namespace kesra {

/// The settings of this build that the channel operator gives: the attributes of assets/PlatConfig.xml. Several of
/// them are keys, so none is ever logged.
class PlatInfoManager : public rt::Object {
 public:
  static rt::Ref<PlatInfoManager> getInstance();
  /// The whole file as text, or for the kind "bytearray" as bytes; none when there is no such file.
  static rt::Value readFile(std::string_view path, std::string_view kind = "string",
                            const rt::Storage& base = rt::Storage::app());

  /// Reads the private copy, or else the package's. Throws when neither is there.
  void initPlatInfo(const rt::Callback<>& callback = {});
  /// Empty for an attribute that is missing.
  std::string getValueByName(std::string_view name) const { return info_.attr(name); }

 private:
  rt::Xml info_;
};

inline std::string platText(std::string_view name) { return PlatInfoManager::getInstance()->getValueByName(name); }
inline int platInteger(std::string_view name) { return rt::toInt(platText(name)); }

}  // namespace kesra
