/*
 * Declares the proxy that receives the menu's server messages and owns the state they change. A
 * message reaches its handler by overload, so a new message type needs an onRecieve of its own.
 * Other code reads the state through state(), which goes by the registered proxy.
 */
#pragma once

#include "modules/newmainmenu/model/MenuReplies.h"
#include "modules/newmainmenu/model/NewMainMenuVO.h"
#include "ui/basic/BasicProxy.h"

namespace kesra::newmainmenu {

/// Keeps the menu's state, and applies to it and to the character what the server says about events and rewards.
class NewMainMenuProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "NewMainMenuProxy";

  // The members are initialised before this body runs, so m_Data already exists although it is
  // declared further down.
  NewMainMenuProxy() : BasicProxy(NAME) { data = m_Data; }

  /// The registered proxy's state.
  static NewMainMenuVO& state();

  void onRecieve(const Msg30040WorldBossSwitchStateMessageVO& push);
  void onRecieve(const Msg20193WorldBossSwitchStateResultMessageVO& reply);
  // Empty on purpose of dispatch: the message has an overload to land on but changes no state.
  void onRecieve(const Msg30041PVPStartMessageVO&) {}
  void onRecieve(const Msg30043SiegeSwitchStateMessageVO& push);
  void onRecieve(const Msg20196SiegeSwitchStateResultMessageVO& reply);
  void onRecieve(const Msg30216UnionBattleStateChangeMessageVO& push);
  void onRecieve(const Msg20222UnionBattleStateResultMessageVO& reply);
  void onRecieve(const Msg30217IslandSwitchStateMessageVO& push);
  void onRecieve(const Msg30228IslandWarCloseMessageVO& push);
  void onRecieve(const Msg20342ForcesSwitchStateResultMessageVO& reply);
  void onRecieve(const Msg20086VigorBuyResultMessageVO& reply);
  void onRecieve(const Msg20282DailyBonusResultMessageVO& reply);
  void onRecieve(const Msg20283MessageVO& reply);
  void onRecieve(const Msg20285RoleBuffResultMessageVO& reply);
  void onRecieve(const Msg20304ActivityTimeResultMessageVO& reply);
  void onRecieve(const Msg30249UpdateActivityMoneyMessageVO& push);

  // The reference is fixed for the proxy's life, so data and m_Data stay the same object. Its
  // contents may change.
  const rt::Ref<NewMainMenuVO> m_Data = rt::make<NewMainMenuVO>();

 private:
  // Both setters record the flag and report it to the daily list. The announcements are left to
  // the handlers.
  void setWorldBoss(bool running);
  void setSiege(bool running);
};

}  // namespace kesra::newmainmenu
