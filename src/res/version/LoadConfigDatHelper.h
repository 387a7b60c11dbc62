#pragma once

#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kesra {

/// The version-control table's file. The package's copy seeds the app's storage once; from then on the stored copy,
/// which patches replace, is the one that is read.
class LoadConfigDatHelper : public rt::Object {
 public:
  static constexpr std::string_view kPath = "assets/xml/loadConfig.dat";

  static rt::Ref<LoadConfigDatHelper> getInstance();
  /// A table from its file's bytes, and back. Throws rt::CodecError.
  static rt::Value decode(const rt::Bytes& file);
  static rt::Bytes encode(const rt::Value& table);

  /// Throws when neither the app's storage nor its package holds the file.
  void init() const;
  /// The stored copy, still compressed.
  rt::Bytes readConfigDat() const;
  /// Nothing here takes long enough to call back.
  void setCallback(const rt::Callback<>&) const {}
};

}  // namespace kesra
