#pragma once

#include <set>
#include <string>
#include <string_view>

#include "modules/explore/model/ExploreNote.h"
#include "ui/basic/BasicMediator.h"

namespace kesra {
class BaseWin;
}

namespace kesra::explore {

class ExplorePanel;

/// Ties the hunt's windows to the server: it sends the requests, reads the replies, keeps the state and tells the
/// windows to redraw.
class ExploreMediator : public BasicMediator {
 public:
  static constexpr const char* NAME = ExploreNote::MEDIATOR;

  explicit ExploreMediator(const rt::Ref<ExplorePanel>& panel);

  /// The VIP level at which the team list was asked for last; -1 before.
  int currentVip = -1;

 private:
  void showMap();
  void showTeam();
  void showBuff();
  void buySlot(const rt::Notification& note);
  void saveTeam(const rt::Notification& note);
  void startHunt();
  void endHunt(const rt::Notification& note);
  void buyTimes();
  void onPoll(const rt::Notification& note);
  void onTeams(const rt::Notification& note);
  void onSlotBought(const rt::Notification& note);
  void onTeamSaved(const rt::Notification& note);
  void onHuntStarted(const rt::Notification& note);
  void onRewards(const rt::Notification& note);
  void onTimesBought(const rt::Notification& note);
  /// Shows the window, or has its layout built; `sharedArt` names the layout whose art it uses.
  void open(const rt::Ref<BaseWin>& window, const std::string& layout, std::string_view sharedArt = {});
  void requestTeams();
  void redrawMap();
  /// The hunt's windows hand over to one another within a turn, so whether the player left them all is judged after it.
  void onWindowShownOrHidden();
  void restoreChatOnceLeft();

  const rt::Ref<ExplorePanel> panel_;
  std::set<std::string> building_;
  /// The map's opening shrank the chat box, which the last of the hunt's windows to close grows back.
  bool chatShrunk_ = false;
};

}  // namespace kesra::explore
