#pragma once

#include <map>
#include <string>
#include <vector>

#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class MessageVO;
class PreloadVO;
class ToggleButton;
}  // namespace kesra

namespace kesra::sundry {

/// The exchange NPC's window: rows of two costs and a reward, by tab, while an exchange activity runs.
class SwapWin : public SundryWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.exchange";

  SwapWin() : SundryWin(kLayout) {}

  /// Chooses the tab and its rows; tabs 1 and 2 need activity 134, tab 3 activity 164 or 174.
  void show(int tab = 1);
  /// An amount as the cost lines write it: "万" from ten thousand, "亿" above a hundred million.
  static std::string amountText(double value);

 protected:
  void initSkin() override;
  void onOpened() override;

 private:
  void askUses();
  void onUses(const rt::Ref<MessageVO>& received);
  void onTabClick(rt::Event& event);
  void fillRow(const rt::Ref<ListPanelItem>& cell);
  /// Fills the amount lines and sets the exchange button.
  void ifcCount(const rt::Ref<ListPanelItem>& cell);
  void onExchange(rt::Event& event);
  void onExchanged(const rt::Ref<MessageVO>& received, int rewardItem);
  void centreReward(const rt::Ref<PreloadVO>& loaded);

  std::vector<rt::Ref<ToggleButton>> tabs_;
  rt::Ref<ListPanel> list_;
  std::map<int, int> uses_;
  bool usesArrived_ = false, waiting_ = false;
  /// The count after an exchange redraws the rows that are drawn.
  bool refreshOnly_ = false;
};

}  // namespace kesra::sundry
