#pragma once

#include <string>

#include "runtime/core/App.h"
#include "runtime/core/Value.h"

namespace rt {
class Xml;
}

namespace kesra {

/// The codes of `ClientConfigVO::platform`.
namespace Platform {
enum : int { kWeb = 1, kAndroid = 2, kIos = 3, kDesktop = 4 };
}

/// The settings of a config.xml: the shipped one, or the chosen server's. Each field is named as its key.
class ClientConfigVO : public rt::Object {
 public:
  static rt::Ref<ClientConfigVO> getInstance() { return &rt::instance<ClientConfigVO>(); }

  /// Overwrites every key from the root element; a missing one becomes empty or 0. From now on the connection takes
  /// its settings from here.
  void parse(const rt::Xml& config);
  bool isInit() const { return isInit_; }

  // The first connection.
  std::string server;
  int port = 0;
  int policyport = 0;
  int isNeedPolicy = 0;   ///< 1 fetches a policy file from `policyport` first.
  int socketTimeout = 0;  ///< In milliseconds.
  int loginTryTimes = 0;
  int FEPTryTimes = 0;
  int refreshtime = 0;  ///< The status poll's interval in milliseconds.

  // The chosen server, as the channel's payment call names it.
  std::string server_name;
  int server_id = 0;

  // Web services and pages.
  std::string reporturl, checkuserurl;
  std::string rechargeUrl, gmUrl, homePageUrl, bbsUrl, replayUrl, qrvUrl;

  // Loading.
  int cer = 0;         ///< 1 shows progress in bytes, with a speed.
  int loadThread = 0;  ///< Files fetched at the same time.

  // Per platform. The "android" item is the one that counts, in every build; without one the text is "0".
  int platform = 0;
  std::string assetsurl;            ///< The file loader's root.
  std::string updateassersturl;     ///< The root of load requests, with "hd/" or "sd/" for this screen.
  std::string SCENE_MAP_FILE_TYPE;  ///< "png" loads scene maps as plain images.
  std::string bgpoint;              ///< The loading background's place per viewport: "800*480,20,430;...".
  int plotswitch = 0;               ///< 0 skips story scripts.
  int plotpath = 0;                 ///< The load type of story faces.
  int checkfile = 0;                ///< 0 skips the check of required files.

  // In the file, and read by nothing.
  std::string server_type, version, bgpath, loadconfigver, loginurl;
  int plat_id = 0, serverState = 0, id = 0, isPlayAntecedent = 0;
  std::string loadcontrol, statuspt, loginconfigdatp, fightload, loadConfig;
  int configdat = 0, isOnDevice = 0;

  // Not in the file.
  rt::Value serverList;  ///< The decoded answer of the server-list service.
  std::string serverTitle = "revevuzav_i";

 private:
  bool isInit_ = false;
};

inline rt::Ref<ClientConfigVO> clientConfig() { return ClientConfigVO::getInstance(); }

/// The mouse build; every other platform is a touch build.
inline bool isWebBuild() { return clientConfig()->platform == Platform::kWeb; }
inline bool isTouchBuild() { return !isWebBuild(); }

}  // namespace kesra
