/*
 * Fills the shared client configuration from an XML root and hands the connection a way to read
 * it. Tables pair each key with a member, so `parse` is four loops: plain or per platform, text or
 * integer. The screen's folder is added afterwards, and the connection's hook is set last.
 */
#include "data/model/ClientConfigVO.h"

#include <algorithm>

#include "engine/FZObj.h"
#include "mdata/SwapHooks.h"
#include "runtime/codec/Xml.h"

namespace kesra {
namespace {

template <class T>
using ConfigKey = std::pair<const char*, T ClientConfigVO::*>;

// The key is the member's own name as text, so renaming a member also changes the key that is
// looked up.
#define KEY(name) \
  { #name, &ClientConfigVO::name }

constexpr ConfigKey<std::string> kPlainTexts[] = {
    KEY(server),       KEY(server_name),   KEY(server_type), KEY(version),   KEY(reporturl),
    KEY(checkuserurl), KEY(bgpath),        KEY(rechargeUrl), KEY(gmUrl),     KEY(homePageUrl),
    KEY(bbsUrl),       KEY(loadconfigver), KEY(loginurl),    KEY(replayUrl), KEY(qrvUrl),
};
constexpr ConfigKey<int> kPlainIntegers[] = {
    KEY(port),
    KEY(policyport),
    KEY(isNeedPolicy),
    KEY(server_id),
    KEY(plat_id),
    KEY(serverState),
    KEY(id),
    KEY(cer),
    KEY(socketTimeout),
    KEY(loginTryTimes),
    KEY(FEPTryTimes),
    KEY(refreshtime),
    KEY(isPlayAntecedent),
    KEY(loadThread),
};
constexpr ConfigKey<std::string> kPlatformTexts[] = {
    KEY(loadcontrol), KEY(statuspt),  KEY(bgpoint),          KEY(loginconfigdatp),     KEY(fightload),
    KEY(loadConfig),  KEY(assetsurl), KEY(updateassersturl), KEY(SCENE_MAP_FILE_TYPE),
};
constexpr ConfigKey<int> kPlatformIntegers[] = {
    KEY(configdat), KEY(plotswitch), KEY(plotpath), KEY(platform), KEY(isOnDevice), KEY(checkfile),
};

#undef KEY

constexpr double kLeastHdSide = 1000;

// The first "android" item wins. The "0" given without one also turns into the integer 0.
std::string platformItem(const rt::Xml& key) {
  for (const rt::Xml& item : key.children()) {
    if (item.attr("lable") == "android") return item.text();
  }
  return "0";
}

SwapSettings connectionSettings() {
  const auto config = clientConfig();
  return {.server = config->server,
          .port = static_cast<std::uint32_t>(config->port),
          .socketTimeout = config->socketTimeout,
          .loginTryTimes = config->loginTryTimes,
          .FEPTryTimes = config->FEPTryTimes,
          .isNeedPolicy = config->isNeedPolicy,
          .policyport = config->policyport,
          .homePage = config->qrvUrl};
}

}  // namespace

void ClientConfigVO::parse(const rt::Xml& config) {
  isInit_ = true;
  for (const auto& [key, field] : kPlainTexts) this->*field = config.child(key).text();
  for (const auto& [key, field] : kPlainIntegers) this->*field = rt::toInt(config.child(key).text());
  for (const auto& [key, field] : kPlatformTexts) this->*field = platformItem(config.child(key));
  for (const auto& [key, field] : kPlatformIntegers) this->*field = rt::toInt(platformItem(config.child(key)));

  const auto engine = FZObj::getInstance();
  // The shorter side decides: 1920 by 1080 takes "hd/", 1280 by 720 takes "sd/". It must follow
  // the loops, which overwrite the address, so that parsing again does not add a second folder.
  updateassersturl += std::min(engine->stageWidth, engine->stageHeight) >= kLeastHdSide ? "hd/" : "sd/";
  // The function is stored, not its result, so each call reads the configuration as it is then.
  swapHooks().settings = connectionSettings;
}

}  // namespace kesra
