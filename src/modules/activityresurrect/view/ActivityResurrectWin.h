#pragma once

#include <optional>
#include <vector>

#include "modules/activityresurrect/model/ResurrectMessages.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class Timer;
}
namespace kesra {
class Button;
class CountDownHelp;
class MovieClip;
class StateImage;
}  // namespace kesra

namespace kesra::activityresurrect {

/// What the window asks of its mediator.
struct ActivityResurrectEvent {
  static constexpr char TYPE[] = "activityresurrect_event";
  static constexpr int kRefresh = 1, kBless = 2, kHire = 3;
  int actionType = 0;
  int activityid = 0;  ///< -1 for a hire.
  int secondType = 0;  ///< The grade of a blessing, the partner of a hire.
};

/// The blessing event: the partner that the server's players revive together, the shared revive count with its
/// phases, the three grades of blessing, the player's favour, the countdown and the list of blessings.
class ActivityResurrectWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Blessing";
  static constexpr char kConfig[] = "ReviveSytem_ReviveConfig";
  static constexpr int kGrades = 3, kPhaseCells = 10;

  ActivityResurrectWin();
  ~ActivityResurrectWin() override;

  void init() override;
  void setAction(rt::Callback<void(const ActivityResurrectEvent&)> action) { action_ = std::move(action); }
  void openInterface();
  void closeInterface();
  void refurbishMC(double count);
  void refurbishTxt(const std::vector<BlessEntry>& entries, int today);
  void refurbishFun(const Msg20301& reply);
  void setVisible(bool visible) override;
  void dispose() override;

  /// The bar's step for a count, 0 to 99.
  static int stepOf(double count, double full);
  /// The digits of a number in three cells, the units first; -1 where a cell shows none.
  static std::array<int, 3> digitsOf(int number);
  /// The first phase whose threshold is at least the count, unless it is the last; -1 for none.
  static int ballTarget(const std::vector<double>& thresholds, double count);

 private:
  void readTables();
  void fillStatic();
  void stopLights();
  void drawPartner(double ratio);
  void flyBall(int grade);
  void startCountDown();
  void dispatch(int actionType, int second);
  void showTip();
  void hideTip();
  std::vector<rt::Ref<Graph>> boxes() const;

  rt::Callback<void(const ActivityResurrectEvent&)> action_;
  rt::Value config_;
  std::vector<rt::Value> phases_;
  std::vector<rt::Ref<MovieClip>> lights_;
  double count_ = 0;
  std::optional<rt::Rect> centring_;
  rt::Ref<CountDownHelp> countDown_;
  rt::Ref<rt::Timer> pressTimer_;
  rt::Ref<Button> refresh_, hire_;
};

}  // namespace kesra::activityresurrect
