#pragma once

#include <string>
#include <string_view>

#include "res/native/PlatInfoManager.h"

// The groups of settings that some channel operators' SDKs ask for.
namespace kesra {

class Graph;

/// Corvel. Each is read afresh from the settings.
struct CVInfo : rt::Object {
  int cp_id() const { return platInteger("cp_id"); }
  std::string cp_key() const { return platText("cp_key"); }
  int game_id() const { return platInteger("game_id"); }
  int server_id() const { return platInteger("server_id"); }
  int channel_id() const { return platInteger("channel_id"); }
};

/// KMB's hook for a login with an account of the game's own. The game has none.
struct KMBGameUserLoginOperation : rt::Object {
  void process(std::string_view /*userName*/, std::string_view /*password*/) {}
};

class KMBInfo : public rt::Object {
 public:
  KMBInfo();

  /// A faint veil over the design area; always the same one.
  rt::Ref<Graph> getAlphaMC();

  /// The user-information service.
  std::string serviceUrl = platText("kmb_host") + "/ws_test/kmbInfo";
  std::string app_key = platText("kmb_app_key");
  int cp_id = platInteger("kmb_cp_id");
  int game_id = platInteger("kmb_game_id");
  int server_id = platInteger("kmb_server_id");
  std::string act = "sidInfo";
  const bool debugMode = false;
  /// The game's title.
  std::string channel_id;
  bool enableGameAccount = false;
  std::string gameOldAccount;
  rt::Ref<KMBGameUserLoginOperation> gameUserLoginOperation;
  std::string initBackKey;

 private:
  rt::Ref<Graph> veil_;
};

struct WRZInfo : rt::Object {
  std::string app_key = platText("wrz_app_key");
  int game_id = platInteger("wrz_game_id");
  int CHANNEL_id = 3;
  int buy_style = 1;
  int back_style_value = 135;
};

}  // namespace kesra
