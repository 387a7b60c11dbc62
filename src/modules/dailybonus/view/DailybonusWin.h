#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::dailybonus {

/// The five day boxes of the sign-in and the VIP gift.
class DailybonusWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.DailyBonus";
  static constexpr char kFolder[] = "dailybonus";
  static constexpr int kDays = 5;

  DailybonusWin() : BasePopWin(kLayout) {}

  /// One day's box.
  struct DayBox {
    rt::Ref<rt::Node> already;  ///< The claimed stamp.
    int day = 0;
    rt::Ref<Button> receive;
    rt::Ref<StateImage> today, box;
  };

  void init() override;
  /// Shows the window when it counts as closed, hides it otherwise, then asks for the state.
  void showLogic();
  void refreshData(int canReward, unsigned day, int canVipReward, int vipLevel);
  void presetIOSclean(rt::Callback<> clean) { clean_ = std::move(clean); }
  void setVisible(bool visible) override;
  void dispose() override;

  /// A reward text as one line of rich text.
  static std::string readBonus(int day);
  static std::string readVipBonus(std::string_view gift);

  bool lock = true;

 private:
  void show();
  void hide();
  void initTips();
  void setVipTipsvo();
  void dealVip(int canVipReward, int vipLevel);
  void onClick(rt::Event& event);
  void claimDay(const rt::Ref<Button>& button);
  void claimVip();

  std::vector<DayBox> boxes_;
  rt::Ref<Button> vipButton_;
  rt::Ref<StateImage> goldenBox_, vLevelImg_;
  rt::Ref<TextField> explainText_;
  rt::Callback<> clean_;
};

}  // namespace kesra::dailybonus
