#pragma once

#include <string>

#include "runtime/core/App.h"

namespace kesra {

/// What the channel operators know this build by, and what a channel login leaves behind for a later payment.
class PlatInfoVO : public rt::Object {
 public:
  static rt::Ref<PlatInfoVO> getInstance() { return &rt::instance<PlatInfoVO>(); }

  /// The game's name on the channel's own pages.
  std::string gameTitle = "Kesra";

  /// Both are empty before the Orbel login.
  const std::string& getOrbelTokenId() const { return orbelTokenId_; }
  void setOrbelTokenId(std::string token) { orbelTokenId_ = std::move(token); }
  const std::string& getOrbelUserId() const { return orbelUserId_; }
  void setOrbelUserId(std::string userId) { orbelUserId_ = std::move(userId); }

 private:
  std::string orbelTokenId_, orbelUserId_;
};

}  // namespace kesra
