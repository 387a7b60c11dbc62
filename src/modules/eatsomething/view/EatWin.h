#pragma once

#include <array>
#include <vector>

#include "data/model/role/FoodDataVO.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class Timer;
}

namespace kesra {
class Button;
class MovieClip;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::eatsomething {

struct EatResult;

/// What a list or a result hands the window.
struct EatReading {
  int freeNum = 0;
  double changNum = 0;
  int randomBonusType = 0;
  std::vector<rt::Ref<FoodDataVO>> foods;  ///< Ascending by id.
};

/// The feast's slot machine: three reels, the lever and the batch, seven foods with their levels and bars, the free
/// feedings and the price. It spins, shakes and flies to the foods that gained.
class EatWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Gaming";
  static constexpr int kFoods = 7, kLights = 20, kReels = 3;
  static constexpr int kSpinFrames = 180;
  using Tips = rt::Callback<void(const std::string& text, int size)>;

  EatWin();
  ~EatWin() override;

  /// The known foods, ascending; entry i belongs to slot i. Emptied at each close.
  std::vector<rt::Ref<FoodDataVO>> foodsInfoArr;
  Tips sentTips;

  void init() override;
  void setVisible(bool visible) override;
  /// Called when the window is hidden by another window or the back key.
  void presetHidden(rt::Callback<> hidden) { hidden_ = std::move(hidden); }
  void showThisFromZero();
  /// A food list: slots, levels, bars, tips and the free count.
  void showList(const EatReading& reading);
  /// A win: the refund, and a one-food or several-food display.
  void showEat(const EatReading& reading);
  void lose(const EatReading& reading);
  void canMouse();
  void stopFly();
  void dispose() override;

  /// The bar's frame for a food: 99 at the top level, else its share of the level in per cent.
  static int backExpCloading(const FoodDataVO& food);
  /// Fills the display fields from the food's level rows.
  static void fillDisplay(FoodDataVO& food);

  /// The spin's counters, for tests.
  int frameCount() const { return frame_; }

 private:
  struct Slot {
    rt::Ref<rt::Container> box;
    rt::Ref<TextField> name, level;
    rt::Ref<MovieClip> bar;
    rt::Ref<Graph> picture;
  };
  enum class Mode { Single, Several, Loss };

  void takeWidgets();
  void vipRule();
  void onLever();
  void onBatch();
  void press(int mode);
  void onClose();
  void showFree(int freeNum);
  void setLeverTip(int freeNum);
  void fillSlots(const EatReading& reading);
  void registerTips();
  void oneFood(int bonusKind);
  void severalFoods();
  void startSpin();
  void onSpinFrame();
  void endSpin();
  void shuffle();
  void showReels(bool shown);
  void showSpinning(bool shown);
  void lightsOut();
  void twoShake(bool allThree, int slot);
  void onFlown(int reel);
  void onGain();
  void onAlternate();
  void pictureStep();
  void afterGains();
  void recompute();
  void stopTimers();
  int slotOf(int foodId) const;
  bool allAtTop() const;

  rt::Callback<> hidden_;
  rt::Ref<Button> lever_, batch_, close_;
  std::array<rt::Ref<StateImage>, kReels> reels_{};
  std::array<rt::Ref<MovieClip>, kReels> bursts_{}, flies_{}, spinning_{};
  std::vector<rt::Ref<Graph>> lights_;
  std::vector<Slot> slots_;

  int batchVip_ = -1, foodMaxLv_ = 0, costOne_ = 0, batchCount_ = 0, refund_ = 0;
  Mode mode_ = Mode::Single;
  std::array<int, kReels> finals_{};
  std::array<bool, kReels> matching_{};
  int target_ = 0;
  int freeAfterLoss_ = 0, lossRefund_ = 0;
  bool flyingToAll_ = false;

  // The spin.
  bool spinning = false;
  int frame_ = 0, shuffleCount_ = 0, shuffleInterval_ = 12, lightCount_ = 0, lightInterval_ = 10, lightIndex_ = 0;
  int clipPhase_ = 0;

  // What is being shown.
  std::vector<rt::Ref<FoodDataVO>> changed_;  ///< Descending by id.
  std::size_t gainAt_ = 0, pictureAt_ = 0;
  rt::Ref<rt::Timer> gainTimer_, alternateTimer_, refundTimer_;
};

}  // namespace kesra::eatsomething
