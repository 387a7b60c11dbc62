/*
 * Reduces the differing answers of the channel operators to a few shared outcomes. A handler picks
 * out its own codes, draws a user id from the level text and passes it to `endLogin`, which alone
 * stores the id in `USER_INFO` and announces success. Payment results and logouts become short
 * texts or events of their own. No state is kept in the helper itself: what must last goes to
 * `USER_INFO` or `PlatInfoVO`.
 */
#include "shell/applogin/AIRInterfaceHelper.h"

#include <algorithm>

#include "engine/utils/ValtekDebug.h"
#include "res/native/PlatInfoVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/codec/Json.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/io/Http.h"
#include "shell/applogin/AIRLoginEvent.h"
#include "shell/applogin/StatusComponent.h"
#include "ui/utils/InfoText.h"

namespace kesra::applogin {
namespace {

// The Orbel login and LEAVEPLATFORM compare the whole level with this. "pemb_login" and LOGINQRV
// look only at its beginning, so "-1:closed" counts as no login there too.
constexpr std::string_view kNoLogin = "-1";

constexpr std::pair<int, const char*> kOrbelPayTexts[] = {{0, "充值成功"}, {-1, "取消充值"}, {1, "充值失败"}};

constexpr std::string_view kQrvErrors[] = {
    "error_qrvLogin",  "error_qrvPayment",       "error_initQRVPLatform", "error_createRole",
    "error_enterGame", "error_qrvAccountCenter", "error_startGame",       "error_qrvChangeAccount",
};

enum KmbState { kKmbLoggedIn = 1, kKmbBadRequest = 10, kKmbNotLoggedIn = 11 };

/// A member of a login answer whose `result` is `success`; otherwise empty.
std::string memberOnSuccess(std::string_view level, int success, std::string_view member) {
  // The `isNone` test settles a missing `result` before any conversion. The outcome therefore
  // never rests on the number that a missing value turns into, which matters most where success is
  // 0.
  const rt::Value answer = rt::json::tryParse(level);
  const bool succeeded = !answer["result"].isNone() && rt::toNumber(answer["result"]) == success;
  return succeeded ? rt::toText(answer[member]) : "";
}

// An `error_code` outside the table shows nothing. An answer that is not a map is dropped first,
// so unreadable text cannot pass for a payment result.
void showOrbelPayResult(const rt::Value& answer) {
  if (!answer.isMap()) return;
  for (const auto& [errorCode, text] : kOrbelPayTexts) {
    if (rt::toNumber(answer["error_code"]) == errorCode) DisplayHelper::showInfoTxt(text);
  }
}

}  // namespace

rt::Ref<AIRInterfaceHelper> AIRInterfaceHelper::getInstance() { return &rt::instance<AIRInterfaceHelper>(); }

// The one place where a login succeeds. Handlers need no error path of their own, because an id
// that they could not read arrives empty and becomes a refusal. `USER_INFO` is filled before the
// event goes out, so a listener can already read the name.
void AIRInterfaceHelper::endLogin(const std::string& userId) {
  if (userId.empty()) {
    StatusComponent::getStance()->showBriefly("登陆失败");
    dispatch(AIRLoginEvent(AIRLoginEvent::LOGIN_BACK));
    return;
  }
  resources()->USER_INFO = {.name = userId};
  dispatch(AIRLoginEvent(AIRLoginEvent::JUMP_TO_SERVICE));
}

void AIRInterfaceHelper::getOrbelResultParse(Text code, Text level) {
  if (code == "GET_ORBEL_SDK_INFO_USERINFO") onOrbelLogin(level);
  if (code == "GET_ORBEL_SDK_INFO_PAY") showOrbelPayResult(rt::json::tryParse(level));
}

// A bare "-1" returns to the prompt without a text. An answer that lacks the user's id goes
// through `endLogin` instead and shows the failure text as well. `PlatInfoVO` is touched only when
// there is an id, so a failed login leaves an earlier id and token in place.
void AIRInterfaceHelper::onOrbelLogin(Text level) {
  if (level == kNoLogin) {
    dispatch(AIRLoginEvent(AIRLoginEvent::LOGIN_BACK));
    return;
  }
  const rt::Value data = rt::json::tryParse(level)["data"];
  const std::string userId = rt::toText(data["user"]["id"]);
  if (!userId.empty()) {
    PlatInfoVO::getInstance()->setOrbelUserId(userId);
    PlatInfoVO::getInstance()->setOrbelTokenId(rt::toText(data["token"]["access_token"]));
  }
  endLogin(userId);
}

void AIRInterfaceHelper::pembResultParse(Text code, Text level) {
  // "pemb_login_err", and the answers to "pemb_tag", "pemb_pay" and "pemb_tb" with their errors, need no reaction.
  if (code == "pemb_login") endLogin(std::string(level.starts_with(kNoLogin) ? Text() : level));
}

void AIRInterfaceHelper::pzResultParse(Text code, Text level) {
  if (code != "ane_pzsdk_login") return;
  // The id is the second piece of "msg": "a:77:b" gives "77". Without a colon there is only one
  // piece, the id stays empty and the login is refused.
  const auto pieces = rt::text::split(memberOnSuccess(level, 1, "msg"), ":");
  const std::string userId = pieces.size() > 1 ? pieces[1] : "";
  if (!userId.empty()) PlatInfoVO::getInstance()->setPZUid(userId);
  endLogin(userId);
}

void AIRInterfaceHelper::wrzResultParse(Text code, Text level) {
  if (code == "login_wrzgame_sdk") endLogin(memberOnSuccess(level, 1, "msg"));
}

void AIRInterfaceHelper::cvResultParse(Text code, Text level) {
  if (code == "login_cv_sdk") endLogin(memberOnSuccess(level, 1, "msg"));
}

void AIRInterfaceHelper::fenResultParse(Text code, Text level) {
  // Success is 0 here and the id stands in "uid", unlike the operators above that send 1 and
  // "msg".
  if (code == "ACTION_ON_FENWICKSDK") endLogin(memberOnSuccess(level, 0, "uid"));
  if (code == "LOGOUT_FENWICKSDK") StatusComponent::getStance()->showBriefly("注销成功");
}

void AIRInterfaceHelper::qrvAnalyzeBack(Text code, Text level) {
  ValtekDebug::log("ane key", code);
  // The listed errors are logged apart from the chain below, so "error_enterGame" is both logged
  // here and dispatched there.
  if (std::ranges::count(kQrvErrors, code) > 0) ValtekDebug::log(level);

  if (code == "LEAVEPLATFORM" && level == kNoLogin) {
    dispatch(AIRLoginEvent(AIRLoginEvent::LOGIN_BACK));
  } else if (code == "LOGINQRV" && !level.starts_with(kNoLogin)) {
    endLogin(std::string(level));
  } else if (code == "LOGOUT") {
    DisplayHelper::showInfoTxt("用户注销成功!");
  } else if (code == "result_qrvLoginout" && level == "1") {
    dispatch(AIRLoginEvent(AIRLoginEvent::JUMP_TO_LOGIN));
  } else if (code == "result_qrvRegister") {
    dispatch(AIRLoginEvent(AIRLoginEvent::REGISTER_USER, level));
  } else if (code == "result_qrvPayment") {
    ValtekDebug::log("the payment screen has closed");
  } else if (code == "result_getLoginUser") {
    dispatch(AIRLoginEvent(AIRLoginEvent::ANDROID_ACTION_EVENT, rt::json::tryParse(level),
                           AIRLoginEvent::kUserRecordAction));
  } else if (code == "user_action_confirm") {
    dispatch(AIRLoginEvent(AIRLoginEvent::USER_NETSTAGE_ACTION, level));
  } else if (code == "error_enterGame") {
    dispatch(AIRLoginEvent(AIRLoginEvent::ENTER_GAME_ERROR));
  }
}

// Only state 1 goes on to `endLogin`, where an empty "kmbid" still counts as a refusal. States 10
// and 11 go to the debug log with the service's message.
void AIRInterfaceHelper::completeHandler(const rt::http::Response& response) {
  const rt::Value reply = rt::json::tryParse(response.text());
  const std::string message = rt::toText(reply["state"]["msg"]);
  switch (rt::toInt(reply["state"]["code"])) {
    case kKmbLoggedIn:
      return endLogin(rt::toText(reply["data"]["kmbid"]));
    case kKmbBadRequest:
      return ValtekDebug::log("请求参数错误:" + message);
    case kKmbNotLoggedIn:
      return ValtekDebug::log("用户未登录:" + message);
    default:
      return;
  }
}

void AIRInterfaceHelper::ioErrorHandler(const rt::http::Response& response) {
  ValtekDebug::log("未知错误:" + response.error);
}

}  // namespace kesra::applogin
