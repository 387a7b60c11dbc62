#pragma once

#include <optional>

#include "ui/custom/BaseWin.h"

namespace rt {
struct Notification;
}  // namespace rt

namespace kesra {
class CountDownHelp;
class PreloadVO;
class StateImage;
}  // namespace kesra

namespace kesra::treasureactivity {

/// The treasure purchase event: buy one a day at half price and more at full price, the purchases left today and in
/// all, four boxes that the total unlocks, and the event's countdown.
class TreasureActivityWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.ZhenBao";
  using Send = rt::Callback<void(int request, int value)>;

  TreasureActivityWin();
  ~TreasureActivityWin() override;

  void init() override;
  /// Shown, with the boxes' rewards.
  void showModel();
  void closeModel();
  /// The boxes and counters from the character.
  void upFromServer();
  void setBack(Send send) { send_ = std::move(send); }
  void setVisible(bool visible) override;
  void dispose() override;

  /// The price of the next purchase: half of it, rounded down, for the first of the day.
  static int costOfNext();
  /// Hundreds, tens and units.
  static void showDigits(const std::vector<rt::Ref<StateImage>>& digits, int number, bool total);

 private:
  void askTimes();
  void onTimes(const rt::Notification& note);
  void setCounters();
  void setBoxes();
  void onRewardIcon(const rt::Ref<PreloadVO>& record);
  void buy();
  void onBuyAnswer(int answer, const rt::Value&);
  std::vector<rt::Ref<StateImage>> digits(const char* area) const;

  Send send_;
  std::optional<rt::Rect> centring_;
  rt::Ref<CountDownHelp> countDown_;
  bool waitingForTimes_ = false;
};

}  // namespace kesra::treasureactivity
