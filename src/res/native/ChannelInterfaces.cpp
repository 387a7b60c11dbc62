/*
 * Forwards the wrappers' calls to the native extension and builds the longer argument lists.
 */
#include "res/native/ChannelInterfaces.h"

#include "runtime/host/NativeExtension.h"

namespace kesra {

rt::Value BaseInterface::call(Text function, const rt::ValueList& arguments) const {
  // `dispose` releases the context, so no call may follow it.
  return context_->call(function, arguments);
}

rt::Value FenwickInterface::payOnline(const Payment& p) const {
  // This SDK takes the whole order as one argument.
  const rt::Value order = rt::ValueList{p.orderId,  p.userInfo,  p.amount,    p.otherFlag, p.otherKey, p.userBalance,
                                        p.vipLevel, p.roleLevel, p.partyName, p.roleName,  p.roleId,   p.serverName};
  // The outer list has one element, which is itself the list of twelve values.
  return call("payonline_fen_sdk", {order});
}

void OrbelInterface::init(const std::array<std::string, 12>& settings) const {
  // Here the twelve settings stay twelve separate arguments, in array order.
  call("init_orbel_SDK", rt::ValueList(settings.begin(), settings.end()));
}

void OrbelInterface::pay(const Payment& p) const {
  call("PAY_ORBEL_SDK", {p.isLandscape, p.isTransparent, p.isFixedAmount, p.accessToken, p.channelUserId, p.productName,
                         p.appName, p.appUserName, p.appUserId, p.extra1, p.extra2, p.orderId, p.amount});
}

}  // namespace kesra
