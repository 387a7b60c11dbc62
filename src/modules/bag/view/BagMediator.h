#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/core/Property.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::bag {

class BagEvent;
class BagPanel;

/// Opens and closes the bag, turns its windows' actions into requests and routes, and applies the sale and use
/// replies to the bag and the character, whether the window is there or not.
class BagMediator : public ViewMediator<BagMediator, BagPanel> {
 public:
  static constexpr char NAME[] = "BagMediator";

  BagMediator(std::string_view name, const rt::Ref<BagPanel>& panel);
  void onRegister() override;

  /// Requests that no control of the bag sends.
  static void sendGoodsDuiDie(int source, int target);

 private:
  void onShow(const rt::Notification& note);
  void closeBag();
  /// Closes the bag when its window has been hidden without it.
  void closeOnceHidden();
  void onChangeGoods(const rt::Notification& note);
  void onAction(BagEvent& event);
  void closeAnd(const rt::Notification& route);
  bool allowUsing() const;

  void sendSellInfo(const GoodDataVO& goods);
  void readSellInfo(const rt::Notification& note);
  void readSellTF(const rt::Notification& note);
  void readGoodsDuiDie(const rt::Notification& note);
  void sendUseGoodsInfo(const GoodDataVO& goods);
  void readGoodsUse(const rt::Notification& note);
  bool windowBuilt() const;
  static void sellGoodsDel(const GoodDataVO& changed);
  static void goodsUseChange(const GoodDataVO& changed);
  static void unSell(int goodsId);
  /// Keeps the whole 64-bit total.
  static void tongbu(rt::Property<double>& total, double value);
  static void companionResult(int itemId);

  bool layoutsRequested_ = false;
  int sellNum_ = 1, sellMaxNum_ = 1;
};

}  // namespace kesra::bag
