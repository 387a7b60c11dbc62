#pragma once

#include <string>

#include "runtime/codec/Xml.h"
#include "runtime/core/Object.h"

namespace kesra::version {

/// The version file: what is installed, and where the platform's services are. A patch writes a private copy, which
/// from then on hides the package's.
class VersionXMLParse : public rt::Object {
 public:
  static rt::Ref<VersionXMLParse> getInstance();
  static std::string getXMLPath() { return "assets/version.xml"; }
  /// The package's file, whatever the private copy says.
  static rt::Xml shipped();

  /// A damaged private copy is passed over. Throws when the package's is needed and cannot be read.
  void parseVersionXML();
  /// The document itself, which the version check edits.
  const rt::Xml& getXML() const { return info_; }

  std::string getPlat() const { return info_.attr("plat"); }
  std::string getAppVersion() const { return info_.attr("appVersion"); }
  std::string getPlatformUrl() const { return info_.attr("platformUrl"); }
  std::string getFileVersion() const { return info_.attr("fileVersion"); }
  /// Ends in the query's key, without "=".
  std::string getVersionUrl() const { return info_.attr("versionUrl"); }
  /// Ends in the query's key, with "=".
  std::string getServerListUrl() const { return info_.attr("serverListUrl"); }
  std::string getFenwickUrl() const { return info_.attr("fenwickUrl"); }

 private:
  rt::Xml info_;
};

}  // namespace kesra::version
