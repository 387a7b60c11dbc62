#pragma once

#include "res/queue/IFileItem.h"

namespace kesra {

/// Hands back an XML document, whether the file is a container or plain text.
class BasicXMLLoader : public IFileItem {
 public:
  explicit BasicXMLLoader(std::string url);

  void load() override;
  double ratioLoaded() const override { return fileData.isNone() ? 0 : 1; }

 protected:
  rt::Value contentOf(const rt::Ref<BaseFileInfoVO>& record) const override;
};

}  // namespace kesra
