#pragma once

#include <vector>

#include "ui/custom/Executor.h"

namespace kesra {
class CMD_MSG_ROLE_DATA;
}

namespace kesra::newmainmenu {

class CurrencyFigure;
class NewPlayerHeadWnd;

/// Keeps what the head shows in step with the character record, and the volumes with the sound switch.
class NewPlayerHeadWndUpdateExecutor : public Executor<NewPlayerHeadWnd> {
 public:
  explicit NewPlayerHeadWndUpdateExecutor(const rt::Ref<NewPlayerHeadWnd>& window);

  /// Throws when the character's level has fallen.
  void update();
  void release() override;

 private:
  void start();
  void onRecordChanged();
  void showPortrait();
  void showRoleInfo();
  void showBuffs();
  void showShip();
  void applySound();

  rt::Ref<CMD_MSG_ROLE_DATA> m_RoleData;
  int m_LastLevel = 0;
  /// One for each of `kCurrencies`.
  std::vector<rt::Ref<CurrencyFigure>> figures_;
  bool isBound_ = false;
};

}  // namespace kesra::newmainmenu
