/*
 * Gives each channel a typed wrapper whose methods turn their parameters into a function name and
 * an ordered list of values. All of them go through `BaseInterface::call`, which uses the context
 * given at construction. The wrappers keep no other state, so callers pass identifiers and flags
 * again with each operation that needs them.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {
class NativeExtension;
}

// The wrappers of the native side. Each operation calls one native function with its arguments in a fixed order; what
// comes of it arrives later as a status of `ValtekANEHelper`.
namespace kesra {

// Several wrappers can share one context, as each holds just a reference to it.
class BaseInterface : public rt::Object {
 public:
  using Text = std::string_view;

  explicit BaseInterface(rt::Ref<rt::NativeExtension> context) : context_(std::move(context)) {}
  // Releases this wrapper's reference alone; the context lives on while another holder has one.
  void dispose() { context_.reset(); }

 protected:
  // Returns what the native function gives back at once. It is protected, so code outside reaches
  // the native side through the named operations.
  rt::Value call(Text function, const rt::ValueList& arguments = {}) const;

 private:
  rt::Ref<rt::NativeExtension> context_;
};

/// The app's own native functions.
class ValtekSDKInterface : public BaseInterface {
 public:
  /// Also the code of the status that answers the dialog.
  static constexpr Text kShowDialog = "show_dialog_win";

  using BaseInterface::BaseInterface;
  // The mode is sent even when the caller leaves it out, so the native function gets one argument
  // in either case.
  void addListenerNetWork(int mode = 1) const { call("init_net_work_listener", {mode}); }
  int netWorkType() const { return rt::toInt(call("net_work_type")); }
  std::string hello(Text name) const { return rt::toText(call("valtek_hello_function", {name})); }
  // The default labels mean "Cancel" and "Continue", in that order; swapping them would swap the
  // arguments the native side receives.
  void showDialog(Text title, Text content, Text first = "取消", Text second = "继续") const {
    call(kShowDialog, {title, content, first, second});
  }
  void showPayMoney() const { call("pay_money"); }
};

// Most operations here hand back the native result unconverted, so the caller has to interpret it.
class QRVDKInterface : public BaseInterface {
 public:
  using BaseInterface::BaseInterface;
  rt::Value initQRVPLatform(Text gameId) const { return call("initQRVPLatform", {gameId}); }
  rt::Value startGame() const { return call("startGame"); }
  rt::Value createRole(Text serverId) const { return call("createRole", {serverId}); }
  rt::Value enterGame(Text serverId) const { return call("enterGame", {serverId}); }
  rt::Value qrvLogin() const { return call("qrvLogin"); }
  rt::Value setDelayLogin(bool delay) const { return call("setDelayLogin", {delay}); }
  rt::Value qrvAccountCenter(Text roleId, Text serverId) const { return call("qrvAccountCenter", {roleId, serverId}); }
  // Without `userData` an empty value still goes out in third place, so the argument count stays
  // at three.
  rt::Value qrvPayment(Text roleId, Text serverId, const rt::Value& userData = {}) const {
    return call("qrvPayment", {roleId, serverId, userData});
  }
  rt::Value qrvChangeAccount() const { return call("qrvChangeAccount"); }
  void setIsDevServerId(bool isDev) const { call("setIsDevServerId", {isDev}); }
};

class FenwickInterface : public BaseInterface {
 public:
  // The fields are declared in the order in which `payOnline` lists them. A new field needs its
  // place in that list too, or it is never sent.
  struct Payment {
    std::string orderId, userInfo;
    // A number here, whereas Orbel's payment carries its amount as text.
    int amount = 0;
    std::string otherFlag, otherKey, userBalance, vipLevel, roleLevel, partyName, roleName, roleId, serverName;
  };

  using BaseInterface::BaseInterface;
  // Three flags in a row convert silently into one another's places, so check their order at the
  // call.
  rt::Value initSDK(int appId, Text appKey, bool appType, bool payMode, bool orientation) const {
    return call("init_fenwick_sdk", {appId, appKey, appType, payMode, orientation});
  }
  rt::Value login() const { return call("login_fenwick_sdk"); }
  rt::Value payOnline(const Payment& payment) const;
  // The native names are not uniform: login uses "fenwick", this one and the payment "fen". They
  // are matched as text, so a misspelt one still compiles.
  rt::Value logout() const { return call("logout_fen_sdk"); }
  void enterGameCenter() const { call("enter_fenwick_gamecenter"); }
};

class OrbelInterface : public BaseInterface {
 public:
  // `pay` sends these fields one by one in the order of declaration, not as a single list.
  struct Payment {
    // Unless changed, an order is landscape, not transparent and without a fixed amount.
    bool isLandscape = true, isTransparent = false, isFixedAmount = false;
    std::string accessToken, channelUserId, productName, appName, appUserName, appUserId;
    std::string extra1, extra2, orderId, amount;
  };

  using BaseInterface::BaseInterface;
  void init(const std::array<std::string, 12>& settings) const;
  // Orientation and transparency are not remembered from an earlier call, so `login`, `switchUser`
  // and `realNameReg` each take them.
  void login(bool isLandscape, bool isTransparent) const { call("login_orbel_SDK", {isLandscape, isTransparent}); }
  void pay(const Payment& payment) const;
  void switchUser(bool isLandscape, bool isTransparent) const {
    call("SWITCH_ACCOUNT_ORBEL_SDK", {isLandscape, isTransparent});
  }
  void realNameReg(bool isLandscape, bool isTransparent, Text channelUserId) const {
    call("RealReg_Orbel_SDK", {isLandscape, isTransparent, channelUserId});
  }
  void selfCheck() const { call("Self_Check_Orbel"); }
};

class TavishInterface : public BaseInterface {
 public:
  using BaseInterface::BaseInterface;
  void init(int screenType, Text appId) const { call("init_pz_sdk", {screenType, appId}); }
  void initMMPay(Text appId, Text marketAppId, Text marketAppKey) const {
    call("init_pz_PAY_sdk", {appId, marketAppId, marketAppKey});
  }
  void preLoadItems(Text appId) const { call("preload_pzsdk_items", {appId}); }
  void loginUIEX(Text appId, bool force) const { call("login_pzsdk_ui", {appId, force}); }
  // Price and quantity go out as two separate numbers; a price of 100 and a quantity of 2 are not
  // multiplied here.
  void pay(Text appId, Text appKey, int wareId, Text notifyUrl, Text orderNumber, int price, int quantity,
           Text privateInfo) const {
    call("payment_pzsdk", {appId, appKey, wareId, notifyUrl, orderNumber, price, quantity, privateInfo});
  }
};

class CorvelInterface : public BaseInterface {
 public:
  using BaseInterface::BaseInterface;
  // `isPortrait` comes last and is false by default, while Orbel's flag states the opposite
  // orientation.
  void initSDK(int cpId, Text cpKey, int gameId, int serverId, int channelId, bool isPortrait = false) const {
    call("init_cv_sdk", {cpId, cpKey, gameId, serverId, channelId, isPortrait});
  }
  void login() const { call("login_to_cvsdk"); }
  void pay(Text billNumber, Text extra, int amount, Text notifyUrl, int serverId) const {
    call("payment_cvsdk", {billNumber, extra, amount, notifyUrl, serverId});
  }
};

// These three channels only ever answer.

class KMBInterface : public BaseInterface {
 public:
  using BaseInterface::BaseInterface;
};

// With no public operation of its own, it offers callers nothing beyond `dispose`.
class PEMBInterface : public BaseInterface {
 public:
  using BaseInterface::BaseInterface;
};

class MirethInterface : public BaseInterface {
 public:
  using BaseInterface::BaseInterface;
};

}  // namespace kesra
