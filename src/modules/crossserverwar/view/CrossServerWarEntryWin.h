#pragma once

#include "modules/crossserverwar/view/CrossServerWin.h"

namespace kesra {
class MessageVO;
}

namespace kesra::crossserverwar {

/// The rules of the war, with sign-up and upload during the sign-up stages and the champion's rewards as a tip.
class CrossServerWarEntryWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleRule";

  CrossServerWarEntryWin() : CrossServerWin(LAYOUT, {}) {}

  /// From each state reply of the sign-up while the window shows.
  void updateSignUp(bool isSignUp, int isSign);

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onSignedUp(const rt::Ref<MessageVO>& received);

  rt::Ref<rt::Node> signUp_, upload_, takesPart_;
};

/// A small second entry with a sign-up button and a rules panel, which no control opens.
class CrossServerWarLobbyWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerWarLobbyWin";
  /// The ranking avatars that the lobby would show; nothing fills them.
  struct RankingAvator {};

  CrossServerWarLobbyWin() : CrossServerWin(LAYOUT, {.startsHidden = false, .modal = false}) {}

  /// Visible already: opens the layout. Hidden: asks for the top four and stays hidden.
  void setVisible(bool visible) override;
  /// A sign-up reply lets the sign-up button take input again; the top four that its mediator hands over change
  /// nothing.
  void updateFrom(int replyID);

 protected:
  void build() override;

 private:
  std::vector<RankingAvator> avators_;
  rt::Ref<rt::Node> signUpBtn_;
};

/// A window with nothing but a close button; opening it asks the server, whose answers change nothing.
class CrossServerWarToastWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerWarToastWin";
  struct WineBox {};

  CrossServerWarToastWin() : CrossServerWin(LAYOUT, {.startsHidden = false, .modal = false}) {}

 protected:
  void build() override;
  void openComplete() override;

 private:
  std::vector<WineBox> wineBoxes_;
};

}  // namespace kesra::crossserverwar
