#pragma once

#include <vector>

#include "modules/sundry/model/ShopOffer.h"
#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class MessageVO;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::sundry {

class ActivityQuestions;

/// The credit window: a lottery that draws from a special and a common pool for credit points, with blessing value
/// to raise the special chance, and a points shop of the credit activity's goods and two special offers.
class IntegralWin : public SundryWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Credit";
  static constexpr int kLotteryTab = 1, kShopTab = 2;
  static constexpr int kShopActivity = 145;
  static constexpr int kFirstOffer = 146, kLastOffer = 151;

  IntegralWin() : SundryWin(kLayout) {}

  // The window's state, by the names the lottery and the shop share.
  int jifenDex = 0, bubianzhufuDex = 0, zhufuDex = 0;
  int teshuDex = 0, teshupanduan = 0, ShagnxianDex = 0;
  int allNum = 0, oldNUm = 0;
  int teshuID = 0, putongID = 0;
  int sidId = kFirstOffer;

  /// The value a draw sends at the chosen rate.
  int drawValue() const;

 protected:
  void initSkin() override;
  void onOpened() override;

 private:
  void selectTab(int tab);
  void onTabClick(rt::Event& event);
  void onActivity(int activityID, bool running);
  void buildPools();
  void fillPoolCell(const rt::Ref<ListPanelItem>& cell);
  void refreshTexts();
  void refreshCounts();
  void askDraws();
  void onCounter(const rt::Ref<MessageVO>& received);
  void onRaise();
  void onLower();
  void onDraw();
  void onDrawn(const rt::Ref<MessageVO>& received);
  void onCreditChanged();
  int wishRate(int rate) const;

  // The points shop.
  void fillShop();
  void fillGoodsCell(const rt::Ref<ListPanelItem>& cell);
  void fillOfferBox(const rt::Ref<rt::Container>& box, const rt::Ref<CycleShopVO>& offer);
  void showPage();
  void onBuy(rt::Event& event);
  void onOfferBuy(rt::Event& event);
  void onCreditLeft(double credit);

  std::vector<rt::Ref<ToggleButton>> tabs_;
  rt::Ref<ListPanel> specialPool_, commonPool_, goods_;
  rt::Ref<ActivityQuestions> questions_;
  rt::Ref<Button> draw_;
  bool countAsked_ = false;
  int tab_ = 0;
  int page_ = 1, pages_ = 0;
  std::vector<int> offerGoods_;
  std::vector<rt::Ref<rt::Container>> offerBoxes_;
};

}  // namespace kesra::sundry
