#pragma once

#include <array>

#include "modules/newmainmenu/view/ButtonBar.h"
#include "modules/newmainmenu/view/secondarybutton/SecondarySlots.h"

namespace kesra {
struct MessageVO20150;
struct MessageVO20157;
}  // namespace kesra

namespace kesra::newmainmenu {

class NewSecondaryButtonWndFlagControlExecutor;
class NewSecondaryButtonWndMenuControlExecutor;
class NewSecondaryButtonWndOnlineBonusExecutor;
class NewSecondaryButtonWndOnlineQuestionExecutor;
class NewSecondaryButtonWndStateExecutor;

/// One folding menu: its root shows either the small panel or the open view. The layout may leave out both.
struct FoldingMenu {
  rt::Ref<Graph> root, view, panel;
  /// Touch builds only: the column inside the view, which a swipe scrolls.
  rt::Ref<Graph> viewRoot;
};

/// The buttons of events and services, the map's name and the way to the world map.
class NewSecondaryButtonWnd : public ButtonBar {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.SecondaryButton";

  NewSecondaryButtonWnd() : ButtonBar("NewSecondaryButtonWnd") {}

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag = kNoFlag) override;
  bool bMove() const override;
  void clearScrollMove() override;

  FoldingMenu& menu(FoldingMenuId id) { return menus[static_cast<int>(id)]; }
  void openMenu(FoldingMenuId id);
  /// Folds all three.
  void miniAllMenu();
  /// Applies the other-players switch to the scene, if the switch is shown.
  void update_concealBtn();
  /// Highlights the blessing event until the player has taken part.
  void updateBlessing();

  /// These take an empty record too, which changes nothing.
  void update_ActivityStatus(const rt::Ref<MessageVO20150>& activities);
  void update_SpreeStatus(const rt::Ref<MessageVO20157>& giftPacks);
  /// The online-time reward was granted: the next one starts counting.
  void onRecieveOnlineReward();
  /// The quiz's state: the server's time of the last answer, the questions done, and the reply's result.
  void updateCurrTime(double lastTime, int done, int result);

  bool m_bOnlineRewardable = false;
  bool m_bOnlineAnswerable = false;
  /// The scene row of the last refresh.
  rt::Ref<SceneButtonVO> m_LastSceneVO;

  std::array<FoldingMenu, 3> menus;
  /// The step of a folding menu's column, and where the mouse build's two grids begin, as the layout has them.
  int m_BtnHeight = 75;
  rt::Point m_BasicBtnPoint, m_BasicBtnPoint2;

 protected:
  void onMade() override;
  std::string layoutKey(std::string_view key) const override;

 private:
  rt::Ref<NewSecondaryButtonWndFlagControlExecutor> flagControl_;
  rt::Ref<NewSecondaryButtonWndMenuControlExecutor> menuControl_;
  rt::Ref<NewSecondaryButtonWndStateExecutor> state_;
  rt::Ref<NewSecondaryButtonWndOnlineBonusExecutor> onlineBonus_;
  rt::Ref<NewSecondaryButtonWndOnlineQuestionExecutor> quiz_;
};

}  // namespace kesra::newmainmenu
