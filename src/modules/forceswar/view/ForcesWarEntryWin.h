/*
 * Declares the entry window and its two panels, which the window builds from its layout and drives
 * from the war state. The window keeps both panels and passes each state reply on to them; the
 * panels own the widgets and expose their buttons so that the window can recognise a press. Both
 * panels need init before any other call, as it looks up the widgets.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/war/ForcesWarMessages.h"
#include "modules/forceswar/view/ForcesWin.h"
#include "ui/win/ChildPanel.h"

namespace kesra {
class Button;
class QTimer;
class TextField;
}  // namespace kesra

namespace kesra::forceswar {

/// The three stake slots: faction 2, 1 and 3, in this order.
class StakePanel : public ChildPanel {
 public:
  // Indexed like buttons_ and marks_, so a stake on faction 2 belongs to index 0 and one on
  // faction 3 to index 2.
  static constexpr int kFactionOfSlot[] = {2, 1, 3};

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  void initStake();
  void updateStakeInfo(const std::vector<rt::Ref<StakeInfoVO>>& own);
  void updateStakeState(int state, bool signedUp);

  const std::vector<rt::Ref<Button>>& buttons() const { return buttons_; }
  const std::vector<rt::Ref<rt::Node>>& marks() const { return marks_; }

 private:
  // Parallel to marks_; an entry can be null if the layout's slot lacks that child.
  std::vector<rt::Ref<Button>> buttons_;
  std::vector<rt::Ref<rt::Node>> marks_;
};

/// The sign-up, its refresh, and the countdown of the state.
class SignUpPanel : public ChildPanel {
 public:
  // Indexed by titleOf, whose results run from 0 to 6; a new title needs a matching entry in both
  // places.
  static constexpr std::array<const char*, 7> titleLabel{
      "", "报名开始还有", "可报名时间还有", "可投注时间还有", "离势力战开始还有", "势力战已开始", "势力战初始化中"};

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  void signUp();
  void UpdateBZ();
  void updateState(const M20342& reply);
  void updateTitle(int index);
  void updateTimer(double timeMs);

  const rt::Ref<Button>& signUpButton() const { return signUp_; }
  const rt::Ref<Button>& refreshButton() const { return refresh_; }

 private:
  void onCall();

  rt::Ref<TextField> title_, time_;
  rt::Ref<Button> signUp_, refresh_;
  // Created in init with onCall as its callback, which writes the remaining time into time_.
  rt::Ref<QTimer> countdown_;
};

/// The sign-up panel and the three stake buttons.
class ForcesWarEntryWin : public ForcesWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.InfluenceBattle";

  ForcesWarEntryWin() : ForcesWin(LAYOUT, {.startsHidden = true, .fades = false}) {}

  /// The title of a state.
  static int titleOf(int state);

 protected:
  void onMade() override;
  void build() override;
  void openComplete() override;

 private:
  void onState(const rt::Ref<MessageVO>& received);
  void onClick(rt::Event& event);

  rt::Ref<StakePanel> stake_;
  rt::Ref<SignUpPanel> signUp_;
};

}  // namespace kesra::forceswar
