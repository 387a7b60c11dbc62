#pragma once

#include <optional>
#include <string>

#include "data/model/activity/ErnieMessages.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class CountDownHelp;
class OneArmBanditEffect;
class PreloadVO;
}  // namespace kesra

namespace kesra::activitygold {

/// What the window asks of its mediator.
struct ActivityGoldEvent {
  static constexpr char TYPE[] = "activitygold_event";
  static constexpr int kDraw = 1;
  int actionType = 0;
};

/// The gold draw: stake gold on five digit reels for the prize of the tier, in a fixed sequence of draws, with the gold
/// balance and the event's countdown.
class ActivityGoldWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Gold";
  static constexpr int kReels = 5;

  ActivityGoldWin();
  ~ActivityGoldWin() override;

  void init() override;
  void setDraw(rt::Callback<void(const ActivityGoldEvent&)> draw) { draw_ = std::move(draw); }
  /// Opens with the draws made, or only refreshes the tier when shown.
  void showModel(int drawsMade);
  void closeModel();
  /// Spins the reels for a successful draw.
  void startMc(const rt::Ref<Msg20298>& result);
  /// A refused draw: the button comes back.
  void giveBack();
  void setVisible(bool visible) override;
  void dispose() override;

  /// The tier of the draw `n`: its stake and the gold it wins.
  struct Tier {
    int count = 0;
    std::string cost, prize;
  };
  /// Empty when no row has the draw index; `count` is the number of rows.
  static std::optional<Tier> tierOf(int n, int* rows = nullptr);
  /// The reels' digits from the prize text, reel 0 the units.
  static std::vector<int> reelDigits(const std::string& prize);

  int drawsMade() const { return drawsMade_; }

 private:
  void showTier();
  void setTime();
  void onStrip(const rt::Ref<PreloadVO>& loaded);
  void onDrawClick();
  void onPayAnswer(int answer, const rt::Value&);
  void onSpun();
  void enableDraw(bool enabled);
  void showGold(double gold);

  rt::Callback<void(const ActivityGoldEvent&)> draw_;
  std::optional<rt::Rect> centring_;
  rt::Ref<Button> drawBtn_;
  rt::Ref<CountDownHelp> countDown_;
  rt::Ref<OneArmBanditEffect> reels_;
  rt::Ref<Graph> stripHolder_;
  int drawsMade_ = 0;
  bool affordable_ = false, hasStash_ = false, spinning_ = false, waiting_ = false;
  double stake_ = 0;
  std::string prize_;
};

}  // namespace kesra::activitygold
