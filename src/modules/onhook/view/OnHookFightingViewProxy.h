#pragma once

#include <string>

#include "data/model/idle/GameHangUp.h"
#include "modules/onhook/view/FightingListItem.h"

namespace rt {
class Container;
}

namespace kesra {
class LayoutDic;
class ListPanel;
class ListPanelItem;
class TextField;
}  // namespace kesra

namespace kesra::onhook {

/// What one entry of the fight list holds.
struct FightingEntry : rt::Object {
  int type = 0;
  rt::Ref<TextField> titleTxt, infoTxt;
  rt::Ref<GameHangUpBonus> ghub;
  LineTemplates txtStr;
  int exp = 0, silver = 0, giftGold = 0;
};

/// The list of the rounds or waves reported, with what each brought. Adding a round credits its rewards at once.
class OnHookFightingViewProxy : public rt::Object {
 public:
  void setUI(const rt::Ref<LayoutDic>& dic);
  /// Credits the round and appends its entry.
  OnHookFightingViewProxy& AddFighting(const rt::Ref<GameHangUpBonus>& round, int type = 0);
  void clearItems();
  OnHookFightingViewProxy& Clean() {
    clearItems();
    return *this;
  }
  /// The list while it has entries, else the tip.
  void show();
  void hide();
  int getAllExp() const;
  int getAllSilver() const;
  int getAllGiftGold() const;
  int length() const;
  void dispose();

  /// The items and gift gold of a reward list as markup; with `addToBag`, the items go into the bag first.
  static std::string PaseProp(const BonusList& rewards, bool addToBag = false);
  /// Also raises the character's level to the highest that a reward reached.
  static int PaseExpNum(const BonusList& rewards);
  static int PaseSilverNum(const BonusList& rewards);
  static int PaseGiftGoldNum(const BonusList& rewards);

 private:
  void setFighting(const rt::Ref<rt::Container>& group);
  void onCreate(const rt::Ref<ListPanelItem>& cell);
  void onInit(const rt::Ref<ListPanelItem>& cell);
  /// The lines of entries of this type.
  static LineTemplates linesFor(int type);

  rt::Ref<ListPanel> list_;
  rt::Ref<rt::Container> onHooking0_;
  rt::Ref<TextField> titleTemplate_, infoTemplate_;
  int sumOf(int FightingEntry::*field) const;
};

}  // namespace kesra::onhook
