#pragma once

#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kesra {

/// Orders the pieces of the main screen shown or hidden, and knows which event buttons are hidden.
class MainMenuManage : public rt::Object {
 public:
  /// Takes a notification's name, body and type; `rt::sendNotification` fits.
  using Order = rt::Callback<void(std::string_view name, rt::Value body, std::string_view type)>;

  static rt::Ref<MainMenuManage> getInstance();

  void setCallback(Order order) { fun_ = std::move(order); }

  void allShow();
  /// Leaves the ship button as it is.
  void allHide(bool keepChat = false);
  /// Shows what the scene-button row of that menu mode allows. Mode 0, the town, has no row.
  void menuManage(int type);
  /// The menu mode applied last: the screen that the player is on, whatever has shown or hidden every part since.
  int mode() const { return mode_; }
  /// How many times a mode has been applied, so that a caller sees whether anybody did while it waited.
  int arrangements() const { return arrangements_; }

  // True hides the button. A flag is cleared while its event is open or its reward can be claimed.
  bool onlineAward_flag = true;
  bool dailyBonus_flag = true;
  bool continuousTime_flag = true;  ///< Continuous log-in.
  bool continuous_flag = true;
  bool designation_flag = true;  ///< Title reward.
  bool unionBoss_flag = true;
  bool firstCharge_flag = true;
  bool secondCharge_flag = true;
  bool advanceVip_flag = true;
  bool jumpDudur_flag = true;
  bool turnplate_flag = true;
  bool turnplate2_flag = true;
  bool worldBoss_flag = true;
  bool seigeBoss_flag = true;
  bool serviveEnter_flag = true;  ///< Revival event.
  bool microLetter_flag = true;   ///< Messaging-service promotion.
  bool moneyRank_flag = true;
  bool moneyRank_flag2 = true;
  bool gold_flag = true;     ///< Gold relic.
  bool hanren_flag = true;   ///< First character-recharge event.
  bool chijiu_flag = true;   ///< Second character-recharge event.
  bool zhaomu_flag = true;   ///< Recruitment event.
  bool zhenbao_flag = true;  ///< Treasure purchases.
  bool shop_flag = true;
  bool consumeRank_flag = true;
  bool secondConsumeRank_flag = true;
  bool thirdConsumeRank_flag = true;
  bool mobileGift_flag = true;
  bool kuafuzhan_flag = true;  ///< Cross-server war.
  bool answer_flag = true;     ///< Online quiz.

  /// These two hide the town's exchange NPCs and its event NPCs; a change has the town's NPCs made anew.
  bool duihuan_flag() const { return duihuan_flag_; }
  void setDuihuan_flag(bool hidden);
  bool xuegao_flag() const { return xuegao_flag_; }
  void setXuegao_flag(bool hidden);

 private:
  /// For a flag of a row: 0 hides, 1 shows, and anything else leaves the piece as it is.
  void orderByFlag(int flag, std::string_view type);
  void orderShip(const rt::Value& body);

  Order fun_;
  int mode_ = 0;
  int arrangements_ = 0;
  bool duihuan_flag_ = true;
  bool xuegao_flag_ = true;
};

}  // namespace kesra
