#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {
class CMD_MSG_ROLE_DATA;
class UnionServe;
}  // namespace kesra

namespace kesra::guild {

class UnionPanel;
class UnionWin;
struct UnionEvent;

/// The guild window's encounter-war tab: sign-up, the war's state and its rankings. The battle itself, live or as a
/// report, is the guild battle's window.
class UnionBattleMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "unionBattleMediator";
  static constexpr char REGISTOR_AGAIN[] = "UnionBattleMediatorRegistorAgain";

  explicit UnionBattleMediator(const rt::Ref<UnionPanel>& panel);

  void onRegister() override;
  int currType() const { return m_CurrType; }

 private:
  rt::Ref<UnionPanel> panel() const;
  void onRegistorAgain(const rt::Notification& note);
  void onAction(UnionEvent& event);
  void updateState();
  void enterBattle();
  void onEnterResult(const rt::Notification& note);
  void onRankResult(const rt::Notification& note);
  void onPlayerResult(const rt::Notification& note);
  void send(const rt::Ref<rt::Object>& request) const;

  const rt::Ref<UnionServe> unionServe_;
  rt::Ref<CMD_MSG_ROLE_DATA> roleData_;
  rt::Weak<UnionWin> listenedWin_;
  int m_CurrType = 0;
};

}  // namespace kesra::guild
