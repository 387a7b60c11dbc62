#pragma once

#include <string>
#include <vector>

#include "data/model/equip/EquipVO.h"
#include "runtime/core/Object.h"

namespace kesra {
class Button;
class CountDown;
class Graph;
class LayoutDic;
class MovieClip;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::equip {

class EquiptSteWin;
struct MessageVO20189;

/// The strengthening tab of the workshop: the chosen piece's main value now and at the next level, the price, three
/// paid options, to-max, the cool-down with its clearing, the double-strengthening time and the success effect.
class StrengthenTab : public rt::Object {
 public:
  StrengthenTab(EquiptSteWin& window, const LayoutDic& dic);

  void showPiece(const rt::Ref<EquipVO>& piece);
  /// Texts and icon emptied, option prices drawn again.
  void clear();
  void drawCost();
  /// Unticked and disabled.
  void dropOptions();
  void showCountDown(double start, double total);
  void updateDoubleTxt(const MessageVO20189& times);
  /// On every show: enabled where the VIP level allows it.
  void enableToMax();
  /// When a partner is chosen: only the VIP lines.
  void setToMaxVipTip();
  /// The VIP lines, or the preview of how far the silver and the level reach.
  void updateToMaxTip();
  void playEffect();
  void removeEffect();
  void toggleStrongBtn(int listening);
  void dispose();

  /// How far to-max would go: the level and its cost, or level 0.
  struct Preview {
    int level = 0;
    double cost = 0;
  };
  static Preview previewToMax(const EquipVO& piece, int characterLevel, double silver);

 private:
  void drawOptionPrices();
  void onOption();
  void onStrengthen();
  void onToMax();
  void onClearCooldown();
  void strengthen(int isUpMax);
  std::vector<int> optionFlags() const;
  void onTick();
  void onCooldownOver();
  void colourTime(double ms);
  std::vector<std::string> vipLines() const;

  EquiptSteWin& window_;
  rt::Ref<Graph> box_;
  rt::Ref<TextField> valueNow_, valueNext_, cost_, costLabel_, time_, doubleTime_;
  std::vector<rt::Ref<ToggleButton>> options_;
  std::vector<rt::Ref<TextField>> optionPrices_, optionCurrencies_;
  rt::Ref<Button> clear_, strengthen_, toMax_;
  rt::Ref<CountDown> countDown_;
  rt::Ref<MovieClip> effect_;
  int toMaxVipLevel_ = 0;
};

}  // namespace kesra::equip
