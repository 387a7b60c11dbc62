#pragma once

#include "runtime/display/InputEvents.h"
#include "ui/win/ChildPanel.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class MessageVO;
struct ServerBattleBasePlayer;
struct ServerBattlePlayerView;
}  // namespace kesra

namespace kesra::crossserverwar {

/// A cross-server player's details beside the pointer: name, platform, server, level, worth, fighting power, ship and
/// partners. It never takes the pointer.
///
/// A name or figure shows it while the pointer rests on it in the mouse build, and while a finger holds it in the touch
/// builds: a touch screen has no pointer resting anywhere, so a window that opens where the last tap was shows no tip
/// over its controls, and the tip goes when the finger lifts.
class PlayerInfoTips : public ChildPanel {
 public:
  /// What shows a player's tip over his name or figure: the pointer coming onto it, or a finger pressing it.
  static rt::EventType<rt::PointerEvent> showingEvent();

  /// The gap between the pointer and the tip.
  static constexpr double kGap = 20;

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;

  /// A bracket player: his view is asked for, and a reply without one leaves the tip as it was.
  void showTips(const rt::Ref<rt::Node>& target, const rt::Ref<ServerBattleBasePlayer>& info);
  /// A player whose view is at hand.
  void showTips(const rt::Ref<rt::Node>& target, const rt::Ref<ServerBattlePlayerView>& info);
  void hideTips();

  /// The ship's transformations and its level within them.
  static std::string shipText(int shipLV);
  /// Where the tip goes for a pointer at `local` (in the parent's space) and `global` on the stage.
  static rt::Point placeFor(rt::Point local, rt::Point global, rt::Size tip, rt::Size stage);

 private:
  void onView(const rt::Ref<MessageVO>& received);
  void fill(const rt::Ref<ServerBattlePlayerView>& view);
  void fillPartner(const rt::Ref<ListPanelItem>& cell);
  void follow();
  void startFollowing();
  void onLifted();

  rt::Ref<ListPanel> partners_;
  bool following_ = false;
};

}  // namespace kesra::crossserverwar
