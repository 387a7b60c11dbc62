/*
 * Answers the extension's native calls by name: a fixed table raises one status per function, a
 * few names return a value or open a dialog, others are accepted silently, and the rest throw.
 * Statuses are posted rather than dispatched on the spot, so a caller has its return value before
 * the event arrives. Dialog answers take the same way through raise() once a button is pressed.
 * All answers share one list of weakly held contexts, so a status goes to every living context and
 * not just to the one that made the call.
 */
#include "runtime/host/ChannelStandIn.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/codec/Json.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/host/Host.h"
#include "runtime/host/NativeDialog.h"
#include "runtime/host/NativeExtension.h"
#include "runtime/host/Page.h"

namespace rt {
namespace {

constexpr int kUsableNetwork = 1;

/// A function that answers with one status. "$" in the level stands for the account.
struct CannedAnswer {
  std::string_view function;
  std::string_view code;
  std::string_view level;
};

constexpr std::string_view kOrbelUser = R"({"data":{"token":{"access_token":"stand-in"},"user":{"id":"$"}}})";

constexpr CannedAnswer kCannedAnswers[] = {
    {"login_orbel_SDK", "GET_ORBEL_SDK_INFO_USERINFO", kOrbelUser},
    {"SWITCH_ACCOUNT_ORBEL_SDK", "GET_ORBEL_SDK_INFO_USERINFO", kOrbelUser},
    {"login_pzsdk_ui", "ane_pzsdk_login", R"({"result":1,"msg":"uid:$"})"},
    {"login_to_cvsdk", "login_cv_sdk", R"({"result":1,"msg":"$"})"},
    {"login_fenwick_sdk", "ACTION_ON_FENWICKSDK", R"({"result":0,"uid":"$"})"},
    {"logout_fen_sdk", "LOGOUT_FENWICKSDK", ""},
    {"qrvLogin", "LOGINQRV", "$"},
    {"qrvChangeAccount", "result_qrvLoginout", "1"},
    {"qrvPayment", "result_qrvPayment", ""},
};

/// Accepted, with nothing to answer.
constexpr std::string_view kQuietFunctions[] = {
    "init_net_work_listener",
    "pay_money",
    "initQRVPLatform",
    "startGame",
    "createRole",
    "enterGame",
    "setDelayLogin",
    "qrvAccountCenter",
    "setIsDevServerId",
    "init_fenwick_sdk",
    "payonline_fen_sdk",
    "enter_fenwick_gamecenter",
    "init_orbel_SDK",
    "RealReg_Orbel_SDK",
    "Self_Check_Orbel",
    "init_pz_sdk",
    "init_pz_PAY_sdk",
    "preload_pzsdk_items",
    "payment_pzsdk",
    "init_cv_sdk",
    "payment_cvsdk",
};

// The account goes in raw unless the level is a JSON object. There it must be escaped: writing it
// as JSON and cutting off the outer quotes turns a"b into a\"b, which fits between the quotes
// already in the template. An account parameter that is given but empty stays empty, since the
// default replaces only an absent one.
std::string levelWithAccount(std::string_view level) {
  std::string account = launchParameter("account").value_or(std::string(ChannelStandIn::kDefaultAccount));
  if (level.starts_with('{')) account = text::slice(json::write(account), 1, -1);
  return text::replaceAll(level, "$", account);
}

}  // namespace

Value ChannelStandIn::call(std::string_view function, const ValueList& arguments) {
  // Recorded before the name is looked up, so a call that ends in the throw below is listed too.
  calls_.push_back({std::string(function), arguments});
  if (function == "net_work_type") return kUsableNetwork;
  if (function == "valtek_hello_function") return fmt::format("Hello, {}", toText(Value(arguments)[0]));

  const auto canned = std::ranges::find(kCannedAnswers, function, &CannedAnswer::function);
  if (canned != std::end(kCannedAnswers)) {
    raise(std::string(canned->code), levelWithAccount(canned->level));
  } else if (function == "show_dialog_win") {
    showDialog(arguments);
  } else if (function == "PAY_ORBEL_SDK") {
    askForPayment();
  } else if (std::ranges::count(kQuietFunctions, function) == 0) {
    throw Error(fmt::format("there is no native function {}", function));
  }
  return {};
}

void ChannelStandIn::raise(std::string code, std::string level) {
  post({this, [this, code, level] {
          std::erase_if(contexts_, [](const auto& context) { return !context; });
          // A copy is walked because a listener may create another extension, whose connect()
          // would grow contexts_ during the loop. Such a new context does not get this status.
          for (const auto& context : std::vector(contexts_)) context->dispatch(StatusEvent(code, level));
        }});
}

void ChannelStandIn::showDialog(const Value& arguments) {
  const auto answer = [this](bool confirmed) { raise("show_dialog_win", confirmed ? "1" : "0"); };
  host().showDialog(
      {toText(arguments[0]), toText(arguments[1]), toText(arguments[2]), toText(arguments[3]), {this, answer}});
}

void ChannelStandIn::askForPayment() {
  // Nothing is charged and nothing arrives, so going on with the payment ends as a failed one, never as a paid one.
  const auto answer = [this](bool goOn) {
    raise("GET_ORBEL_SDK_INFO_PAY", goOn ? R"({"error_code":1})" : R"({"error_code":-1})");
  };
  host().showDialog({"模拟支付", "此设备没有渠道支付，不会扣款，也不会到账。", "取消", "支付", {this, answer}});
}

}  // namespace rt
