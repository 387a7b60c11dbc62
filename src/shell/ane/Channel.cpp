/*
 * Joins the native side and the login code in both directions. Statuses coming up go to the Orbel
 * handler of `AIRInterfaceHelper`, and the SDK's set-up and login calls go down through
 * `ValtekANEHelper`.
 */
#include "shell/ane/Channel.h"

#include "res/native/ValtekANEHelper.h"
#include "runtime/core/Log.h"
#include "shell/applogin/AIRInterfaceHelper.h"
#include "shell/version/VersionXMLParse.h"

namespace kesra::channel {
namespace {

void onNativeStatus(const ANESyncEvent& status) {
  // The level stays out of the log: it can hold the access token.
  rt::log("native status " + status.code);
  applogin::AIRInterfaceHelper::getInstance()->getOrbelResultParse(status.code, status.level);
}

}  // namespace

void routeAnswers() { ValtekANEHelper::getInstance()->on(ValtekANEHelper::Status, &onNativeStatus); }

void init(const std::string& webService) {
  // This ends in "act=", so each use adds its action and ends in an open parameter. The first
  // becomes "mobileOrbelInfo?scope=basic&act=get_token&code=" behind the platform's address.
  const std::string exchange =
      version::VersionXMLParse::getInstance()->getPlatformUrl() + "mobileOrbelInfo?scope=basic&act=";
  ValtekANEHelper::getInstance()->OrbelSDK()->init(
      {"100", "0", "10", "100", "20001", webService + "charge", exchange + "get_token&code=",
       exchange + "get_user&token=", "is_landscape", "token_info", "orbel_user_info", exchange + "get_info&code="});
}

void login() { ValtekANEHelper::getInstance()->OrbelSDK()->login(/*isLandscape=*/true, /*isTransparent=*/true); }

}  // namespace kesra::channel
