#pragma once

#include <map>
#include <vector>

#include "modules/sundry/model/ShopOffer.h"
#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class PreloadVO;
class ToggleButton;
namespace newmainmenu {
class ActivityTimeQuery;
}
}  // namespace kesra

namespace kesra::sundry {

/// The cycle shop: eight tabs of offers, some of which follow the activities that run, bought through the quantity
/// dialog.
class ShopWin : public SundryWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.shop";
  static constexpr int kTabs = 8;

  ShopWin() : SundryWin(kLayout) {}

  /// Shows tab n, as a click on it does; a disabled tab shows nothing.
  void showTab(int tab);
  int defaultTab() const { return defaultTab_; }
  const std::vector<rt::Ref<ToggleButton>>& tabs() const { return tabs_; }

 protected:
  void initSkin() override;
  void onOpened() override;

 private:
  using Offers = std::vector<rt::Ref<CycleShopVO>>;

  void onTabClick(rt::Event& event);
  void setTab(int tab, bool enabled);
  void askNext();
  void onActivity(bool running);
  void setTimedTabs();
  Offers tabOffers(int tab);
  void fillCell(const rt::Ref<ListPanelItem>& cell);
  void onBuy(rt::Event& event);
  void centreIcon(const rt::Ref<PreloadVO>& loaded);

  std::vector<rt::Ref<ToggleButton>> tabs_;
  rt::Ref<ListPanel> list_;
  /// The activities that are asked about at each opening, with the tab of their row.
  std::vector<std::pair<int, int>> asked_;
  std::size_t next_ = 0;
  rt::Ref<newmainmenu::ActivityTimeQuery> query_;
  int defaultTab_ = 0;
};

}  // namespace kesra::sundry
