#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
}

namespace kesra::interaction {

/// The small menu of actions on another player. Its rows depend on what he is to the player.
class InteractionWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.friendmenu";
  // The menu kinds.
  static constexpr int kAnyPlayer = 1, kFriend = 2, kStranger = 3, kBlacklisted = 4, kGuildMember = 5;

  InteractionWin() : BasePopWin("InteractionWin") {}

  void init() override;
  /// Shows exactly the rows of the kind, stacked from the top, and fits the background to them.
  void showBtn(int kind);
  bool loadDic() const { return static_cast<bool>(dic); }
  /// Opens the menu at the point, lifted to stay above the stage's bottom edge, or moves it there.
  void showInterface(rt::Point point);
  void closeInterface();
  /// Takes the window out of its container.
  void clear();

  /// The rows of a kind, top to bottom; none for a kind that does not exist.
  static const std::vector<std::string_view>& rowsOf(int kind);
  double backgroundHeight() const;

 private:
  struct RowButton {
    std::string_view key;
    int action;
    rt::Ref<Button> button;
  };

  void pubChatPopBtn();
  void friendsPopBtn();
  void strangerPopBtn();
  void blackPopBtn();
  void outGuildPopBtn();
  /// Stacks the rows from the top and fits the background to them.
  void stack(const std::vector<std::string_view>& shown);
  void satgeClick();
  void dianji(rt::PointerEvent& event);
  void onOut(rt::PointerEvent& event);
  void sendEvent(int action);

  std::vector<RowButton> rows_;
  rt::Ref<rt::Node> background_;
  bool listensToStage_ = false;
};

}  // namespace kesra::interaction
