#pragma once

#include <string>

#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "ui/basic/ViewMediator.h"

namespace kesra {
struct CompanionEvent;
}

namespace kesra::companion {

class CompanionPanel;
class CompanionWin;
struct OtherPartnerDetail;

/// Opens and closes the roster for the player or another player, turns the window's and popups' events into
/// requests and routes, and applies the partner, item and walking-image replies.
class CompanionMediator : public ViewMediator<CompanionMediator, CompanionPanel> {
 public:
  static constexpr char NAME[] = "CompanionMediator";

  CompanionMediator(std::string_view name, const rt::Ref<CompanionPanel>& panel);
  void onRegister() override;
  void onRemove() override;

 private:
  // Opening and closing
  void onShow(const rt::Notification& note);
  void takeTarget(const rt::Value& body);
  void openRoster();
  void closeRoster();
  /// Hides the quantity, the menu, the partner's details and the tip.
  void hidePopups();
  void hidePopupsOnceHidden();
  bool windowShown() const;
  void isLvstageBtn();

  // The windows' events
  void changeWin(CompanionEvent& event);
  void sendUseItem(const GoodDataVO& goods);

  // Replies and notifications
  void onOtherList(const rt::Notification& note);
  void onDetail(const rt::Notification& note);
  void writeCompanion(const rt::Ref<OtherPartnerDetail>& detail);
  void onDismissed(const rt::Notification& note);
  void onItemUsed(const rt::Notification& note);
  void onWalkingImage(const rt::Notification& note);
  void onOtherEquipment(const rt::Notification& note);
  void onEquipUpgraded(const rt::Notification& note);
  void onPersonInfo(const rt::Notification& note);
  void onNewPartner(const rt::Notification& note);
  void onLockOtherTreasure(const rt::Notification& note);

  int zhuceBoolean_ = 0;
  int currentId_ = 0;
  std::string currentName_;
  int currentItemID_ = -1;
  bool isCom_ = false;
  rt::Value otherTreasure_;
  int first_ = 1, firstReadInfo_ = 0;
  PartnerList personList_;
  EquipList equipInfoArr_;
};

}  // namespace kesra::companion
