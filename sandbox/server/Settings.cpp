/*
 * Fills the XML templates of the client's configuration from constants and arguments, keeping no
 * state. The origin is put directly before paths that begin with a slash, so it must not end with
 * one. Values are inserted as they are, so a quote or ampersand in one has to be escaped
 * beforehand.
 */
#include "sandbox/server/Settings.h"

#include <fmt/format.h>

namespace sandbox::settings {

std::string versionXml(const std::string& origin) {
  // The placeholders are numbered because {0}, the origin, is used several times; the order of the
  // arguments below therefore matters. Line breaks inside the raw string become part of the file.
  return fmt::format(R"(<info plat="{1}" appVersion="{2}" fileVersion="{3}" platformUrl="{0}/ServerList/"
      versionUrl="{0}{4}?platId" serverListUrl="{0}{5}?platId=" fenwickUrl="{0}/pages/fenwick"/>
)",
                     origin, kPlatformId, kAppVersion, kFileVersion, kVersionPath, kServerListPath);
}

std::string platConfigXml() {
  return fmt::format(R"(<info platName="Corvel" cp_id="1" game_id="1" server_id="1" channel_id="1" cp_key="sb0000"
      sign_key="{}" recharge_key="5a4d0b0c5a4d0b0c5a4d0b0c5a4d0b0c"/>
)",
                     kSignKey);
}

std::string configXml(const std::string& origin, Scenario scenario, int loginPort) {
  // The mouse build's servers stand for the web page's deployment, whose asset server has files of its own.
  const bool mouse = servesTheMouseBuild(scenario);
  // The arguments are named, so their order is free, but each placeholder needs one of the same
  // name. A literal brace in the template would have to be doubled. Scenario::Veteran gives id 2,
  // platform 2 and "/assets/"; MouseNewAccount gives id 3, platform 1 and the mouse path. Both
  // asset entries get the same address.
  return fmt::format(R"(<config>
  <server>127.0.0.1</server>
  <port>{port}</port>
  <policyport>83</policyport>
  <isNeedPolicy>0</isNeedPolicy>
  <server_name>{name}</server_name>
  <server_id>{id}</server_id>
  <cer>1</cer>
  <reporturl>{origin}/report</reporturl>
  <socketTimeout>5000</socketTimeout>
  <loginTryTimes>5</loginTryTimes>
  <FEPTryTimes>5</FEPTryTimes>
  <refreshtime>10000</refreshtime>
  <checkuserurl>{origin}/ServerList/</checkuserurl>
  <rechargeUrl>{origin}/pages/recharge</rechargeUrl>
  <gmUrl>{origin}/pages/gm</gmUrl>
  <homePageUrl>{origin}/pages/home</homePageUrl>
  <bbsUrl>{origin}/pages/bbs</bbsUrl>
  <replayUrl>{origin}/pages/replay</replayUrl>
  <qrvUrl>{origin}/pages/qrv</qrvUrl>
  <loadThread>5</loadThread>
  <bgpoint><item lable="android">800*480,20,430;960*540,445,536;1024*768,445,537;1250*650,445,538</item></bgpoint>
  <plotswitch><item lable="android">1</item></plotswitch>
  <plotpath><item lable="android">2</item></plotpath>
  <assetsurl><item lable="android">{origin}{assets}</item></assetsurl>
  <updateassersturl><item lable="android">{origin}{assets}</item></updateassersturl>
  <SCENE_MAP_FILE_TYPE><item lable="android">png</item></SCENE_MAP_FILE_TYPE>
  <platform><item lable="android">{platform}</item></platform>
  <checkfile><item lable="android">0</item></checkfile>
</config>
)",
                     fmt::arg("origin", origin), fmt::arg("port", loginPort), fmt::arg("name", serverName(scenario)),
                     fmt::arg("id", int(scenario)), fmt::arg("platform", mouse ? 1 : 2),
                     fmt::arg("assets", mouse ? kMouseAssetsPath : std::string_view("/assets/")));
}

}  // namespace sandbox::settings
