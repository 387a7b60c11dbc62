#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::treasure {

class TreasurePanel;
struct TreasureEvent;

/// Opens and closes the treasure window and the workshop, turns their actions into requests and applies the replies
/// to the bag and the partners.
class TreasureMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "TreasureMediator";

  explicit TreasureMediator(const rt::Ref<TreasurePanel>& panel);

  /// Opens a window (1 the treasure window, 2 the workshop) on a workshop tab at a partner record, -1 for none.
  void showModule(int type = 1, int secondType = 0, int companionId = -1);
  void closeModule(int type = 1);

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void callFromWin();
  void onTreasureEvent(TreasureEvent& event);
  void read20306(const rt::Notification& note);
  void read20305(const rt::Notification& note);

  const rt::Ref<TreasurePanel> panel_;
  int moduleType_ = 1, secondType_ = 0, companionId_ = -1;
  /// Each window is listened to once, from its first build.
  bool treasureHeard_ = false, assistantHeard_ = false;
};

}  // namespace kesra::treasure
