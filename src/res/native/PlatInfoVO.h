#pragma once

#include <string>

#include "res/native/ChannelRecords.h"
#include "runtime/core/App.h"

namespace kesra {

/// What the channel operators know this build by, and what a channel login leaves behind for a later payment.
class PlatInfoVO : public rt::Object {
 public:
  static rt::Ref<PlatInfoVO> getInstance() { return &rt::instance<PlatInfoVO>(); }

  /// The game's name in dialogs and on the channel's own pages.
  std::string gameTitle() const {
    const std::string title = platText("game_title");
    return title.empty() ? "Kesra" : title;
  }

  std::string getQRVGameId() const { return platText("qrv_game_id"); }
  // Fenwick
  int getAppId() const { return platInteger("fenwick_app_id"); }
  std::string getAppKey() const { return platText("fenwick_app_key"); }
  // Tavish, and its mobile-market payment
  std::string getPZAppId() const { return platText("tavish_app_id"); }
  std::string getPZAppKey() const { return platText("tavish_app_key"); }
  std::string getPZMMAppId() const { return platText("tavish_market_app_id"); }
  std::string getPZMMAppKey() const { return platText("tavish_market_app_key"); }
  int getPembAppId() const { return platInteger("pemb_app_id"); }
  std::string getPembAppKey() const { return platText("pemb_app_key"); }
  rt::Ref<CVInfo> getCVInfo() const { return &rt::instance<CVInfo>(); }
  rt::Ref<KMBInfo> getKMBInfo() const { return &rt::instance<KMBInfo>(); }
  rt::Ref<WRZInfo> getWRZInfo() const { return &rt::instance<WRZInfo>(); }

  // Each is empty before its channel's login.
  const std::string& getPZUID() const { return tavishUserId_; }
  void setPZUid(std::string userId) { tavishUserId_ = std::move(userId); }
  const std::string& getOrbelTokenId() const { return orbelTokenId_; }
  void setOrbelTokenId(std::string token) { orbelTokenId_ = std::move(token); }
  const std::string& getOrbelUserId() const { return orbelUserId_; }
  void setOrbelUserId(std::string userId) { orbelUserId_ = std::move(userId); }

 private:
  std::string tavishUserId_, orbelTokenId_, orbelUserId_;
};

}  // namespace kesra
